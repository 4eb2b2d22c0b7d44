#pragma once

#include <optional>
#include <string>

#include "Platform/Services/AnalyticsService.h"

namespace zorvan {

struct SingleAnalyticConfig;

/// What is known of one event besides its slot.
struct AnalyticsFacts {
    std::optional<int> amount{};
    std::string extraText{};
    bool counted = false;
    /// Only a grouped event has one, which may be empty.
    std::optional<std::string> group{};
    /// In a legacy name the amount comes before the group.
    bool swapped = false;
    /// The language's code, when it is part of the name.
    std::optional<std::string> language{};
};

/// An event as the service gets it.
struct AnalyticsEvent {
    std::string name;
    std::optional<platform::AnalyticsParameter> parameter{};

    /// The amount is part of the name, as in "Level_x007_EN". Raises the slot's digits to suit it.
    static AnalyticsEvent Legacy(SingleAnalyticConfig& config, const AnalyticsFacts& facts);
    /// The amount is the parameter.
    static AnalyticsEvent New(const SingleAnalyticConfig& config, const AnalyticsFacts& facts);
};

/// The ceiling of the decimal logarithm, and 0 for a value of 0 or less.
int CeilLog10(int value);
/// With at least `digits` digits after any sign.
std::string ZeroPadded(int value, int digits);

}  // namespace zorvan
