/*
 * Plays a pairs game from the screen alone, one card for each call of Play. A call first brings
 * its memory in line with the view, then chooses a place, taps it and notes the face that came up.
 * The first card of a turn is kept between two calls, and a missed pair holds up play until both
 * cards lie face down again. Places serve as keys, so the cards must stay where they are while a
 * board is played.
 */
#include "Support/RememberingPlayer.h"

#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

using Place = std::pair<long, long>;

// Rounding keeps tiny differences in layout from making a new key: 99.8 and 100.2 both become 100.
Place PlaceOf(const ScreenView::Item& card) {
    const Vec2 centre = card.rect.Center();
    return {std::lround(centre.x), std::lround(centre.y)};
}

// The pointers lead into `view`, which must outlive them.
std::vector<const ScreenView::Item*> CardsIn(const ScreenView& view) {
    std::vector<const ScreenView::Item*> cards;
    for (const ScreenView::Item& item : view.items) {
        if (item.card) cards.push_back(&item);
    }
    return cards;
}

}  // namespace

void RememberingPlayer::Forget() {
    faces_.clear();
    first_.reset();
    missed_.reset();
    turns = misses = 0;
}

bool RememberingPlayer::Play(const ScreenView& view) {
    const std::vector<const ScreenView::Item*> cards = CardsIn(view);
    // Cards only leave a board, so more of them than before, all face down, is a new deal.
    const bool allDown = std::ranges::none_of(cards, [](const auto* card) { return card->card->up; });
    if (cards.size() > cardsInView_ && allDown) Forget();
    // Noted before the return for an empty board, so that after a cleared board a deal of any size
    // counts as new.
    cardsInView_ = cards.size();
    if (cards.empty()) return false;

    std::vector<Place> faceDown;
    for (const ScreenView::Item* card : cards) {
        if (!card->card->up && card->tap) faceDown.push_back(PlaceOf(*card));
    }
    const auto liesDown = [&](Place place) { return std::ranges::count(faceDown, place) > 0; };
    // The first card has turned back before its turn was finished, so the turn begins anew. Its
    // face stays remembered.
    if (first_ && liesDown(first_->first)) first_.reset();
    if (missed_ && liesDown(missed_->first) && liesDown(missed_->second)) missed_.reset();
    if (faceDown.empty() || missed_) return false;

    const Place place = Choose(faceDown);
    const std::optional<int> face = Turn(place);
    // Nothing has been noted yet, so a tap that showed no face can simply be repeated by the next
    // call.
    if (!face) return false;
    faces_[place] = *face;
    if (!first_) {
        first_ = {place, *face};
        return true;
    }
    ++turns;
    if (*face == first_->second) {
        // Matched cards leave the board, so their places are dropped from memory.
        faces_.erase(place);
        faces_.erase(first_->first);
    } else {
        ++misses;
        missed_ = {first_->first, place};
    }
    first_.reset();
    return true;
}

// Looks for the twin of the open card or, at the start of a turn, for a pair it knows in full.
// Failing that it takes a card not yet seen, and the first one face down when it has seen them
// all.
RememberingPlayer::Place RememberingPlayer::Choose(const std::vector<Place>& faceDown) const {
    const auto faceAt = [this](Place place) {
        const auto known = faces_.find(place);
        return known == faces_.end() ? std::optional<int>() : std::optional(known->second);
    };
    const auto twinOf = [&](Place place, int face) {
        // A card must not count as its own twin, and a place with no known face equals no face.
        return std::ranges::find_if(faceDown, [&](Place other) { return other != place && faceAt(other) == face; });
    };
    if (first_) {
        if (const auto twin = twinOf(first_->first, first_->second); twin != faceDown.end()) return *twin;
    } else {
        for (const Place& place : faceDown) {
            if (const auto face = faceAt(place); face && twinOf(place, *face) != faceDown.end()) return place;
        }
    }
    const auto unknown = std::ranges::find_if(faceDown, [&](Place place) { return !faceAt(place); });
    return unknown != faceDown.end() ? *unknown : faceDown.front();
}

std::optional<int> RememberingPlayer::Turn(Place place) {
    game_.Tap(Vec2(place.first, place.second));
    // The view given to Play is older than the tap, so the face needs a fresh look.
    const ScreenView view = game_.Look();
    for (const ScreenView::Item* card : CardsIn(view)) {
        if (PlaceOf(*card) == place && card->card->up) return card->card->id;
    }
    return std::nullopt;
}

}  // namespace zorvan
