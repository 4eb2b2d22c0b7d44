#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zorvan {

/// A small dictionary that keeps its entries in the order they were added, and is stored as the two parallel lists
/// "_keys" and "_values".
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    SerializableDictionary() = default;
    SerializableDictionary(std::initializer_list<Entry> entries) : _dict(entries) {}

    int Count() const { return static_cast<int>(_dict.size()); }
    bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }
    bool Contains(const Entry& entry) const { return std::ranges::find(_dict, entry) != _dict.end(); }

    /// Null for a key that is not there.
    const TValue* TryGetValue(const TKey& key) const {
        const auto entry = std::ranges::find(_dict, key, &Entry::first);
        return entry == _dict.end() ? nullptr : &entry->second;
    }
    TValue* TryGetValue(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).TryGetValue(key)); }

    TValue ValueOr(const TKey& key, TValue fallback = TValue()) const {
        const TValue* value = TryGetValue(key);
        return value ? *value : fallback;
    }

    /// Throws for a key that is not there.
    const TValue& Item(const TKey& key) const {
        if (const TValue* value = TryGetValue(key)) return *value;
        throw std::out_of_range("The key is not in the dictionary");
    }

    /// Adds the entry, or replaces its value in place.
    void SetItem(TKey key, TValue value) {
        if (TValue* existing = TryGetValue(key)) {
            *existing = std::move(value);
        } else {
            _dict.emplace_back(std::move(key), std::move(value));
        }
    }

    /// Throws for a key that is already there.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is already in the dictionary");
        _dict.emplace_back(std::move(key), std::move(value));
    }

    void Add(Entry entry) { Add(std::move(entry.first), std::move(entry.second)); }

    /// Only when the value is the same too.
    bool Remove(const Entry& entry) { return std::erase(_dict, entry) > 0; }
    bool Remove(const TKey& key) {
        return std::erase_if(_dict, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _dict.clear(); }

    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }
    /// Throws when the entries do not fit from `index` on.
    void CopyTo(std::vector<Entry>& array, std::size_t index) const {
        for (const Entry& entry : _dict) array.at(index++) = entry;
    }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

    /// A key that is stored twice keeps its last value; one without a value gets the default.
    void Fields(auto& field) {
        std::vector<TKey> keys = Keys();
        std::vector<TValue> values = Values();
        field("_keys", keys);
        field("_values", values);
        if (!field.IsReading()) return;
        values.resize(keys.size());
        Clear();
        for (std::size_t index = 0; index < keys.size(); ++index) SetItem(keys[index], std::move(values[index]));
    }

private:
    template <class T>
    std::vector<T> Column(T Entry::*member) const {
        std::vector<T> column;
        for (const Entry& entry : _dict) column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> _dict;
};

}  // namespace zorvan
