/*
 * Names the fields of the shipped defaults for JsonFields; StringValue goes through Verbatim
 * because its text may itself be JSON.
 */
#include "ZorvanPlugins/RemoteConfig/RemoteConfigSettings.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

void RC_DefaultsValue::Fields(JsonFields& field) {
    field("Type", Type);
    field("IntValue", IntValue);
    field.Verbatim("StringValue", StringValue);
}

void RemoteConfigSettings::Fields(JsonFields& field) {
    field("DefaultsDictionary", DefaultsDictionary);
}

}  // namespace zorvan
