#pragma once

#include "Screens/Kit/Buttons.h"

namespace zorvan {
class Template_Animation_UIPanel;
}

namespace zorvan::kit {

/// A canvas that dims the scene and takes every tap, with content that pops in and out. It starts hidden.
struct Overlay {
    Image& backdrop;
    /// Fills the stage.
    SceneObject& content;
    /// On the root, with its animator, which runs on real time.
    Template_Animation_UIPanel& animation;
};
/// Makes `root` such a canvas.
Overlay AddOverlay(SceneObject& root, int sortOrder = theme::order::AdvancedPopUp);

struct DialogLook {
    std::string title;
    /// Of the paper, which is 920 wide. The title covers its top 90, and the bottom 50 are best left free.
    float height = 900;
    theme::Tone tone = theme::Violet;
    int sortOrder = theme::order::AdvancedPopUp;
};

/// A sheet of paper in the middle of its parent, with a title on its top edge.
struct Sheet {
    /// Put the dialog's parts here.
    SceneObject& paper;
    LocalizationText& title;

    /// The cross on the paper's top right corner.
    AnimTButton& AddCloseButton(std::string name = "closeButton") const;
};
Sheet AddSheet(SceneObject& parent, const DialogLook& look);

/// An overlay with such a sheet.
struct Dialog : Overlay, Sheet {};
Dialog AddDialog(SceneObject& root, DialogLook look);

/// A rounded track whose filled part follows `fill`'s `SetFillAmount`.
struct ProgressBar {
    SceneObject& root;
    Image& fill;
};
ProgressBar AddProgressBar(SceneObject& parent, std::string name, Place place, Color fill = theme::Amber.face,
                           Color track = theme::Sand);

}  // namespace zorvan::kit
