#pragma once

#include "Screens/Kit/Captions.h"
#include "ZorvanPlugins/Widgets/TButton.h"

/// Buttons are slabs that a press pushes down. They click, turn grey and shake while they are not interactable, and
/// know "Show" and "Hide". Name one after the field that holds it, or else after the operation bound to it.
namespace zorvan::kit {

/// An empty one; put things on `FaceOf` it. Without a radius its corners suit its height.
AnimTButton& SlabButton(SceneObject& parent, std::string name, Place place, theme::Tone tone, float radius = 0);
SceneObject& FaceOf(const TButton& button);
void SetTone(const TButton& button, theme::Tone tone);
/// Makes it a tab, which is the current one while it is not interactable: violet, and silent when pressed.
void MakeTab(TButton& button);
/// The button no longer turns grey by itself: its slab is the caller's to paint.
const Slab& PaintByHand(const TButton& button);

/// With a caption, named "Caption" on its face, and perhaps an icon at its left. The kit's white glyphs take the
/// caption's colour, here and below.
AnimTButton& TextButton(SceneObject& parent, std::string name, Place place, theme::Tone tone, std::string text,
                        Sprite icon = {});
LocalizationText& CaptionOf(const TButton& button);

/// A square one with an icon, named "Icon" on its face.
AnimTButton& IconButton(SceneObject& parent, std::string name, Place place, Sprite icon,
                        theme::Tone tone = theme::Snow);
/// A round one.
AnimTButton& RoundButton(SceneObject& parent, std::string name, Place place, Sprite icon, theme::Tone tone);
/// The round coral cross.
AnimTButton& CloseButton(SceneObject& parent, Vec2 anchor, Vec2 offset, std::string name = "closeButton");

}  // namespace zorvan::kit
