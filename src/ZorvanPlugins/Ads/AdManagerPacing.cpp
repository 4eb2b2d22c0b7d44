/*
 * Decides from the number of levels played which interstitial is asked, loaded or left alone, and
 * holds the start of the game for the initial one. The thresholds come from the remote values at
 * each call, so they may change between two checks. The initial unit is loaded at the end of the
 * ad start and shown by a later, separate call; both ask the same question first, so a player who
 * is not due gets neither the load nor the wait.
 */
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {
namespace {

/// How many levels ahead of its threshold a unit is loaded.
constexpr int StaticPreloadMargin = 2, VideoPreloadMargin = 3;

AdVideoBehaviourResponse CheckInterstitial(const char* alias, bool DontShow) {
    Ad_Video_Interstitial* unit = AdManager::GetInterstitial(alias);
    return unit ? unit->Check(DontShow) : AdVideoBehaviourResponse::None;
}

void PreloadInterstitial(const char* alias) {
    if (Ad_Video_Interstitial* unit = AdManager::GetInterstitial(alias)) unit->LoadAd(false);
}

/// Null when this player gets no ad at the start.
Ad_Video_Interstitial* DueInitialInterstitial() {
    const bool due = !GameFlow::i()->Profile->NewProfile &&
                     AdManager::LevelsPlayed() >= RemoteConfigManager::AdsSettings().INIT_INTERSTITIAL_LEVEL;
    // The lookup is made only when an ad is due, so a missing unit logs no error for other
    // players.
    Ad_Video_Interstitial* unit = due ? AdManager::GetInterstitial(AdManager::InitialAlias) : nullptr;
    // With ads switched off nothing would load, and the player would sit out the whole wait.
    return unit && !unit->GetNoAds() ? unit : nullptr;
}

}  // namespace

int AdManager::LevelsPlayed() {
    const Profile* profile = GameFlow::CurrentProfile();
    return profile ? static_cast<int>(profile->LevelHistory.size()) : 0;
}

int AdManager::INTERSTITIAL_STATIC_MINIMUN_LEVELID() {
    return RemoteConfigManager::AdsSettings().THRLVL_STATIC_INTERSTITIAL;
}

int AdManager::INTERSTITIAL_VIDEO_MINIMUN_LEVELID() {
    return RemoteConfigManager::AdsSettings().THRLVL_VIDEO_INTERSTITIAL;
}

AdVideoBehaviourResponse AdManager_Template::Interstitial_Check(bool DontShow) {
    if (GetNoAds()) return AdVideoBehaviourResponse::None;
    const int played = AdManager::LevelsPlayed();
    const int staticFrom = AdManager::INTERSTITIAL_STATIC_MINIMUN_LEVELID();
    const int videoFrom = AdManager::INTERSTITIAL_VIDEO_MINIMUN_LEVELID();
    // With thresholds of 5 for static and 10 for video, 2 levels do nothing, 3 and 4 preload the
    // static unit, 5 to 9 check it, and 10 or more check the video unit.
    if (played >= videoFrom) return CheckInterstitial(AdManager::VideoAlias, DontShow);
    if (played >= staticFrom) return CheckInterstitial(AdManager::StaticAlias, DontShow);

    if (played + VideoPreloadMargin >= videoFrom) {
        PreloadInterstitial(AdManager::VideoAlias);
    } else if (played + StaticPreloadMargin >= staticFrom) {
        PreloadInterstitial(AdManager::StaticAlias);
    }
    return AdVideoBehaviourResponse::None;
}

void AdManager::Load_Initial_Interstitial(Action FinalizeInitialization) {
    if (Ad_Video_Interstitial* unit = DueInitialInterstitial()) unit->LoadAd(false);
    // Does not wait for the load, so the ad service reports ready at once; the waiting is left to
    // `Show_Initial_Interstitial`.
    FinalizeInitialization();
}

void AdManager::Show_Initial_Interstitial(Action After) {
    Ad_Video_Interstitial* unit = DueInitialInterstitial();
    if (!unit) return After();
    LoadingScreenManager::WaitInterstitial = true;
    waitIntitial(TIMEOUT, *unit, std::move(After));
}

void AdManager_Template::WaitForInitialInterstitial(float timeout, Ad_Video_Interstitial& initInt, Action After) {
    if (!i()) return After();
    i()->waitIntitial(timeout, initInt, std::move(After));
}

void AdManager_Template::waitIntitial(float timeout, Ad_Video_Interstitial& initInt, Action after) {
    Start(_waitForInitialInterstitial(timeout, initInt, std::move(after)));
}

Routine AdManager::_waitForInitialInterstitial(float timeout, Handle<Ad_Video_Interstitial> initInt, Action After) {
    float waited = 0;
    // At least one frame passes before the first look at the unit. The time is added up frame by
    // frame, so with a timeout of 5 and frames of 0.5 seconds the loop goes on at 5.0 and ends at
    // 5.5.
    do {
        co_await NextFrame();
        waited += Time::Delta();
    } while (!initInt->GetLoaded() && waited <= timeout);
    // Asked again because the loop also ends on timeout; a late ad is not shown, but `After` still
    // runs.
    if (initInt->GetLoaded()) initInt->Show();
    co_await NextFrame();
    After();
}

}  // namespace zorvan
