#include "Platform/Desktop/Database/JsonTree.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include <nlohmann/json.hpp>

namespace zorvan::platform::tree {
namespace {

/// Null when `node` has no such child.
template <class Value>
Value* ChildOf(Value& node, const std::string& step) {
    if (!node.is_array()) return node.contains(step) ? &node[step] : nullptr;
    std::size_t index = 0;
    std::from_chars(step.data(), step.data() + step.size(), index);
    return step == std::to_string(index) && index < node.size() ? &node[index] : nullptr;
}

/// A list that gains a child of another name becomes an object, with its indexes as keys.
DataValue& AddChild(DataValue& node, const std::string& step) {
    if (!node.is_object()) {
        DataValue object = DataValue::object();
        for (std::size_t index = 0; node.is_array() && index < node.size(); ++index) {
            object[std::to_string(index)] = std::move(node[index]);
        }
        node = std::move(object);
    }
    return node[step];
}

void Prune(DataValue& node) {
    if (!node.is_structured()) return;
    for (auto child = node.begin(); child != node.end();) {
        Prune(*child);
        // The gaps of a list stay, so that its indexes hold.
        child = child->is_null() && node.is_object() ? node.erase(child) : std::next(child);
    }
    if (std::all_of(node.begin(), node.end(), std::mem_fn(&DataValue::is_null))) node = nullptr;
}

/// No value comes first, then truth values, numbers and texts; lists and objects are last, and equal.
bool SortsBefore(const DataValue& a, const DataValue& b) {
    return !a.is_structured() && (b.is_structured() || a < b);
}

std::vector<const DataValue*> OrderedChildren(const DataValue& node, const std::string& orderBy) {
    std::vector<const DataValue*> children;
    if (!node.is_structured()) return children;
    for (const DataValue& child : node) {
        if (!child.is_null()) children.push_back(&child);
    }
    const std::vector<std::string> steps = StepsOf(orderBy);
    if (steps.empty()) return children;
    std::ranges::stable_sort(children, [&steps](const DataValue* a, const DataValue* b) {
        return SortsBefore(Find(*a, steps), Find(*b, steps));
    });
    return children;
}

}  // namespace

std::vector<std::string> StepsOf(std::string_view path) {
    std::vector<std::string> steps;
    for (const auto step : std::views::split(path, '/')) {
        if (!step.empty()) steps.emplace_back(step.begin(), step.end());
    }
    return steps;
}

const DataValue& Find(const DataValue& root, Steps steps) {
    static const DataValue none;
    if (steps.empty()) return root;
    const DataValue* child = ChildOf(root, steps.front());
    return child ? Find(*child, steps.subspan(1)) : none;
}

void Put(DataValue& root, Steps steps, DataValue value) {
    Prune(value);
    // Removing what is not there must not turn a text on the way into an object.
    if (value.is_null() && Find(root, steps).is_null()) return;
    DataValue* node = &root;
    for (const std::string& step : steps) {
        DataValue* child = ChildOf(*node, step);
        node = child ? child : &AddChild(*node, step);
    }
    *node = std::move(value);
    Prune(root);
}

std::string TextOf(const DataValue& value) {
    return value.dump(-1, ' ', false, DataValue::error_handler_t::replace);
}

NodeSnapshot SnapshotOf(const DataValue& node, const DataQuery& query) {
    if (node.is_null()) return {};
    const std::vector<const DataValue*> all = OrderedChildren(node, query.orderBy);
    std::span chosen(all);
    const auto within = [&chosen](int limit) { return std::min<std::size_t>(std::max(limit, 0), chosen.size()); };
    if (query.first) chosen = chosen.first(within(*query.first));
    if (query.last) chosen = chosen.last(within(*query.last));

    NodeSnapshot snapshot{.json = TextOf(node)};
    for (const DataValue* child : chosen) snapshot.children.push_back(TextOf(*child));
    return snapshot;
}

}  // namespace zorvan::platform::tree
