/*
 * Splits the description of the system into words at the spaces, and lets the first word that
 * starts with the mark decide whether the level is high enough.
 */
#include "ZorvanPlugins/Notifications/NotificationInitializer.h"

#include <algorithm>
#include <charconv>

namespace zorvan {

bool NotificationInitializer::CheckApiLevel(std::string_view system) {
    constexpr std::string_view Mark = "API-";
    if (system.find("Android") == system.npos) return false;
    for (std::size_t start = 0; start < system.size();) {
        const std::size_t end = std::min(system.find(' ', start), system.size());
        const std::string_view word = system.substr(start, end - start);
        start = end + 1;
        if (!word.starts_with(Mark)) continue;
        // "API-29" gives 29 and passes; "API-9" gives 9, and "API-2x" leaves a character unread,
        // so both fail.
        const std::string_view digits = word.substr(Mark.size(), 2);
        int level = 0;
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        return error == std::errc{} && stop == digits.data() + digits.size() && level > 18;
    }
    return false;
}

}  // namespace zorvan
