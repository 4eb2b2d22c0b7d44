/*
 * Shows a balance as text and counts from the value that the player last saw to the present one.
 * That value sits in `_currentValue` by key, so a counter enabled later goes on from what another
 * one showed. `CountUp` writes it each frame, and `InstantUpdate` sets `ForceStop` on running
 * counts so that they end without writing over the balance.
 */
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {
namespace {
constexpr int BalanceWithoutManager = 12345;
}

void CurrencyUI::OnEnable() {
    if (isSingleton) _Register(*this, thisInstanceOrientation, Type);
    UpdateCurrency(Current_Currency());
}

void CurrencyUI::OnDisable() {
    if (isSingleton) _UnRegister(*this, thisInstanceOrientation, Type);
}

int CurrencyUI::Balance() const {
    auto* manager = CurrencyManager_Template::i();
    return manager ? manager->GetCurrency(Type) : BalanceWithoutManager;
}

int CurrencyUI::Current_Currency() const {
    if (!_currentValue.contains(Type)) _currentValue.emplace(Type, Balance());
    return _currentValue.at(Type);
}

Rect& CurrencyUI::AnimationTarget() const {
    return _AnimationTarget ? _AnimationTarget->rect : GetRect();
}

void CurrencyUI::ChangeText(int value) {
    if (CurrencyCoin) CurrencyCoin->SetText(std::to_string(value));
}

void CurrencyUI::UpdateCurrency(int value) {
    ChangeText(value);
    SetCurrent_Currency(value);
}

void CurrencyUI::InstantUpdate() {
    const int balance = Balance();
    for (const auto& counter : AllListed()) {
        if (counter->Type != Type || !counter->UpdateAndAnimateCor.IsRunning()) continue;
        counter->ForceStop = true;
        counter->ChangeText(balance);
    }
    ForceStop = true;
    UpdateCurrency(balance);
}

void CurrencyUI::UpdateAndAnimate(float AnimateTime, Action callback) {
    UpdateAndAnimateCor.Stop();
    const RoutineHandle countUp = Start(CountUp(AnimateTime, std::move(callback)));
    // One that ended at once may have started the next from its callback.
    if (countUp.IsRunning()) UpdateAndAnimateCor = countUp;
}

Routine CurrencyUI::CountUp(float seconds, Action callback) {
    // `InstantUpdate` sets the flag on its own counter even when nothing is counting, and a new
    // count would then end before it wrote anything.
    ForceStop = false;
    const int start = Current_Currency(), target = Balance();
    // A double, because the difference of two ints may not fit an int.
    const double delta = static_cast<double>(target) - start;
    for (float elapsed = 0; !ForceStop;) {
        elapsed += Time::Delta();
        // From 100 to 200, a quarter of the way shows 125. Rounding can end a short count early:
        // from 0 to 1 the target shows just past the half.
        const int value = Saturate(start + std::nearbyint(Fraction(elapsed, seconds) * delta));
        UpdateCurrency(value);
        if (value == target) break;
        co_await NextFrame();
    }
    // Cleared before the callback, which may start the next count; clearing afterwards would lose
    // that count's handle.
    UpdateAndAnimateCor = {};
    callback();
}

void CurrencyUI_ManagedOverflow::ChangeText(int value) {
    int digits = 0;
    for (int rest = value; rest > 0; rest /= 10) ++digits;
    // The box is touched only when the number of digits changes. `oldDigits` starts at -1, which
    // no number has, so the first text always sets it. With `MaxDigits` 5, 12345 still fits and
    // 123456 gets the fixed width.
    if (std::exchange(oldDigits, digits) != digits) {
        if (myContentFitter) myContentFitter->SetEnabled(digits <= MaxDigits);
        if (ChildRT && digits > MaxDigits) Extensions::SetWidth(ChildRT->rect, MaxChildWidth);
    }
    CurrencyUI::ChangeText(value);
}

}  // namespace zorvan
