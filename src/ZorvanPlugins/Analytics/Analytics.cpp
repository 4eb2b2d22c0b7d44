/*
 * Feeds this game's hints, arcade games and losses to LaunchEvent, with a level as the amount and
 * an origin as the extra text. The hint listener lasts from Initialize to OnDisable, while the
 * rest is reported by direct calls.
 */
#include "ZorvanPlugins/Analytics/Analytics.h"

#include "ZorvanPlugins/Events/LevelEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void Analytics::Initialize(std::shared_ptr<AnalyticsSettings> settings) {
    Analytics_Template::Initialize(std::move(settings));
    GEvent_Controller_HintTaken::RegisterListener(
        this, [this](const GEvent_Controller_HintTaken& hint) { LaunchEvent(settings_->Hint, hint.LevelID); });
}

void Analytics::OnDisable() {
    Analytics_Template::OnDisable();
    GEvent_Controller_HintTaken::UnregisterAll(this);
}

void Analytics::FireLoseGameAnalytics(const std::string& origin, int levelID) {
    LaunchEvent(settings_->LoseGame, levelID, origin);
}

void Analytics::FireArcadeGameAnalytics(int levelID) {
    LaunchEvent(settings_->ArcadeGame, levelID);
}

void Analytics::FireArcadeLoseGameAnalytics(const std::string& origin) {
    // No level is known here, so the event goes out without an amount.
    LaunchEvent(settings_->ArcadeLoseGame, std::nullopt, origin);
}

SerializedAmountOfAnalyticDictionary* Analytics::CountDictionary() {
    Profile* profile = GameFlow::CurrentProfile();
    // Looked up at each call and not kept, so the counters are those of the profile that is
    // current at that moment.
    return profile ? &profile->AnalyticsCount : nullptr;
}

}  // namespace zorvan
