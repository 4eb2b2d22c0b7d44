#pragma once

#include <string>

#include "ZorvanPlugins/BasicTools/Pool.h"

namespace zorvan {

class Card;
class Text;

/// The score of a pair, shown for a moment where its cards meet.
class Label : public PoolObject {
public:
    static constexpr float ShownSeconds = 0.5f;

    Handle<Text> labelText;

    void SetText(std::string text);
    /// A listener of the card's `OnShowComboLabel`, for one time. The label then frees itself.
    void ShowComboCard(Card& sender, Vec2 position);

    void GetPoolObject() override { InUse = true; }
    void ReleasePoolObject() override;
};

}  // namespace zorvan
