#pragma once

#include <memory>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Roulette/RouletteData.h"

namespace zorvan {

class LocalizationText;
class RouletteLight;
class RoulettePoolSpawner;
class TButton;

/// To the right the disc's angle grows, which is anticlockwise.
enum class RouletteDirection { Random, Right, Left, Default };

struct RangedFloat {
    float minValue = 0, maxValue = 0;
};

/// One spin of a wheel.
struct RouletteAnimData {
    /// Gets `SpinResult`, the drawn slice (null for an empty table) and the table's id.
    using Finish = Callback<float, const Roulette_Loot*, int>;

    bool SpinToRight = false;
    /// The fraction of a turn, from the wheel's zero, that stops under the pointer.
    float SpinResult = 0;
    /// The draw against the weights, from 0 to 1.
    float DataSpinResult = 0;
    /// The disc's angle as the last turn begins, and how far that turn goes.
    float Offset = 0, TotalDegrees = 0;
    /// From the fraction of the time to the fraction of the turn.
    Curve AnimCurve{};
    float TimeToSpin = 0, CounterStartsAt = 0;
    int AmountOfSpins = 0;
    Finish OnFinish{};
};

/// The prize wheel. It lays out a loot table around a disc, draws a slice by the weights, and turns the disc until
/// that slice rests under the pointer. Slices follow each other anticlockwise, and the pointer is half a turn from
/// where the first begins. The prize comes from the draw, never from the disc's angle.
class Roulette : public Component {
public:
    enum class RouletteDirection_internal { Random, Right, Left };
    enum class RotationState { Stopped, Infinte, Finite };

    /// The spin button and its label, both optional.
    Handle<LocalizationText> textBtn;
    Handle<TButton> _spinButton;
    /// The disc.
    Handle<SceneObject> Rotator;
    Handle<RoulettePoolSpawner> spawner;

    /// The first eases the turn. Without one it is even.
    std::vector<Curve> Curves;
    RangedInt AmountOfSpins;
    RangedFloat TimeToSpin;
    RouletteDirection_internal default_SpinDirection = RouletteDirection_internal::Random;
    /// The disc turns on until a second `Spin`, or until the time-out if that is above 0.
    bool InfiniteSpin = false;
    float InfiniteSpin_Timeout = 5;
    /// Slices are of one size whatever their weights; and the disc stops on the middle of one.
    bool AutoSizeUI = true, AutoSizeUI_MiddleSlice = true;

    std::vector<Handle<RouletteLight>> Lights;
    /// Seconds for a step of the lights before and during a spin, and for one blink after it.
    float RotateFrecuency_Init = 1.5f, RotateFrecuency_Rotate = 0.3f, FinishFrecuency = 2;

    /// Lays out the table of this level.
    void Initialize(int levelID);
    /// Starts a spin, brings an endless one to its end, or leaves one that is slowing down alone.
    std::shared_ptr<const RouletteAnimData> Spin(RouletteAnimData::Finish OnFinish, Action OnInfiniteStops,
                                                 RouletteDirection direction);

    bool initialized() const { return initialized_; }
    RotationState Rotating() const { return rotating_; }

    void OnDisable() override;

private:
    void LayOutSlice(const Roulette_Loot& slice, float start, float fraction);
    /// Ends whatever turn is running, with no answer.
    void Halt();
    void Label(std::string_view key);

    void BeginSpin(RouletteAnimData::Finish OnFinish, Action OnInfiniteStops, bool right);
    bool SpinsRight(RouletteDirection direction) const;
    void CalculateSpinResult(RouletteAnimData& spin) const;
    float CalculateAmountOfDegrees(bool right, float spinResult, int spins) const;
    /// Sets the spin's turn to go from where the disc is now.
    void Aim(RouletteAnimData& spin) const;
    Routine TurnEndlessly(std::shared_ptr<const RouletteAnimData> spin);
    Routine TimeOut(Action OnInfiniteStops);
    Routine TurnToResult(std::shared_ptr<const RouletteAnimData> spin);
    void FinishSpin(const RouletteAnimData& spin);

    /// From 0 up to 360.
    float Angle() const;
    /// Also ticks, while the disc is fast.
    void SetAngle(float degrees);

    void ShowLights(Routine pattern);
    Routine RotateLights(float frequency, bool right);
    Routine AlternateLights(float frequency);

    bool initialized_ = false;
    Roulette_Loot_Table myTable;
    RotationState rotating_ = RotationState::Stopped;
    std::shared_ptr<RouletteAnimData> LastAnimationData;
    RoutineHandle finiteRotate, infiniteRotate, infiniteTimeout, currentLightState_Cor;
    /// The size of the last angle set, and the degrees turned since the last tick.
    float currentRotZ = 0, deltaSoundZ = 0;
    /// Steps to go before another tick may sound.
    int soundFrame = 0;
};

}  // namespace zorvan
