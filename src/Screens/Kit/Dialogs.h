#pragma once

#include "Screens/Kit/Panels.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
class ScrollView;
}

/// What goes on a dialog's paper. Most have a picture at the top, a message and rows of buttons: with one row the paper
/// is 970 high.
namespace zorvan::kit {

inline constexpr Vec2 RowSize{680, 156};
inline constexpr float RowPitch = 180;

/// The place of a button, counting rows from the bottom of the paper.
constexpr Place Row(int row, float width = RowSize.x) {
    return At(anchor::Bottom, {0, 135 + RowPitch * static_cast<float>(row)}, {width, RowSize.y});
}

/// A dialog, with the `T` that runs it.
template <std::derived_from<AdvancedPopUp> T>
std::pair<Dialog, T&> AddPopUp(SceneObject& root, DialogLook look) {
    const Dialog dialog = AddDialog(root, std::move(look));
    T& popUp = root.Add<T>();
    popUp.animPanel = dialog.animation;
    return {dialog, popUp};
}

enum class Mood { Bright, Sad };

/// The large picture. A bright one floats before rays; a sad one sways on a plain disc.
SceneObject& AddHero(SceneObject& paper, Sprite picture, Mood mood = Mood::Bright);
/// The text below it. Each line beyond the third needs 60 more of paper.
LocalizationText& AddMessage(SceneObject& paper, std::string text, int lines = 3, float size = 50);

/// A masked window onto a column, its `content`, that hangs from the top and is as high as its rows.
ScrollView& AddList(SceneObject& window, std::string name, float width, float spacing);
/// What stands in the place of a list with no rows.
SceneObject& AddEmptyNotice(SceneObject& parent, std::string name, Sprite picture, std::string heading,
                            std::string advice);

/// A ring of dots that turns while something is being waited for.
SceneObject& WaitingRing(SceneObject& parent, std::string name, Place place, Color color = theme::Violet.face);

}  // namespace zorvan::kit
