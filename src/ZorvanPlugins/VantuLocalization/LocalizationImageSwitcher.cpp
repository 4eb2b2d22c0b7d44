/*
 * Chooses a sprite for a language and puts it on the image, leaving the current picture in place
 * when none is found.
 */
#include "ZorvanPlugins/VantuLocalization/LocalizationImageSwitcher.h"

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/VantuLocalization/LanguageFollowing.h"

namespace zorvan {

void LocalizationImageSwitcher::Translate(Language ToLanguage) {
    if (!Images) return Trace::LogWarning("LocalizationImageSwitcher: I dont have a Dictionary of Sprites!");
    const Sprite sprite = SpriteFor(ToLanguage == Language::Unknown ? Localization::SelectedLanguage() : ToLanguage);
    if (!sprite) return Trace::LogWarning("LocalizationImageSwitcher: No Image found on the dicctionary!");
    if (image) image->SetSprite(sprite);
}

Sprite LocalizationImageSwitcher::SpriteFor(Language language) const {
    // An empty sprite counts as missing, so the search moves on. `Images` must be set, which
    // Translate checks beforehand.
    for (const Language candidate : {language, Language::Unknown, Language::English}) {
        if (const Sprite sprite = Images->ValueOr(candidate)) return sprite;
    }
    return Images->Count() > 0 ? Images->begin()->second : Sprite();
}

void LocalizationImageSwitcher::OnEnable() {
    // Found before following starts, so that a translation triggered by it has an image to change.
    if (!image) image = Object().Get<Image>();
    FollowLanguage(*this);
}

void LocalizationImageSwitcher::OnDisable() {
    StopFollowingLanguage(*this);
}

}  // namespace zorvan
