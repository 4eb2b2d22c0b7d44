/*
 * Judges whether the user is in a region under European privacy law. An answer the user has given
 * is returned as it is; otherwise the country of the locale and the city of the time zone are
 * looked up in two fixed lists.
 */
#include "Platform/Desktop/Reporting/LocalRegion.h"

#include <string>

#include "Platform/Desktop/System/Environment.h"

namespace zorvan::platform {
namespace {

constexpr std::string_view EuCountries =
    " AT AX BE BG CY CZ DE DK EE ES FI FR GF GP GR HR HU IE IS IT LI LT LU LV MF MQ MT NL NO PL PT RE RO SE SI SK YT ";

constexpr std::string_view EuZoneCities =
    " Amsterdam Athens Azores Berlin Bratislava Brussels Bucharest Budapest Busingen Canary Cayenne Ceuta Copenhagen"
    " Dublin Famagusta Guadeloupe Helsinki Lisbon Ljubljana Luxembourg Madeira Madrid Malta Mariehamn Marigot"
    " Martinique Mayotte Nicosia Oslo Paris Prague Reunion Reykjavik Riga Rome Sofia Stockholm Tallinn Vaduz Vienna"
    " Vilnius Warsaw Zagreb ";

bool IsListed(std::string_view list, std::string_view word) {
    // The spaces around the word make it match whole entries only: "Rom" is not found through
    // "Rome". Nor is an empty word, as no list has two spaces in a row.
    return list.find(" " + std::string(word) + " ") != std::string_view::npos;
}

/// Empty when there is no separator.
std::string_view AfterLast(char separator, std::string_view text) {
    const std::size_t at = text.rfind(separator);
    return at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
}

/// As in "Europe/Lisbon", whether the zone is given by its name or by its file.
std::string TimeZoneName() {
    constexpr std::string_view Folder = "zoneinfo/";
    std::string zone = EnvironmentVariable("TZ");
    std::error_code ignored;
    // The link usually points to a path such as "/usr/share/zoneinfo/Europe/Lisbon", which is cut
    // below to "Europe/Lisbon". If it cannot be read, the zone is left empty.
    if (zone.empty() || zone.ends_with("/localtime")) zone = std::filesystem::read_symlink("/etc/localtime", ignored);
    const std::size_t at = zone.find(Folder);
    return at == std::string::npos ? zone : zone.substr(at + Folder.size());
}

}  // namespace

Result<bool> LocalRegion::isEU() {
    return stated_ ? *stated_ : Judge(UserLocale(""), TimeZoneName());
}

Result<bool> LocalRegion::Judge(std::string_view locale, std::string_view timeZone) {
    // "Etc/UTC" is no place, and a zone with a comma is a rule such as "CET-1CEST,M3.5.0,M10.5.0/3".
    const bool namesCity = timeZone.find("Etc/") == timeZone.npos && timeZone.find(',') == timeZone.npos;
    const std::string_view city = namesCity ? AfterLast('/', timeZone) : "";
    const std::string_view country = AfterLast('_', locale);
    // A zone without a slash, such as "UTC", gives no city, and a locale such as "pt" no country.
    // With both missing, a plain no would be a guess.
    if (country.empty() && city.empty()) return Failure{"Neither the locale nor the time zone names a place"};
    // One match is enough: "en_US" with "Europe/Paris" gives yes.
    return IsListed(EuCountries, country) || IsListed(EuZoneCities, city);
}

}  // namespace zorvan::platform
