#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/VantuLocalization/Language.h"

namespace zorvan {

/// The texts of every key in every language, in the order they were written.
class LocalizationTable {
public:
    using Row = SerializableDictionary<Language, std::string>;

    std::vector<Language> AvalaibleLanguages;

    const std::vector<std::string>& Keys() const { return keys_; }
    /// Null for an absent key, and for the empty one.
    const Row* Find(std::string_view key) const {
        const auto row = rows_.find(key);
        return key.empty() || row == rows_.end() ? nullptr : &row->second;
    }
    /// Null for an empty table.
    const Row* FirstRow() const { return keys_.empty() ? nullptr : &rows_.at(keys_.front()); }

    /// A key that is there already keeps its place.
    void Set(const std::string& key, Row row) {
        if (rows_.insert_or_assign(key, std::move(row)).second) keys_.push_back(key);
    }

private:
    std::vector<std::string> keys_;
    std::map<std::string, Row, std::less<>> rows_;
};

}  // namespace zorvan
