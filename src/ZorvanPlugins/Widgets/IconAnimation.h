#pragma once

#include <array>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Animator;
class Image;

/// The menu's three cards, which play a miss and then a match by themselves, for ever. The first and the last match.
class IconAnimation : public Component {
public:
    /// Each has the bool "Showed" and the states "Wrong", "Correct" and "Hidden".
    std::array<Handle<Animator>, 3> cards;
    std::array<Handle<Image>, 3> icons;

    void ResetPos();

    void OnStart() override;

private:
    void DealPictures();
    Routine Demo();
    /// Turns up the first card and then `other`.
    Routine TurnUp(int other);
    void TurnDown(int other);
    void Play(int other, std::string_view state);
    /// The matching cards meet in the middle.
    Routine Meet();

    std::array<Vec2, 3> initialPos;
};

}  // namespace zorvan
