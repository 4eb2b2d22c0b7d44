#include "ZorvanPlugins/Settings/PlayerSettingsAccess.h"

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

Language PlayerSettingsAccess::CurrentLanguage() {
    return Localization::SelectedLanguage();
}

void PlayerSettingsAccess::SetCurrentLanguage(Language language) {
    Localization::ChangeLanguage(language);
    Stored().ChosenLanguage = language;
}

PlayerConfig& PlayerSettingsAccess::Stored() {
    return Handle(GameFlow::i())->Profile->Settings;
}

}  // namespace zorvan
