#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Result.h"

namespace zorvan {

/// A value of parsed JSON. Asking for a type that it does not have throws.
class JsonNode {
public:
    /// Parses `text` and shows its root to `read`. Whatever goes wrong in either is the failure.
    static Result<> Visit(std::string_view text, const std::function<void(JsonNode)>& read);

    bool IsText() const;
    bool AsBool() const;
    /// Exact within 64 bits, and clamped to `min` and `max`.
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber(double largest) const;
    const std::string& AsText() const;
    std::string ToJson() const;

    std::size_t ElementCount() const;
    JsonNode Element(std::size_t index) const;
    /// Nothing for a member that is absent or null.
    std::optional<JsonNode> Member(std::string_view name) const;

    [[noreturn]] void Reject(std::string_view expected) const;

private:
    JsonNode(const nlohmann::json& value, std::string_view name) : value_(&value), name_(name) {}

    const nlohmann::json* value_;
    std::string_view name_;
};

}  // namespace zorvan
