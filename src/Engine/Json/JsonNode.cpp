/*
 * Gives typed, checked access to a parsed JSON tree. `Visit` owns the tree while `read` runs, so
 * nodes, which only point into it, must not be kept. A wrong type throws through `Reject`, and
 * `Visit` turns that into a failure.
 */
#include "Engine/Json/JsonNode.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Platform/Json.h"

namespace zorvan {

Result<> JsonNode::Visit(std::string_view text, const std::function<void(JsonNode)>& read) {
    const auto tree = ParseJson<nlohmann::json>(text);
    if (!tree) return Failure{tree.Reason()};
    try {
        read(JsonNode(*tree, "the root"));
        return {};
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

void JsonNode::Reject(std::string_view expected) const {
    throw std::invalid_argument(fmt::format("{} is not {}", name_, expected));
}

bool JsonNode::IsText() const {
    return value_->is_string();
}

bool JsonNode::AsBool() const {
    if (!value_->is_boolean()) Reject("true or false");
    return value_->get<bool>();
}

std::int64_t JsonNode::AsInteger(std::int64_t min, std::int64_t max) const {
    // Cut to `max` before it could wrap: 300 read into an 8-bit unsigned field gives 255. `min` is
    // taken to be zero or less.
    if (value_->is_number_unsigned()) return std::min<std::uint64_t>(value_->get<std::uint64_t>(), max);
    if (value_->is_number_integer()) return std::clamp(value_->get<std::int64_t>(), min, max);
    constexpr double WithinRange = 9.2e18;
    // A fraction is cut towards zero, 2.7 to 2. The limit lies just below the 64-bit maximum, so
    // the cast cannot overflow.
    return std::clamp(static_cast<std::int64_t>(AsNumber(WithinRange)), min, max);
}

double JsonNode::AsNumber(double largest) const {
    if (!value_->is_number()) Reject("a number");
    return std::clamp(value_->get<double>(), -largest, largest);
}

const std::string& JsonNode::AsText() const {
    if (!IsText()) Reject("a text");
    return value_->get_ref<const std::string&>();
}

std::string JsonNode::ToJson() const {
    return value_->dump();
}

std::size_t JsonNode::ElementCount() const {
    if (!value_->is_array()) Reject("a list");
    return value_->size();
}

JsonNode JsonNode::Element(std::size_t index) const {
    // Elements have no name of their own, so errors speak of the list.
    return {value_->at(index), name_};
}

std::optional<JsonNode> JsonNode::Member(std::string_view name) const {
    if (!value_->is_object()) Reject("a record");
    const auto member = value_->find(name);
    if (member == value_->end() || member->is_null()) return std::nullopt;
    // The key lives in the tree, so it lasts as long as the node's value does.
    return JsonNode(*member, member.key());
}

}  // namespace zorvan
