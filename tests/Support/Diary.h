#pragma once

#include <string>

#include "Engine/Core/Callback.h"

namespace zorvan {

/// What has happened, in order, as words with spaces between them.
class Diary : public Tracked {
public:
    void Write(const std::string& word) { text_ += (text_.empty() ? "" : " ") + word; }
    Action Writes(std::string word) {
        return {this, [this, word] { Write(word); }};
    }
    /// All that was written since the last call.
    std::string Take() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

}  // namespace zorvan
