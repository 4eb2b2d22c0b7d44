#pragma once

#include "Screens/Kit/Shapes.h"
#include "ZorvanPlugins/VantuLocalization/LocalizationText.h"

namespace zorvan::kit {

/// How a caption is written, as in `{.size = 60, .color = theme::White, .outline = 6}`.
struct Lettering {
    float size = 48;
    Color color = theme::Ink;
    Vec2 alignment = anchor::Center;
    /// The width of an outline of ink.
    float outline = 0;
    /// For what others wrote: no tags, one line, cut to the box.
    bool literal = false;
};

/// A text that wraps, and shrinks as far as needed to fit its box. "<KEY>" is translated and follows the language.
LocalizationText& Caption(SceneObject& parent, std::string name, Place place, std::string text,
                          Lettering lettering = {});

/// Keeps the shown ones of `captions`, such as those of a row of buttons, at one size: the smallest that one of them
/// needs to fit on one line. They start from the size of the first.
void EvenOut(SceneObject& holder, std::vector<LocalizationText*> captions);

/// Large gold letters with an outline, for titles that stand on no panel.
LocalizationText& Headline(SceneObject& parent, std::string name, Place place, std::string text, float size = 100);

/// The game's name, 640 x 360.
SceneObject& Logo(SceneObject& parent, Vec2 anchor, Vec2 offset);

/// A dark pill with an icon and a number, for what is counted at the edge of a scene. It suits a height of about 92.
struct Pill {
    SceneObject& root;
    Image& icon;
    LocalizationText& text;
};
Pill AddPill(SceneObject& parent, std::string name, Place place, Sprite icon, std::string text = "0");

/// A small coral count on the top right corner of `parent`.
struct Badge {
    SceneObject& root;
    LocalizationText& text;
};
Badge AddBadge(SceneObject& parent, std::string name, std::string text, float width = 76);

}  // namespace zorvan::kit
