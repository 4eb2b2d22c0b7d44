/*
 * Turns events of the game into analytics events: each listener picks a slot of the settings and
 * hands LaunchEvent the level, index or amounts that go with it, while a scene change goes to
 * SetScene. Initialize stores the settings before it registers anything, because the listeners
 * read them without a check. OnDisable undoes the registrations, so an event type added in
 * Initialize must join its list too.
 */
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/Analytics/AnalyticsEvent.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Events/DeviceEvents.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/Events/RewardEvents.h"
#include "ZorvanPlugins/GameFlow/Records/GameMode.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"

namespace zorvan {
namespace {

// The fold calls UnregisterAll once for each payload type, in the order given.
template <class... Payloads>
void StopHearing(const Tracked* listener) {
    (Payloads::UnregisterAll(listener), ...);
}

}  // namespace

void Analytics_Template::OnWake() {
    ClaimPersistent(static_cast<Analytics&>(*this));
}

// Taking the slot by its base type selects the LaunchEvent that adds extra text, so the groups of
// a grouped slot play no part here.
void Analytics_Template::LaunchRewardedEvent(SingleAnalyticConfig& config, const auto& video) {
    if (!video.RouletteID) return LaunchEvent(config, video.levelID, video.origin);
    // The origin is added to a copy, since added to the slot itself it would pile up with every
    // video. A roulette ID of 7 becomes the extra text "id007".
    SingleAnalyticConfig copy = config;
    copy.Text += "_" + video.origin;
    LaunchEvent(copy, video.levelID, "id" + ZeroPadded(*video.RouletteID, 3));
}

void Analytics_Template::Initialize(std::shared_ptr<AnalyticsSettings> settings) {
    // Without settings nothing is registered, so no listener can run into the null pointer.
    if (!settings) {
        return Trace::LogError("ERROR: Analyitics Settings Scriptable Object is null o wrong Scriptable Object");
    }
    settings_ = std::move(settings);
    GEvent_GF_NewUser::RegisterListener(this, [this] { LaunchEvent(settings_->NewUser); });
    GEvent_GF_PlayerGoesIntoNewSession::RegisterListener(this, &Analytics_Template::OnNewSession);
    GEvent_GF_PlayerFinishSession::RegisterListener(this, &Analytics_Template::OnFinishSession);
    GEvent_GF_SceneChange::RegisterListener(this, [this](auto& change) { SetScene(change.sceneName, "GameFlow"); });
    GEVent_Not_NotificationClicked::RegisterListener(this, [this] { LaunchEvent(settings_->NotificationClicked); });
    GEvent_Day_DailyGiftRecieved::RegisterListener(
        this, [this](auto& gift) { LaunchEvent(settings_->DailyGiftTaken, gift.index); });
    GEvent_Share::RegisterListener(this, [this](auto& share) {
        LaunchEvent(share.HasScreenshot ? settings_->ShareScreenshot : settings_->Share);
    });
    GEvent_PlayerWatchedRewarded::RegisterListener(
        this, [this](auto& video) { LaunchRewardedEvent(settings_->ViewedSpecialRewarded, video); });
    GEvent_RewardedOptionGaveToPlayer::RegisterListener(
        this, [this](auto& video) { LaunchRewardedEvent(settings_->TotalSpecialRewarded, video); });
}

void Analytics_Template::OnDisable() {
    UnRegisterFromAds();
    StopHearing<GEvent_GF_NewUser, GEvent_GF_PlayerGoesIntoNewSession, GEvent_GF_PlayerFinishSession,
                GEvent_GF_SceneChange, GEVent_Not_NotificationClicked, GEvent_Day_DailyGiftRecieved, GEvent_Share,
                GEvent_PlayerWatchedRewarded, GEvent_RewardedOptionGaveToPlayer>(this);
}

void Analytics_Template::OnNewSession(const GEvent_GF_PlayerGoesIntoNewSession& start) {
    // An arcade run reports each of its levels itself.
    if (start.gameMode == GameMode::ARCADE) return;
    // Every mode but arcade and NORMAL_EASY counts as Game.
    LaunchEvent(start.gameMode == GameMode::NORMAL_EASY ? settings_->EasyGame : settings_->Game, start.level_id);
}

void Analytics_Template::OnFinishSession(const GEvent_GF_PlayerFinishSession& finish) {
    // A lost session, or an event without one, reports nothing.
    if (!finish.session || !finish.session->PlayerWon()) return;
    const int level = finish.session->Parameters.ID;
    // With the counter off, the level itself is stored and tested as the count: for a group size
    // of 5, level 10 is sent and level 12 is not.
    LaunchEvent(settings_->Level_X, level, false);
    // The level is the amount and the coins only choose the group. The last argument puts the
    // amount before the group in a legacy name.
    LaunchEvent(settings_->Coins, level, finish.CurrentCoins, true);
}

}  // namespace zorvan
