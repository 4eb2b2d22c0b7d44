#pragma once

#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
class VideoOfferPopUp;
}

/// What the pop-ups around a level share: a picture at the top of the paper, a message, and rows of buttons.
namespace zorvan::results {

inline constexpr float RowPitch = 180;

/// The place of a button, counting rows from the bottom of the paper.
constexpr Place Row(int row) {
    return At(anchor::Bottom, {0, 135 + RowPitch * static_cast<float>(row)}, {680, 156});
}

/// A dialog, with the `T` that runs it.
template <std::derived_from<AdvancedPopUp> T>
std::pair<kit::Dialog, T&> AddPopUp(SceneObject& root, kit::DialogLook look) {
    const kit::Dialog dialog = kit::AddDialog(root, std::move(look));
    T& popUp = root.Add<T>();
    popUp.animPanel = dialog.animation;
    return {dialog, popUp};
}

enum class Mood { Bright, Sad };

/// The large picture. A bright one floats before rays; a sad one sways on a plain disc.
SceneObject& AddHero(SceneObject& paper, Sprite picture, Mood mood);
/// The "+1" beside such a picture.
Text& AddAmount(SceneObject& hero, std::string name);
/// The lines below it.
LocalizationText& AddMessage(SceneObject& paper, std::string text, float size = 50);

/// A button that turns into the loading indicator of `popUp`.
AnimTButton& AddVideoButton(VideoOfferPopUp& popUp, SceneObject& paper, std::string name, int row, std::string text);
/// Makes the paper a row higher for as long as this button, the top one, is there.
void MakeRoomFor(TButton& button, SceneObject& paper);

/// Confetti from both sides, each time `parent` appears.
void AddConfettiCannons(SceneObject& parent);

}  // namespace zorvan::results
