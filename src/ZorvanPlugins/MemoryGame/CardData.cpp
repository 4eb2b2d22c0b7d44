#include "ZorvanPlugins/MemoryGame/CardData.h"

#include <algorithm>

#include "ZorvanPlugins/GameFlow/Records/StoredValues.h"

namespace zorvan {
namespace {

/// A saved picture: its place in the category's atlas, from 1.
struct PictureReference {
    int instanceID = 0;

    void Fields(JsonFields& field) { field("instanceID", instanceID); }
};

PictureReference ReferTo(const CardData& card) {
    if (!card.sprite) return {};
    const std::vector<Sprite> pictures = Sprite::AllOf(EnumName(card.category));
    const auto found = std::ranges::find(pictures, card.sprite);
    return {found == pictures.end() ? 0 : static_cast<int>(found - pictures.begin()) + 1};
}

/// A reference that means nothing here still gives each pair a picture of its own.
Sprite Resolve(PictureReference reference, const CardData& card) {
    const std::vector<Sprite> pictures = Sprite::AllOf(EnumName(card.category));
    if (pictures.empty()) return {};
    const bool known = reference.instanceID >= 1 && reference.instanceID <= std::ssize(pictures);
    return pictures[known ? reference.instanceID - 1 : card.ID % pictures.size()];
}

}  // namespace

void CardData::Fields(JsonFields& field) {
    PictureReference picture = ReferTo(*this);
    field("ID", ID);
    field("sprite", picture);
    EnumField(field, "category", category);
    if (field.IsReading()) sprite = Resolve(picture, *this);
}

}  // namespace zorvan
