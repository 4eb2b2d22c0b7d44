/*
 * Builds event names and parameters from a slot's settings and the facts of one occurrence.
 * EventName joins the parts in the order that the name of the FormatOrder value spells, and leaves
 * part X to its caller. Legacy writes amount and group into the name, while New writes only the
 * group there and sends the amount as a parameter.
 */
#include "ZorvanPlugins/Analytics/AnalyticsEvent.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/Analytics/AnalyticsSettings.h"

namespace zorvan {
namespace {

/// Joins the parts in the slot's order; `addAmount` writes the part X.
std::string EventName(const SingleAnalyticConfig& config, const AnalyticsFacts& facts, auto addAmount) {
    std::vector<std::string> tokens = Split(EnumName(config.FormatOrder), '_');
    // Removed before the joining, so that no double underscore is left: N_L_X without a language
    // is treated as N_X.
    if (!facts.language) std::erase(tokens, "L");
    std::string name;
    for (const std::string& token : tokens) {
        if (&token != &tokens.front()) name += '_';
        if (token == "N") name += facts.extraText.empty() ? config.Text : config.Text + "_" + facts.extraText;
        if (token == "L") name += *facts.language;
        if (token == "X") addAmount(name);
    }
    return name;
}

void DropLastCharacter(std::string& name) {
    if (!name.empty()) name.resize(name.size() - CodePoints(name).back().size());
}

}  // namespace

AnalyticsEvent AnalyticsEvent::Legacy(SingleAnalyticConfig& config, const AnalyticsFacts& facts) {
    // Widens the slot for later events too: with 2 digits, an amount of 345 raises it to 3, and a
    // later 7 is written 007.
    if (facts.amount > 0) config.AmountOfDigits = std::max(config.AmountOfDigits, CeilLog10(*facts.amount));
    const bool hasAmount = facts.amount && config.AmountOfDigits != 0;
    const std::string amount = hasAmount ? ZeroPadded(*facts.amount, config.AmountOfDigits) : "";
    const bool swapped = facts.group && facts.swapped;
    const auto addAmount = [&](std::string& name) {
        if (swapped) name += amount;
        if (facts.counted) name += 'x';
        // Group A with amount 05 gives A_05, or 05_A when swapped.
        if (facts.group) name += swapped ? "_" + *facts.group : *facts.group + "_";
        if (!swapped) name += amount;
        if (!hasAmount) DropLastCharacter(name);
    };
    return {EventName(config, facts, addAmount)};
}

AnalyticsEvent AnalyticsEvent::New(const SingleAnalyticConfig& config, const AnalyticsFacts& facts) {
    const auto addGroup = [&facts](std::string& name) {
        // Takes back the underscore that EventName has just written: Win_ becomes Win.
        if (!facts.group) return DropLastCharacter(name);
        name += *facts.group;
    };
    AnalyticsEvent event{EventName(config, facts, addGroup)};
    if (facts.amount) {
        event.parameter.emplace(config.ParameterName.empty() ? "amount" : config.ParameterName,
                                std::int64_t{*facts.amount});
    }
    return event;
}

int CeilLog10(int value) {
    int exponent = 0;
    // The power needs 64 bits, since for values above 1000000000 it passes the range of int. A
    // value of 10 gives 1, and 11 gives 2.
    for (std::int64_t power = 1; power < value; power *= 10) ++exponent;
    return exponent;
}

std::string ZeroPadded(int value, int digits) {
    // A minus sign gets a place of its own: -7 with 3 digits becomes -007.
    return Format("{0:0{1}}", value, std::clamp(digits, 1, 99) + (value < 0));
}

}  // namespace zorvan
