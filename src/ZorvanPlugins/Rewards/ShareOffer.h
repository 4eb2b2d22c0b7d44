#pragma once

#include <string>

#include "Engine/Core/Event.h"

namespace zorvan {

/// What a click on an offer button does. The one offer there is shares the game, and rewards the first share.
struct ShareOffer {
    static constexpr auto ShareKey = "noads";

    /// Raised with the key of every offer that is clicked.
    static inline Event<const std::string&> OnFakeButtonPressed;

    static void FakeButtonClicked(const std::string& productID);
};

}  // namespace zorvan
