#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

namespace zorvan {

void CurrencyManager_Template::UpdateUIInstant(const std::string&) {}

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

bool CurrencyManager_Template::FlyCoins(const std::string&, int, const CurrencyAnimation&) {
    return false;
}

void CurrencyManager_Template::CountTo(const std::string&, float, const CurrencyAnimation&) {}

}  // namespace zorvan
