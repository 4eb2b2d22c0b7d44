#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Result.h"

namespace zorvan::platform {

/// A value of the database. Null is no value, and so is a list or an object with nothing in it.
using DataValue = nlohmann::json;

/// A node as it was read.
struct NodeSnapshot {
    /// Empty when the node has no value.
    std::string json;
    /// The JSON of each child that the query chose, in its order.
    std::vector<std::string> children;

    bool Exists() const { return !json.empty(); }
};

/// Which children a read lists. Without `orderBy` they go by key, or by their place in a list.
struct DataQuery {
    /// The path, within each child, of the value to sort by, ascending.
    std::string orderBy{};
    std::optional<int> first{}, last{};
};

enum class TransactionResult { Abort, Success };

/// Turns the value at a path into the one to commit. It runs on another thread, and again whenever somebody else
/// changed the value in the meantime.
using Transaction = std::function<TransactionResult(DataValue&)>;

/// A tree of JSON that players share. The steps of a path are separated by "/". Operations are carried out in the
/// order they were asked for, off the main thread, and fail when they have not ended after `TimeoutSeconds`.
class Database {
public:
    static constexpr float TimeoutSeconds = 10;
    /// The reason of an operation that was called off, which is nobody's fault.
    static constexpr auto Cancelled = "Cancelled";

    using Listener = std::function<void(const Result<NodeSnapshot>&)>;

    virtual ~Database() = default;

    /// Says where the data is, and calls off what has not begun. Nothing is contacted before the first operation.
    virtual void SetAddress(const std::string& url) = 0;

    virtual void Read(const std::string& path, DataQuery query, Completion<NodeSnapshot> done) = 0;
    /// Replaces the node. Null removes it.
    virtual void Write(const std::string& path, const DataValue& value, Completion<> done) = 0;
    /// Writes a new child, whose key sorts after those of earlier pushes.
    virtual void Push(const std::string& path, const DataValue& value, Completion<> done) = 0;
    /// Gives the node as it was committed. An abort is a failure.
    virtual void RunTransaction(const std::string& path, Transaction transaction, Completion<NodeSnapshot> done) = 0;

    /// Tells `listener`, on the main thread, of the node's value and then of each change. Gives the id for `Unlisten`.
    virtual int Listen(const std::string& path, Listener listener) = 0;
    virtual void Unlisten(int id) = 0;
};

}  // namespace zorvan::platform
