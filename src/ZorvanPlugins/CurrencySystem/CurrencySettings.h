#pragma once

#include <string>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"

namespace zorvan {

/// Amounts by currency key.
using SerializedCurrencyDictionary = SerializableDictionary<std::string, int>;

/// The settings asset of the currencies.
struct CurrencySettings {
    /// The first balance of each key. Adding to a key that is not listed does nothing.
    SerializedCurrencyDictionary InitialCurrencies;
    /// Prices by cost alias.
    SerializedCurrencyDictionary Costs;

    void Fields(auto& field) {
        field("InitialCurrencies", InitialCurrencies);
        field("Costs", Costs);
    }
};

}  // namespace zorvan
