#pragma once

#include <string>
#include <vector>

#include "Engine/UI/Text.h"

namespace zorvan {

/// A text that the game translated once, as it opened its screen, traced back to its row of the tables. It can be
/// written again in another language without opening the screen anew.
struct WrittenText {
    /// Those that are visible now.
    static std::vector<WrittenText> OnScreen();

    /// In the selected language.
    void Rewrite() const;

    Handle<Text> text;
    std::string key;
    std::vector<std::string> values;
    /// Such as a size tag, a count or a division.
    std::string before, after;
    bool inCapitals = false;
    /// The row of the tables that `after` comes from, past its blanks, when it has one: a division's numeral.
    std::string afterKey;
};

}  // namespace zorvan
