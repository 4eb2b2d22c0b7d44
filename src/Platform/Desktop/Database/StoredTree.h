#pragma once

#include "Platform/Desktop/Database/JsonTree.h"
#include "Platform/Desktop/Database/VersionedStore.h"

namespace zorvan::platform {

/// The tree of JSON in the rows of a store. Calls block.
///
/// A top-level node has the head row "name/". When the node is an object, each member has a row "name/member", so that
/// one player's record costs the same among a million; any other value lies in the head. Every change writes the head,
/// whose version therefore stands for the whole node.
class StoredTree {
public:
    explicit StoredTree(std::unique_ptr<VersionedStore> store) : store_(std::move(store)) {}

    Result<NodeSnapshot> Read(const std::string& path, const DataQuery& query, Deadline deadline);
    /// Runs `transaction` until its result commits on the value that it saw.
    Result<NodeSnapshot> Change(const std::string& path, const Transaction& transaction, Deadline deadline);

private:
    /// The head of the top-level node, and those of its other rows that `steps` can reach.
    Result<VersionedStore::Rows> Load(tree::Steps steps, Deadline deadline);

    std::unique_ptr<VersionedStore> store_;
};

}  // namespace zorvan::platform
