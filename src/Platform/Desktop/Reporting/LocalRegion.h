#pragma once

#include <optional>
#include <string_view>

#include "Platform/Services/RegionCheck.h"

namespace zorvan::platform {

/// Tells the region from the locale and the time zone, unless the user has said it.
class LocalRegion : public RegionCheck {
public:
    explicit LocalRegion(std::optional<bool> stated) : stated_(stated) {}

    Result<bool> isEU() override;

    /// Yes when a locale such as "pt_PT" or a zone such as "Europe/Lisbon" lies in the EU or the wider economic area,
    /// which shares its privacy law. Fails when neither names a place.
    static Result<bool> Judge(std::string_view locale, std::string_view timeZone);

private:
    std::optional<bool> stated_;
};

}  // namespace zorvan::platform
