/*
 * Maps the player's settings to the saved file and repairs what was read. Volumes are forced into
 * their range, and a language number without a meaning is set apart while the game runs in
 * English.
 */
#include "ZorvanPlugins/GameFlow/Records/PlayerConfig.h"

#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"

namespace zorvan {

void PlayerConfig_Template::Fields(JsonFields& field) {
    LanguageField(field);
    field("_masterSoundVolume", masterSoundVolume_);
    field("_masterMusicVolume", masterMusicVolume_);
    field("_useNotifications", UseNotifications);
    // The members may just have been filled from the file, so a stored 3.5 becomes 1 here.
    SetMasterSoundVolume(masterSoundVolume_);
    SetMasterMusicVolume(masterMusicVolume_);
}

void PlayerConfig_Template::ChooseLanguage(Language language) {
    ChosenLanguage = language;
    strayLanguage_.reset();
}

void PlayerConfig_Template::LanguageField(JsonFields& field) {
    // `LanguageChosen` is false only while a stray value is held, so the dereference has a value
    // to read.
    Language stored = LanguageChosen() ? ChosenLanguage : *strayLanguage_;
    field("ChosenLanguage", stored);
    if (!field.IsReading()) return;
    // Drops a stray value from an earlier read, which would otherwise outlive a valid one.
    ChooseLanguage(stored);
    if (IsEnumerator(stored)) return;
    ChosenLanguage = Language::English;
    strayLanguage_ = stored;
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
