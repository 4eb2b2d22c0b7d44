/*
 * Shows a pooled label where a card reports a combo, then returns it after half a second.
 */
#include "Game/Hud/Label.h"

#include "Engine/UI/Text.h"
#include "Game/Cards/Card.h"

namespace zorvan {

void Label::SetText(std::string text) {
    if (labelText) labelText->SetText(std::move(text));
}

void Label::ShowComboCard(Card& sender, Vec2 position) {
    // Otherwise the card's next report would move this label again.
    sender.OnShowComboLabel.RemoveAll(this);
    GetRect().SetWorldPosition(position);
    Object().SetActive(true);
    After(ShownSeconds, [this] { ReleasePoolObject(); });
}

void Label::ReleasePoolObject() {
    InUse = false;
    Object().SetActive(false);
}

}  // namespace zorvan
