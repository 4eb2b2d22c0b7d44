#pragma once

#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager_Template.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigModels.h"

namespace zorvan {

/// This game's tuning values. Read a field at the moment of use and keep no model. Until the module is ready, every
/// field has its initial value.
class RemoteConfigManager : public RemoteConfigManager_Template {
public:
    static const GamePlay_RCSettings& GamePlaySettings();
    static const Experience_RCSettings& ExperienceSettings();
    static const Ads_RCSettings& AdsSettings();
    static const LevelParameters_RCSettings& LevelSettings();
    static const Arcade_RCSettings& ArcadeSettings();

    std::unique_ptr<RemoteConfigModel> Deserialize_RCModel(const std::string& key,
                                                           const std::string& value) const override;
};

}  // namespace zorvan
