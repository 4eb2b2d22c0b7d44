#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Platform/Logs.h"

namespace zorvan {

/// What a player sees at one moment: the answer to `look`.
struct ScreenView {
    struct Card {
        int id = 0;
        bool up = false;
    };

    /// A visible text or image, or a tap target.
    struct Item {
        std::string path;
        /// In pixels from the top left.
        Box rect;
        /// A tap at its centre would reach it.
        bool tap = false;
        /// A tap target on a panel that is still coming in, whose buttons may not work yet.
        bool entering = false;
        std::optional<std::string> text, sprite;
        std::optional<Card> card;
    };

    std::string scene;
    /// The open pop-ups, by alias.
    std::vector<std::string> popups;
    /// From the back to the front.
    std::vector<Item> items;

    static ScreenView Now();

    Json ToJson() const;
    static ScreenView FromJson(const Json& json);
};

}  // namespace zorvan
