#include <fmt/core.h>

#include "ZorvanPlugins/BasicTools/Extensions.h"

namespace zorvan::Extensions {
namespace {

Duration NotNegative(Duration span) {
    return std::max(span, Duration());
}

std::string DaysPrefix(Duration span) {
    return span.Days() == 0 ? "" : fmt::format("{}d ", span.Days());
}

/// The seconds always show, the larger units only when they are not zero.
std::string WithUnits(int hours, Duration span) {
    std::string text;
    if (hours != 0) text += fmt::format("{:02}h ", hours);
    if (span.Minutes() != 0) text += fmt::format("{:02}m ", span.Minutes());
    return text + fmt::format("{:02}s", span.Seconds());
}

}  // namespace

std::string ToString_DaysToSeconds_digitalFormat(Duration span) {
    span = NotNegative(span);
    return fmt::format("{}{:02}:{}", DaysPrefix(span), span.Hours(), ToString_ToMinutesSeconds_digitalFormat(span));
}

std::string ToString_DaysToSeconds_hmsFormat(Duration span) {
    span = NotNegative(span);
    return DaysPrefix(span) + WithUnits(span.Hours(), span);
}

std::string ToString_HourToSeconds_hmsFormat(Duration span) {
    span = NotNegative(span);
    return WithUnits(span.Days() * 24 + span.Hours(), span);
}

std::string ToString_ToMinutesSeconds_digitalFormat(Duration span) {
    span = NotNegative(span);
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

}  // namespace zorvan::Extensions
