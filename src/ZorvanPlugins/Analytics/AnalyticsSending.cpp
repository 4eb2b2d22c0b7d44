/*
 * Brings an event from its settings slot to the analytics service. The LaunchEvent overloads
 * gather the facts and end in LaunchEvent_, which applies the slot's switches and chooses between
 * legacy and new naming; SendWhenReady then passes the finished event on as a cloud action. Scene
 * names take a shorter way, straight to the service.
 */
#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/Analytics/AnalyticsEvent.h"
#include "ZorvanPlugins/CloudServices/CloudServices_Template.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

std::string LanguageCode() {
    return Localization::LanguageShortCodes(Localization::SelectedLanguage()).front();
}

// The event is complete before it is queued and moves into the closure, so later changes to the
// slot or the language do not alter it.
void SendWhenReady(AnalyticsEvent event) {
    const auto send = [event = std::move(event)] {
        std::vector<platform::AnalyticsParameter> parameters;
        if (event.parameter) parameters.push_back(*event.parameter);
        platform::services.analytics->LogEvent(event.name, parameters);
    };
    CloudServices_Template::DoCloudAction({Nobody, send});
}

}  // namespace

void Analytics_Template::LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount, std::string extraText) {
    LaunchEvent_(config, {.amount = amount, .extraText = std::move(extraText)});
}

void Analytics_Template::LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                                     std::string extraText) {
    SerializedAmountOfAnalyticDictionary* counts = CountDictionary();
    // A slot that is not in use is not counted either.
    if (!config.Use || !counts) return;
    // An amount replaces the stored count unless the counter is asked for. Without an amount the
    // count goes up by one from what is stored.
    const int count = amount && !UseCounter ? *amount : SaturatingAdd(counts->ValueOr(config.UniqueID), 1);
    // Stored before the group test, because counts that are not sent must add up too. With a group
    // size of 5 and 8 stored, this call stores 9 and sends nothing, and the next stores 10 and
    // sends.
    counts->SetItem(config.UniqueID, count);
    // A group size of 0 or less is taken as 1, which avoids a division by zero and sends every
    // count.
    if (count % std::max(config.GroupSize, 1) != 0) return;
    LaunchEvent_(config, {.amount = UseCounter ? count : amount, .extraText = std::move(extraText), .counted = true});
}

void Analytics_Template::LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                                     std::optional<int> amountToGroupBy, bool swapSpecialGrouping) {
    // Without a value to group by, the group is empty but still set, so the event remains a
    // grouped one.
    const std::string group = amountToGroupBy ? config.GroupOf(*amountToGroupBy) : "";
    LaunchEvent_(config, {.amount = amount, .group = group, .swapped = swapSpecialGrouping});
}

void Analytics_Template::LaunchEvent_(SingleAnalyticConfig& config, AnalyticsFacts facts) {
    using enum AnalyticsLocalizeType;
    if (!config.Use) return;
    const auto launch = config.LegacyAnalytic ? LaunchEvent_Legacy : LaunchEvent_New;
    if (config.Localize == No || config.Localize == Both) launch(config, facts);
    // Set only after the launch without a language, so that `Both` sends one name without the code
    // and then one with it. The facts are a copy, and the caller's stay as they were.
    facts.language = LanguageCode();
    if (config.Localize == Yes || config.Localize == Both) launch(config, facts);
}

void Analytics_Template::LaunchEvent_Legacy(SingleAnalyticConfig& config, const AnalyticsFacts& facts) {
    SendWhenReady(AnalyticsEvent::Legacy(config, facts));
}

void Analytics_Template::LaunchEvent_New(SingleAnalyticConfig& config, const AnalyticsFacts& facts) {
    SendWhenReady(AnalyticsEvent::New(config, facts));
}

void Analytics_Template::SetScene(const std::string& SceneName, const std::string& ClassName) {
    GameFlow* flow = GameFlow::i();
    // The level is added only for a game scene with a session under way; other scenes go out under
    // their plain name.
    if (flow && flow->CurrentSession && flow->IsGameScene(SceneName)) {
        SetScene_ID(SceneName, flow->CurrentSession->Parameters.ID, ClassName);
    } else {
        platform::services.analytics->SetCurrentScreen(SceneName, ClassName);
    }
}

// With the code "EN", scene "Board" and level 12 the screen is "EN_Board_0012".
void Analytics_Template::SetScene_ID(const std::string& SceneName, int level_id, const std::string& ClassName) {
    platform::services.analytics->SetCurrentScreen(LanguageCode() + "_" + SceneName + "_" + ZeroPadded(level_id, 4),
                                                   ClassName);
}

}  // namespace zorvan
