#pragma once

#include "Engine/Core/Math.h"

namespace zorvan {

class Card;
class SceneObject;

/// What a card is made at, gap included. Its board scales it to its cell.
inline constexpr Vec2 PlayingCardCell{250, 250};

/// A card of a board. It is unseen until its animator plays "Deal".
Card& AddPlayingCard(SceneObject& board);

}  // namespace zorvan
