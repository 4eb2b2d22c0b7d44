/*
 * Parses JSON into a tree, after a scan of the raw text that rejects more than 64 open brackets
 * before any tree is built.
 */
#include "Platform/Json.h"

#include <nlohmann/json.hpp>

namespace zorvan {
namespace {

bool NestsTooDeeply(std::string_view text) {
    constexpr int MaxDepth = 64;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MaxDepth;
}

}  // namespace

template <class Tree>
Result<Tree> ParseJson(std::string_view text) {
    if (NestsTooDeeply(text)) return Failure{"JSON is nested too deeply"};
    try {
        return Result<Tree>(Tree::parse(text));
    } catch (const nlohmann::json::exception& error) {
        return Failure{error.what()};
    }
}

// The template's body is visible only here, so each `Tree` that callers use needs a line.
template Result<Json> ParseJson(std::string_view);
template Result<nlohmann::json> ParseJson(std::string_view);

}  // namespace zorvan
