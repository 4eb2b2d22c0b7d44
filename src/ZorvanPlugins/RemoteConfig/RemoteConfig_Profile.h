#pragma once

#include "ZorvanPlugins/GameFlow/Saving/Data.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigModels.h"

namespace zorvan {

class RemoteConfig_Profile;

/// The saved record of the models in force.
class RemoteConfig_Profile_Template : public Data<RemoteConfig_Profile> {
public:
    std::string SAVE_FILE() const override { return "cloud_data"; }
    /// Stores the model under its key. False for a key that the record does not have.
    virtual bool SetSetting(const RemoteConfigModel& model) = 0;
    void Fields(JsonFields& field) override;

    /// Models have been applied and saved at least once.
    bool UpdatedFirstTime = false;
};

/// That record with this game's five models.
class RemoteConfig_Profile : public RemoteConfig_Profile_Template {
public:
    bool SetSetting(const RemoteConfigModel& model) override;
    void Fields(JsonFields& field) override;

    GamePlay_RCSettings RC_GamePlaySettings;
    Experience_RCSettings RC_ExperienceSettings;
    Ads_RCSettings RC_AdsSettings;
    LevelParameters_RCSettings RC_LevelSettings;
    Arcade_RCSettings RC_ArcadeSettings;
};

}  // namespace zorvan
