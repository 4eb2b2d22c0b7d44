#pragma once

#include <vector>

#include "Engine/UI/Image.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"

namespace zorvan {

/// Fades and locks a button of the menu while its online feature is not available.
class MultiplayerMenuButtonUI : public Component {
public:
    std::vector<Handle<Image>> images;
    std::vector<Handle<Text>> texts;
    Handle<Image> lockImg;
    /// Says why it is locked. Its parent is what is shown and hidden, and it follows the language by itself.
    Handle<LocalizationText> advice;

    void Initialize(bool active) {
        const float alpha = active ? 1 : 0.5f;
        for (const Handle<Image>& image : images) image->SetAlpha(alpha);
        for (const Handle<Text>& text : texts) text->SetAlpha(alpha);
        lockImg->Object().SetActive(!active);
        advice->Object().Parent()->SetActive(!active);
    }
};

}  // namespace zorvan
