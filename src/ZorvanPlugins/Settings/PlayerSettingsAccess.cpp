#include "ZorvanPlugins/Settings/PlayerSettingsAccess.h"

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

Language PlayerSettingsAccess::CurrentLanguage() {
    // English stands in for a stored language that names none, but the player has not chosen it.
    return Stored().LanguageChosen() ? Localization::SelectedLanguage() : Language::Unknown;
}

void PlayerSettingsAccess::SetCurrentLanguage(Language language) {
    Localization::ChangeLanguage(language);
    Stored().ChooseLanguage(language);
}

PlayerConfig& PlayerSettingsAccess::Stored() {
    return Handle(GameFlow::i())->Profile->Settings;
}

}  // namespace zorvan
