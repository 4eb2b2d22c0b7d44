#include "ZorvanPlugins/GameFlow/Records/PlayerConfig.h"

#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"

namespace zorvan {

void PlayerConfig_Template::Fields(JsonFields& field) {
    EnumField(field, "ChosenLanguage", ChosenLanguage, Language::English);
    field("_masterSoundVolume", masterSoundVolume_);
    field("_masterMusicVolume", masterMusicVolume_);
    field("_useNotifications", UseNotifications);
    SetMasterSoundVolume(masterSoundVolume_);
    SetMasterMusicVolume(masterMusicVolume_);
}

PlayerConfig::PlayerConfig(Language language, float soundVolume, float musicVolume) {
    ChosenLanguage = language;
    SetMasterSoundVolume(soundVolume);
    SetMasterMusicVolume(musicVolume);
}

void PlayerConfig::Fields(JsonFields& field) {
    PlayerConfig_Template::Fields(field);
    field("NoAdsConfig", NoAdsConfig);
}

}  // namespace zorvan
