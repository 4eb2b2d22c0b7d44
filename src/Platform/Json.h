#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Result.h"

namespace zorvan {

using Json = nlohmann::ordered_json;

/// Parses text from anywhere: malformed or absurdly nested text is a failure, never a crash.
/// `Tree` is `Json`, or `nlohmann::json` where the order of members does not matter, which is faster.
template <class Tree = Json>
Result<Tree> ParseJson(std::string_view text);

}  // namespace zorvan
