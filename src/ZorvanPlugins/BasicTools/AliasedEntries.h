#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// For settings that list entries with an `Alias`, one of which may be "Default".
namespace zorvan::aliased {

inline constexpr std::string_view Default = "Default";

/// The first entry of that alias, or null.
template <class Entry>
Entry* Find(std::vector<Entry>& entries, std::string_view alias) {
    const auto entry = std::ranges::find(entries, alias, &Entry::Alias);
    return entry == entries.end() ? nullptr : &*entry;
}

template <class Entry>
std::vector<std::string> Aliases(const std::vector<Entry>& entries) {
    std::vector<std::string> aliases;
    for (const Entry& entry : entries) aliases.push_back(entry.Alias);
    return aliases;
}

/// Without its trailing digits.
inline std::string RemoveNumbers(std::string_view alias) {
    return std::string(alias.substr(0, alias.find_last_not_of("0123456789") + 1));
}

/// Keeps "Default" for the entries marked as such, and numbers repeats: A, A, A become A, A1, A2.
template <class Entry>
void MakeDistinct(std::vector<Entry>& entries, bool Entry::*isDefault) {
    for (Entry& entry : entries) {
        if (entry.Alias == Default && !(entry.*isDefault)) entry.Alias = "CannotBeDefault";
    }
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        int repeats = 0;
        for (auto later = entry + 1; later != entries.end(); ++later) {
            if (later->Alias == entry->Alias) later->Alias += std::to_string(++repeats);
        }
    }
}

/// `newName` for the entry at `index`, followed by the number of its namesakes if it has any.
template <class Entry>
std::string NumberedName(const std::vector<Entry>& entries, int index, const std::string& newName) {
    int namesakes = 0;
    for (int other = 0; other < std::ssize(entries); ++other) {
        if (other != index || index == 0) namesakes += RemoveNumbers(entries[other].Alias) == RemoveNumbers(newName);
    }
    return namesakes == 0 ? newName : newName + std::to_string(namesakes);
}

}  // namespace zorvan::aliased
