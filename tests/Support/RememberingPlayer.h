#pragma once

#include <map>
#include <optional>
#include <utility>

#include "Support/GameTest.h"

namespace zorvan {

/// A player who turns cards over, remembers the faces that it saw and matches what it knows, as a person would. It
/// reads a face only while that card is up, and knows a card by its place on the board.
class RememberingPlayer {
public:
    explicit RememberingPlayer(GameTest& game) : game_(game) {}

    /// Turns one card of the board in `view`. False when none could be turned, as while two that missed turn back.
    bool Play(const ScreenView& view);
    /// Forgets every face, as for a board that has just been dealt.
    void Forget();

    /// Turns of two cards since the last `Forget`, and how many of them missed.
    int turns = 0, misses = 0;

private:
    using Place = std::pair<long, long>;

    /// Turns the card at `place` and answers the face that comes up, if one does.
    std::optional<int> Turn(Place place);
    /// The place to turn next, from the cards that lie face down there.
    Place Choose(const std::vector<Place>& faceDown) const;

    GameTest& game_;
    std::map<Place, int> faces_;
    /// The card turned first in the turn under way, and its face.
    std::optional<std::pair<Place, int>> first_;
    /// Two cards that missed, which are to lie face down again before the next turn.
    std::optional<std::pair<Place, Place>> missed_;
    std::size_t cardsInView_ = 0;
};

}  // namespace zorvan
