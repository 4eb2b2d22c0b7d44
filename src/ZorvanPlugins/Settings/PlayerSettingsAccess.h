#pragma once

#include "ZorvanPlugins/GameFlow/Records/PlayerConfig.h"

namespace zorvan {

/// The player's settings as the settings screens read and write them. Changes reach the file with the next save.
class PlayerSettingsAccess {
public:
    static float MasterSoundVol() { return Stored().MasterSoundVolume(); }
    static void SetMasterSoundVol(float volume) { Stored().SetMasterSoundVolume(volume); }
    static float MasterMusicVol() { return Stored().MasterMusicVolume(); }
    static void SetMasterMusicVol(float volume) { Stored().SetMasterMusicVolume(volume); }
    static bool UseNotifications() { return Stored().UseNotifications; }
    static void SetUseNotifications(bool use) { Stored().UseNotifications = use; }

    static Language CurrentLanguage();
    /// Every text follows at once.
    static void SetCurrentLanguage(Language language);

protected:
    static PlayerConfig& Stored();
};

}  // namespace zorvan
