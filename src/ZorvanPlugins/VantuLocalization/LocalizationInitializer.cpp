/*
 * Starts localization from the profile once the preferences have loaded, and supplies the callback
 * that saves a new profile's language.
 */
#include "ZorvanPlugins/VantuLocalization/LocalizationInitializer.h"

#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationPrefs.h"

namespace zorvan {

void LocalizationInitializer::Initialize(const ZorvanInitParameters& parameters) {
    if (!GameFlow::i()) return;
    // Holds the profile by value, as this may run after the method has returned. The language and
    // the new-profile flag are read only then.
    const auto start = [profile = GameFlow::i()->Profile](std::shared_ptr<LocalizationPrefs> prefs) {
        const auto store = [profile](Language language) {
            profile->Settings.ChosenLanguage = language;
            profile->Save();
        };
        Localization::Initialize(std::move(prefs), profile->Settings.ChosenLanguage, profile->NewProfile,
                                 {Nobody, store});
    };
    parameters.ReadyAfterLoading<LocalizationPrefs>(LocalizationPrefs::prefsPathFromResources, start);
}

}  // namespace zorvan
