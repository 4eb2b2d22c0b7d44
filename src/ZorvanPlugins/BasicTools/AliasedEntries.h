#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// For settings that list entries with an `Alias`, one of which may be "Default".
namespace zorvan::aliased {

inline constexpr std::string_view Default = "Default";

/// The first entry of that alias, or null.
template <class Entries>
auto* Find(Entries& entries, std::string_view alias) {
    const auto entry = std::ranges::find(entries, alias, &Entries::value_type::Alias);
    return entry == entries.end() ? nullptr : &*entry;
}

/// Of entries, or of pointers to them.
template <class Entry>
std::vector<std::string> Aliases(const auto& entries) {
    std::vector<std::string> aliases;
    for (const auto& entry : entries) aliases.push_back(std::invoke(&Entry::Alias, entry));
    return aliases;
}

/// Without its trailing digits.
inline std::string RemoveNumbers(std::string_view alias) {
    return std::string(alias.substr(0, alias.find_last_not_of("0123456789") + 1));
}

/// Keeps "Default" for the entries marked as such, and numbers repeats: A, A, A become A, A1, A2.
template <class Entry>
void MakeDistinct(auto& entries, bool Entry::*isDefault) {
    const auto aliasOf = std::mem_fn(&Entry::Alias);
    for (auto& entry : entries) {
        if (aliasOf(entry) == Default && !std::invoke(isDefault, entry)) aliasOf(entry) = "CannotBeDefault";
    }
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        int repeats = 0;
        for (auto later = entry + 1; later != entries.end(); ++later) {
            if (aliasOf(*later) == aliasOf(*entry)) aliasOf(*later) += std::to_string(++repeats);
        }
    }
}

/// The aliases that a new name for the entry at `index` could clash with. The first always counts.
inline std::vector<std::string> Others(std::vector<std::string> aliases, int index) {
    if (index > 0 && index < std::ssize(aliases)) aliases.erase(aliases.begin() + index);
    return aliases;
}

/// `newName` for the entry at `index`, followed by the number of its namesakes if it has any.
inline std::string NumberedName(const std::vector<std::string>& aliases, int index, const std::string& newName) {
    const auto namesakes = std::ranges::count(Others(aliases, index), RemoveNumbers(newName), RemoveNumbers);
    return namesakes == 0 ? newName : newName + std::to_string(namesakes);
}

}  // namespace zorvan::aliased
