#pragma once

#include <span>
#include <string>
#include <vector>

#include "Platform/Services/Database.h"

/// Paths and queries on a value in memory.
namespace zorvan::platform::tree {

using Steps = std::span<const std::string>;

/// The steps of a path. Slashes at its ends, and doubled ones, count for nothing.
std::vector<std::string> StepsOf(std::string_view path);

/// Null when there is nothing at `steps`. A step into a list is an index.
const DataValue& Find(const DataValue& root, Steps steps);
/// Puts `value` there, and makes the objects on the way. What is left with no value goes.
void Put(DataValue& root, Steps steps, DataValue value);

/// JSON text, also of texts that are no UTF-8.
std::string TextOf(const DataValue& value);
NodeSnapshot SnapshotOf(const DataValue& node, const DataQuery& query = {});

}  // namespace zorvan::platform::tree
