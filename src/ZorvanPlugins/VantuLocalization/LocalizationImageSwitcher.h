#pragma once

#include <optional>

#include "Engine/UI/Image.h"
#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

using LocalizationImageSwitcher_Dictionary = SerializableDictionary<Language, Sprite>;

/// Gives an image the picture of the selected language, and follows the language while it is enabled.
class LocalizationImageSwitcher : public Component {
public:
    /// Found on its own object when unset.
    Handle<Image> image;
    /// The picture under `Unknown` serves the languages that have none.
    std::optional<LocalizationImageSwitcher_Dictionary> Images;

    void Translate(Language ToLanguage = Language::Unknown);
    void Translate([[maybe_unused]] std::string_view key, Language ToLanguage) { Translate(ToLanguage); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite SpriteFor(Language language) const;
};

}  // namespace zorvan
