#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

class JsonFields;

/// The settings that every game has. A change reaches the file with the next save of the profile.
class PlayerConfig_Template {
public:
    Language ChosenLanguage = Language::English;
    bool UseNotifications = true;

    /// False while the stored language was a number that names none: the texts are then English, but nobody chose
    /// it, and the number is written back as it was read.
    bool LanguageChosen() const { return !strayLanguage_ || ChosenLanguage != Language::English; }
    /// The player's pick, which counts as chosen from now on.
    void ChooseLanguage(Language language);

    /// From 0 to 1.
    float MasterSoundVolume() const { return masterSoundVolume_; }
    float MasterMusicVolume() const { return masterMusicVolume_; }
    void SetMasterSoundVolume(float volume) { masterSoundVolume_ = Clamp01(volume); }
    void SetMasterMusicVolume(float volume) { masterMusicVolume_ = Clamp01(volume); }

    void Fields(JsonFields& field);

private:
    void LanguageField(JsonFields& field);

    float masterSoundVolume_ = 1, masterMusicVolume_ = 1;
    std::optional<Language> strayLanguage_;
};

/// The player's own settings, kept in the profile.
class PlayerConfig : public PlayerConfig_Template {
public:
    PlayerConfig() = default;
    PlayerConfig(Language language, float soundVolume, float musicVolume);

    /// The language and the volumes, with both switches on again.
    PlayerConfig Copy() const { return {ChosenLanguage, MasterSoundVolume(), MasterMusicVolume()}; }

    /// The ads switch: true shows ads.
    bool NoAdsConfig = true;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
