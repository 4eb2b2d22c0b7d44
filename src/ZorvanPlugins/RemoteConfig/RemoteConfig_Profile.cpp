/*
 * Keeps one slot for each model type and names the slots for JsonFields. A model arrives by its
 * base class, and its dynamic type decides which slot takes it.
 */
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {
namespace {

template <class Model>
bool StoreIn(Model& slot, const RemoteConfigModel& model) {
    // A model of another type gives null here, so the slot stays untouched and the caller can try
    // the next one.
    const auto* match = dynamic_cast<const Model*>(&model);
    if (match) slot = *match;
    return match;
}

}  // namespace

void RemoteConfig_Profile_Template::Fields(JsonFields& field) {
    Data::Fields(field);
    field("UpdatedFirstTime", UpdatedFirstTime);
}

bool RemoteConfig_Profile::SetSetting(const RemoteConfigModel& model) {
    // The chain stops at the first slot that accepts the model.
    return StoreIn(RC_GamePlaySettings, model) || StoreIn(RC_ExperienceSettings, model) ||
           StoreIn(RC_AdsSettings, model) || StoreIn(RC_LevelSettings, model) || StoreIn(RC_ArcadeSettings, model);
}

void RemoteConfig_Profile::Fields(JsonFields& field) {
    RemoteConfig_Profile_Template::Fields(field);
    field("RC_GamePlaySettings", RC_GamePlaySettings);
    field("RC_ExperienceSettings", RC_ExperienceSettings);
    field("RC_AdsSettings", RC_AdsSettings);
    field("RC_LevelSettings", RC_LevelSettings);
    field("RC_ArcadeSettings", RC_ArcadeSettings);
}

}  // namespace zorvan
