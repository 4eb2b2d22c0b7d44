/*
 * Works directly on the dictionary inside the current profile, so a change is in the profile at
 * once. Reads, additions and removals pass through `FindOrSeed`, which first enters a missing key
 * with its initial amount; `SetCurrency` writes without it.
 */
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void CurrencyManager_Template::Initialize(std::shared_ptr<CurrencySettings> mySettings) {
    // A null asset leaves the present settings in place, which keeps `settings_` from ever being
    // null for the accessors that dereference it.
    if (mySettings) settings_ = std::move(mySettings);
}

int* CurrencyManager_Template::FindOrSeed(const std::string& type) {
    SerializedCurrencyDictionary* balances = currentCurrency();
    if (!balances) return nullptr;
    const int* initial = initialCurrencies().TryGetValue(type);
    if (initial && !balances->ContainsKey(type)) balances->Add(type, *initial);
    return balances->TryGetValue(type);
}

int CurrencyManager_Template::GetCurrency(const std::string& type) {
    const int* balance = FindOrSeed(type);
    return balance ? *balance : NotHeld;
}

void CurrencyManager_Template::SetCurrency(const std::string& type, int amount) {
    if (SerializedCurrencyDictionary* balances = currentCurrency()) balances->SetItem(type, amount);
}

void CurrencyManager_Template::_AddCurrency(const std::string& type, int amount) {
    // The initial amount counts too: a first addition of 20 to a key that starts at 100 leaves
    // 120.
    if (int* balance = FindOrSeed(type)) *balance = SaturatingAdd(*balance, amount);
}

bool CurrencyManager_Template::_RemoveCurrency(const std::string& type, int amount) {
    int* balance = FindOrSeed(type);
    if (!balance || *balance < amount) return false;
    *balance = SaturatingSubtract(*balance, amount);
    return true;
}

SerializedCurrencyDictionary* CurrencyManager::currentCurrency() {
    Profile* profile = GameFlow::CurrentProfile();
    return profile ? &profile->Currency : nullptr;
}

}  // namespace zorvan
