/*
 * Keeps a JSON tree in versioned rows that several clients can change. The first step of a path
 * names a node, which has a head row such as "a/" and, if it is an object, a row for each member
 * such as "a/x". Read loads the rows it needs, assembles the node and looks up the rest of the
 * path. Change also edits the node and commits the difference, on condition that the head still
 * has the version it loaded, and otherwise starts over.
 */
#include "Platform/Desktop/Database/StoredTree.h"

#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "Platform/Json.h"

namespace zorvan::platform {
namespace {

using Rows = VersionedStore::Rows;

std::string HeadKey(tree::Steps steps) {
    return steps.front() + '/';
}

/// A row that is no JSON has no value, so that the next write mends it.
DataValue ValueOf(const VersionedStore::Row& row) {
    Result<DataValue> value = ParseJson<DataValue>(row.text);
    return value ? std::move(*value) : DataValue();
}

DataValue Assemble(const std::string& head, const Rows& rows) {
    DataValue node = ValueOf(rows.at(head));
    // A text, number, truth value or list lies whole in the head row. Otherwise the member rows
    // make up the node, and without them it has no value.
    if (!node.is_object() && !node.is_null()) return node;
    node = nullptr;
    for (const auto& [key, row] : rows) {
        if (key != head && key.starts_with(head)) node[key.substr(head.size())] = ValueOf(row);
    }
    return node;
}

/// What turns the rows `before` into those of `node`.
VersionedStore::Changes Difference(const std::string& head, const Rows& before, const DataValue& node) {
    VersionedStore::Changes changes;
    // Loaded rows start out as deleted, members that remain overwrite that, and unchanged ones
    // drop out. From x = 1, y = 2 to x = 1, z = 3 this leaves y deleted and z written.
    for (const auto& [key, row] : before) changes[key] = std::nullopt;
    if (node.is_object()) {
        for (const auto& member : node.items()) changes[head + member.key()] = tree::TextOf(member.value());
    }
    for (const auto& [key, row] : before) {
        if (changes[key] == row.text) changes.erase(key);
    }
    // Set after the loop above, which could drop it: each commit has to raise the head's version,
    // or other clients would not notice the change.
    changes[head] = node.is_object() ? "null" : tree::TextOf(node);
    return changes;
}

/// Clients that lost to the same write should not meet again at once.
void StandBack(int attempt) {
    // The first wait is below 4 ms, and the limit doubles up to 128 ms at the sixth.
    const unsigned longest = 4u << std::min(attempt, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::random_device()() % longest));
}

}  // namespace

Result<NodeSnapshot> StoredTree::Read(const std::string& path, const DataQuery& query, Deadline deadline) {
    const std::vector<std::string> steps = tree::StepsOf(path);
    const Result<Rows> rows = Load(steps, deadline);
    if (!rows) return Failure{rows.Reason()};
    const DataValue node = Assemble(HeadKey(steps), *rows);
    return tree::SnapshotOf(tree::Find(node, tree::Steps(steps).subspan(1)), query);
}

Result<NodeSnapshot> StoredTree::Change(const std::string& path, const Transaction& transaction, Deadline deadline) {
    const std::vector<std::string> steps = tree::StepsOf(path);
    for (int attempt = 0;; StandBack(attempt++)) {
        const Result<Rows> rows = Load(steps, deadline);
        if (!rows) return Failure{rows.Reason()};
        const std::string head = HeadKey(steps);
        const tree::Steps below = tree::Steps(steps).subspan(1);

        DataValue node = Assemble(head, *rows);
        DataValue value = tree::Find(node, below);
        // Runs again on a fresh copy after each lost commit, so it must not count on being called
        // once.
        if (transaction(value) == TransactionResult::Abort) return Failure{"the transaction was aborted"};
        tree::Put(node, below, std::move(value));

        const auto committed = store_->Commit(head, rows->at(head).version, Difference(head, *rows, node), deadline);
        if (!committed) return Failure{committed.Reason()};
        if (*committed) return tree::SnapshotOf(tree::Find(node, below));
    }
}

Result<Rows> StoredTree::Load(tree::Steps steps, Deadline deadline) {
    if (steps.empty()) return Failure{"a path has to name a node"};
    if (deadline.HasPassed()) return Failure{"the database did not answer in time"};
    const std::string head = HeadKey(steps);
    const bool whole = steps.size() == 1;
    // The byte after '/' is '0', and the key after any key is that key with a zero byte.
    Result<Rows> rows = store_->Range(head, whole ? steps.front() + '0' : head + '\0', deadline);
    if (!rows) return rows;
    // Gives a head that is not stored a blank row, which Assemble and Change look up with at().
    rows->try_emplace(head);
    if (whole) return rows;

    // Has to be read after the head: a write in between raises the head's version, so the commit
    // of Change is refused. The other way round, an old member could pass with a new version.
    Result<Rows> member = store_->Range(head + steps[1], head + steps[1] + '\0', deadline);
    if (member) member->merge(*rows);
    return member;
}

}  // namespace zorvan::platform
