/*
 * Gives typed access to the tuning models and turns the JSON text of a key into the matching
 * model. The getters read the shared record that the base class loads and fills, and the base
 * class calls Deserialize_RCModel to build the models that it puts there.
 */
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfig_Profile.h"

namespace zorvan {
namespace {

const RemoteConfig_Profile& ActiveModels() {
    // Stands in while there is no record, so the getters work before the module is ready. Being
    // static, it outlives the references handed out.
    static const RemoteConfig_Profile initial;
    return RemoteConfigManager::Profile_RCSettings ? *RemoteConfigManager::Profile_RCSettings : initial;
}

template <class Model>
std::unique_ptr<RemoteConfigModel> ParseModel(const std::string& text) {
    const Result<Model> model = FromJson<Model>(text);
    if (model) return std::make_unique<Model>(*model);
    // A malformed text is logged and gives null, which leaves the choice of a fallback to the
    // caller.
    Trace::LogErrorFormat("RC: {0} is malformed: {1}", Model::RC_KEY, model.Reason());
    return nullptr;
}

}  // namespace

const GamePlay_RCSettings& RemoteConfigManager::GamePlaySettings() {
    return ActiveModels().RC_GamePlaySettings;
}

const Experience_RCSettings& RemoteConfigManager::ExperienceSettings() {
    return ActiveModels().RC_ExperienceSettings;
}

const Ads_RCSettings& RemoteConfigManager::AdsSettings() {
    return ActiveModels().RC_AdsSettings;
}

const LevelParameters_RCSettings& RemoteConfigManager::LevelSettings() {
    return ActiveModels().RC_LevelSettings;
}

const Arcade_RCSettings& RemoteConfigManager::ArcadeSettings() {
    return ActiveModels().RC_ArcadeSettings;
}

std::unique_ptr<RemoteConfigModel> RemoteConfigManager::Deserialize_RCModel(const std::string& key,
                                                                            const std::string& value) const {
    if (key == GamePlay_RCSettings::RC_KEY) return ParseModel<GamePlay_RCSettings>(value);
    if (key == Experience_RCSettings::RC_KEY) return ParseModel<Experience_RCSettings>(value);
    if (key == Ads_RCSettings::RC_KEY) return ParseModel<Ads_RCSettings>(value);
    if (key == LevelParameters_RCSettings::RC_KEY) return ParseModel<LevelParameters_RCSettings>(value);
    if (key == Arcade_RCSettings::RC_KEY) return ParseModel<Arcade_RCSettings>(value);
    // A key that belongs to no model gives null without a log entry.
    return nullptr;
}

}  // namespace zorvan
