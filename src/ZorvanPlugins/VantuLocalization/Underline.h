#pragma once

#include <vector>

#include "Engine/UI/Image.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"

namespace zorvan {

/// Draws a line under each line of a localized text, in the text's colour.
class Underline : public Component {
public:
    /// In tenths of a line's height.
    float lineWidth = 1;
    Sprite lineSprite;
    /// Found on its own object when unset.
    Handle<LocalizationText> text;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void RequestRedraw();
    Routine RedrawAtEndOfFrame();
    void DrawLine(int index, const Box& box);

    std::vector<Handle<Image>> lines_;
    RoutineHandle redraw_;
};

}  // namespace zorvan
