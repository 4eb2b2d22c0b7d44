/*
 * Pairs each change of a balance with the way its counters show it: at once, by counting, or by
 * counting after coins have flown. The balance changes first and the counters read it afterwards,
 * so they arrive at the new amount. `AddCurrency_UpdateUIAnimate` tries `FlyCoins` and falls back
 * to `CountTo` when that answers false, while removals go straight to `CountTo`. The overloads
 * with a cost alias look up the price and hand over to those with an amount.
 */
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"
#include "ZorvanPlugins/Particles/ParticleManager.h"

namespace zorvan {

void CurrencyManager_Template::UpdateUIInstant(const std::string& type) {
    if (CurrencyUI* counter = CurrencyUI::GetInstance(type)) counter->InstantUpdate();
}

void CurrencyManager_Template::AddCurrency_UpdateUIInstant(const std::string& type, int amount) {
    _AddCurrency(type, amount);
    UpdateUIInstant(type);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, int amount) {
    if (!_RemoveCurrency(type, amount)) return false;
    UpdateUIInstant(type);
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIInstant(const std::string& type, const std::string& costAlias) {
    const int cost = GetCost(costAlias);
    // An alias without a price also reads as 0, so a missing entry refuses the purchase instead of
    // giving it away.
    return cost != 0 && RemoveCurrency_UpdateUIInstant(type, cost);
}

void CurrencyManager_Template::AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                           const CurrencyAnimation& animation) {
    _AddCurrency(type, amount);
    if (animation.AnimateParticles && FlyCoins(type, amount, animation)) return;
    CountTo(type, animation.currencyUI_AnimationTime, animation);
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                                              const CurrencyAnimation& animation) {
    if (!_RemoveCurrency(type, amount)) return false;
    CountTo(type, animation.currencyUI_AnimationTime, animation);
    return true;
}

bool CurrencyManager_Template::RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                                              const CurrencyAnimation& animation) {
    const int cost = GetCost(costAlias);
    return cost != 0 && RemoveCurrency_UpdateUIAnimate(type, cost, animation);
}

bool CurrencyManager_Template::FlyCoins(const std::string& type, int amount, const CurrencyAnimation& animation) {
    // Null also when `AnimateCurrencyUI` is off. The coins then need an end point of their own,
    // and no count follows them.
    const CurrencyUI* counter = animation.AnimateCurrencyUI ? CurrencyUI::GetInstance(type) : nullptr;
    if (!animation.Particles_StartPoint || (!animation.Particles_EndPoint && !counter)) {
        Trace::LogWarning(
            "CurrencyManager: Se está intentanto animar particula de monedas, pero no tengo punto inicial y/o final");
        return false;
    }
    ParticleManager* particles = ParticleManager::i();
    if (!particles) return false;

    const Vec2 end =
        animation.Particles_EndPoint ? *animation.Particles_EndPoint : counter->AnimationTarget().WorldPosition();
    particles->AnimateCoins(*animation.Particles_StartPoint, end, ParticleManager::AmountOfCoins(amount),
                            animation.Particles_Sound, nullptr, animation.Particles_finalCallback);
    // The counters wait for the first coin and then count for `forceWait`. With `forceTime` 0.2,
    // `forceWait` 0.5 and `moveTime` 0.8, the count begins after 1.5 seconds and lasts 0.5.
    const float untilFirstCoin = particles->forceTime + particles->forceWait + particles->moveTime;
    // Captures copies of the key and the animation, because the caller's objects, such as the
    // default argument, can be gone when this runs.
    After(untilFirstCoin, [type, animation, counts = counter != nullptr, seconds = particles->forceWait] {
        animation.Particles_firstCoinCallback();
        if (counts) CountTo(type, seconds, animation);
    });
    return true;
}

void CurrencyManager_Template::CountTo(const std::string& type, float seconds, const CurrencyAnimation& animation) {
    if (!animation.AnimateCurrencyUI) return;
    // The counters of the key share one copy of the callback, so the first to finish uses it up
    // and the others call nothing.
    const auto shared = std::make_shared<Action>(animation.currencyUI_callback);
    const Action once{Nobody, [shared] { shared->RunOnce(); }};
    CurrencyUI::DoForeach(type, [&](CurrencyUI& counter) { counter.UpdateAndAnimate(seconds, once); });
}

}  // namespace zorvan
