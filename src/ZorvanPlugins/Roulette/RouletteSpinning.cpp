/*
 * Draws the prize, then turns the disc to match it. `BeginSpin` fixes the draw, the time and the
 * whole turns, and `Aim` works out the degrees from where the disc is. `TurnToResult` follows the
 * curve to the end and `FinishSpin` answers with the slice. An endless spin first runs
 * `TurnEndlessly`; a touch or the time-out then aims again from the new angle, with the draw
 * unchanged.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/Roulette/Roulette.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

constexpr float FullTurn = 360;

float WithinOneTurn(float degrees) {
    // Rounding down also brings negative angles into range: -30 becomes 330, where `fmod` would
    // leave -30.
    return degrees - FullTurn * std::floor(degrees / FullTurn);
}

float SignOf(const RouletteAnimData& spin) {
    return spin.SpinToRight ? 1 : -1;
}

}  // namespace

std::shared_ptr<const RouletteAnimData> Roulette::Spin(RouletteAnimData::Finish OnFinish, Action OnInfiniteStops,
                                                       RouletteDirection direction) {
    if (rotating_ == RotationState::Stopped) {
        BeginSpin(std::move(OnFinish), std::move(OnInfiniteStops), SpinsRight(direction));
    } else if (rotating_ == RotationState::Infinte) {
        // The endless turn has moved the disc, so the degrees are worked out anew. The first
        // call's `OnFinish` stays in force and this call's is dropped, but it is this call's
        // `OnInfiniteStops` that runs.
        infiniteRotate.Stop();
        OnInfiniteStops();
        Aim(*LastAnimationData);
        finiteRotate = Start(TurnToResult(LastAnimationData));
    }
    return LastAnimationData;
}

bool Roulette::SpinsRight(RouletteDirection direction) const {
    // The cast relies on both enums listing Random, Right and Left in the same order.
    if (direction == RouletteDirection::Default) direction = static_cast<RouletteDirection>(default_SpinDirection);
    if (direction == RouletteDirection::Random) return Random::Range(0.0f, 1.0f) > 0.5f;
    return direction == RouletteDirection::Right;
}

void Roulette::BeginSpin(RouletteAnimData::Finish OnFinish, Action OnInfiniteStops, bool right) {
    RouletteAnimData& spin = *(LastAnimationData = std::make_shared<RouletteAnimData>());
    spin.SpinToRight = right;
    spin.AnimCurve = Curves.empty() ? Curve{{0, 0}, {1, 1, Ease::Linear}} : Curves.front();
    CalculateSpinResult(spin);
    spin.AmountOfSpins = AmountOfSpins.GetRandomValue();
    spin.TimeToSpin = Random::Range(TimeToSpin.minValue, TimeToSpin.maxValue);
    spin.OnFinish = std::move(OnFinish);
    // Comes after the result and the number of turns, since it reads both.
    Aim(spin);

    Label("<TOUCH_TO_STOP>");
    ShowLights(RotateLights(RotateFrecuency_Rotate, !right));
    if (InfiniteSpin) {
        infiniteRotate = Start(TurnEndlessly(LastAnimationData));
        // A time-out left from an earlier spin would cut this one short.
        infiniteTimeout.Stop();
        if (InfiniteSpin_Timeout > 0) infiniteTimeout = Start(TimeOut(std::move(OnInfiniteStops)));
    } else {
        finiteRotate = Start(TurnToResult(LastAnimationData));
    }
}

void Roulette::CalculateSpinResult(RouletteAnimData& spin) const {
    spin.SpinResult = spin.DataSpinResult = Random::Range(0.0f, 1.0f);
    if (AutoSizeUI && !myTable.Loots.empty()) {
        const float intoSlice = AutoSizeUI_MiddleSlice ? 0.5f : Random::Range(0.0f, 1.0f);
        // With weights 10, 20, 30, 40 of 100, a draw of 0.45 falls in index 2, whose middle is (2
        // + 0.5) / 4 = 0.625. The draw itself is kept, as only it can be looked up against the
        // weights.
        spin.SpinResult = (myTable.IndexAt(spin.DataSpinResult) + intoSlice) / myTable.Loots.size();
    }
    Log::Info(Format("result: {0}", spin.DataSpinResult));
}

float Roulette::CalculateAmountOfDegrees(bool right, float spinResult, int spins) const {
    // Back to the wheel's zero, the whole turns, and on until the result is at the pointer.
    const float toResult = Angle() + spinResult * FullTurn;
    // From angle 30 with a result of 0.625 and 3 turns, `toResult` is 255. Left gives 255 + 1080 -
    // 180 = 1155 and right gives 720 - 255 + 1080 - 180 = 1365; both end at 315. With at least one
    // whole turn the sum stays positive.
    return (right ? 2 * FullTurn - toResult : toResult) + spins * FullTurn - FullTurn / 2;
}

void Roulette::Aim(RouletteAnimData& spin) const {
    spin.Offset = Angle();
    spin.TotalDegrees = CalculateAmountOfDegrees(spin.SpinToRight, spin.SpinResult, spin.AmountOfSpins);
}

Routine Roulette::TurnEndlessly(std::shared_ptr<const RouletteAnimData> spin) {
    // A little faster than the last turn begins, so that the touch feels like a brake.
    constexpr float CurvePoint = 0.1f, Haste = 0.8f;
    rotating_ = RotationState::Infinte;
    const float seconds = spin->TimeToSpin * Haste * CurvePoint;
    // With an even curve, 1155 degrees and 5 seconds, this is 115.5 / 0.4, about 289 degrees a
    // second against 231 in the last turn.
    const float speed = seconds > 0 ? spin->AnimCurve.Evaluate(CurvePoint) * spin->TotalDegrees / seconds : 0;
    while (true) {
        SetAngle(WithinOneTurn(Angle() + SignOf(*spin) * speed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine Roulette::TimeOut(Action OnInfiniteStops) {
    co_await Seconds(InfiniteSpin_Timeout);
    // The wheel may have been stopped by touch meanwhile. Without this check, a `Spin` on a wheel
    // at rest would begin a new one.
    if (rotating_ == RotationState::Infinte) Spin({}, {}, RouletteDirection::Default);
    // Stays off until `Initialize` turns it on again.
    if (_spinButton) _spinButton->SetInteractable(false);
    OnInfiniteStops();
}

Routine Roulette::TurnToResult(std::shared_ptr<const RouletteAnimData> spin) {
    rotating_ = RotationState::Finite;
    for (float elapsed = spin->CounterStartsAt * spin->TimeToSpin; elapsed < spin->TimeToSpin;
         elapsed += Time::Delta()) {
        const float turned = spin->AnimCurve.Evaluate(elapsed / spin->TimeToSpin) * spin->TotalDegrees;
        SetAngle(std::fmod(spin->Offset + SignOf(*spin) * turned, FullTurn));
        co_await NextFrame();
    }
    // Even a spin of no length answers a frame later, not from within the call that started it.
    co_await NextFrame();
    FinishSpin(*spin);
}

void Roulette::FinishSpin(const RouletteAnimData& spin) {
    // The last angle counts the whole turns too, and that leap is no reason to tick.
    soundFrame = 2;
    SetAngle(spin.Offset + SignOf(spin) * spin.TotalDegrees);
    // Set before the answer goes out, so that `OnFinish` finds the wheel at rest. The slice it
    // receives lies in `myTable` and lasts until the next `Initialize`.
    rotating_ = RotationState::Stopped;
    ShowLights(AlternateLights(FinishFrecuency));
    SoundSystem::Play("Reward");
    const Roulette_Loot* prize = myTable.Loots.empty() ? nullptr : &myTable.Loots[myTable.IndexAt(spin.DataSpinResult)];
    spin.OnFinish(spin.SpinResult, prize, myTable.ID);
}

float Roulette::Angle() const {
    return WithinOneTurn(Rotator->rect.Rotation());
}

void Roulette::SetAngle(float degrees) {
    constexpr float SlowestTickingStep = 5, DegreesBetweenTicks = 60;
    constexpr int StepsBetweenTicks = 3;
    const float step = std::abs(std::abs(degrees) - currentRotZ);
    currentRotZ = std::abs(degrees);
    deltaSoundZ += step;
    if (soundFrame > 0) {
        --soundFrame;
    } else if (step >= SlowestTickingStep && deltaSoundZ >= DegreesBetweenTicks) {
        SoundSystem::Play("RuletaTic");
        soundFrame = StepsBetweenTicks;
        deltaSoundZ = 0;
    }
    Rotator->rect.SetRotation(degrees);
}

}  // namespace zorvan
