#pragma once

#include <string>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"

namespace zorvan {

class JsonFields;

enum class RC_DefaultsValueTypes { Int, String };

/// The value that ships for one remote key. A model's text may be authored as the JSON object itself.
struct RC_DefaultsValue {
    RC_DefaultsValueTypes Type = RC_DefaultsValueTypes::Int;
    int IntValue = 0;
    std::string StringValue;

    void Fields(JsonFields& field);
};

using RemoteConfigDefaultsDictionary = SerializableDictionary<std::string, RC_DefaultsValue>;

/// What holds where the remote configuration is silent.
struct RemoteConfigSettings {
    RemoteConfigDefaultsDictionary DefaultsDictionary;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
