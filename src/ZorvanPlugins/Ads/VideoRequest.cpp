/*
 * Takes one request from Waiting through Watched and Paying back to Idle. Start asks the manager
 * and then listens. The completed event marks the video as watched, and its close decides between
 * a delayed Pay and no reward. StopListening removes the listeners, sets the next state and
 * reports that the waiting is over.
 */
#include "ZorvanPlugins/Ads/VideoRequest.h"

#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Rewarded.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/Events/RewardEvents.h"

namespace zorvan {

bool VideoRequest::Start() {
    if (IsRunning()) return false;
    if (!platform::device.http->IsReachable()) {
        AdManager::SendErrortoUser(Ads_Error_Code::NoInternet);
        return false;
    }
    state_ = State::Waiting;
    OnWaiting(true);
    if (AdManager::Rewarded_Check(false) == AdVideoBehaviourResponse::None) {
        // No video will come, yet the result is true: the request was made, and OnWaiting has gone
        // on and off again.
        StopListening(State::Idle);
        return true;
    }
    // Listening begins after the check, so an OnRequested raised during that very check does not
    // end this request.
    AdManager::OnRewardedCompleted.Add(this, &VideoRequest::OnRewardCompletedListener);
    AdManager::OnRewarded_UpdateUI_AdIsNotLoading.Add(this, &VideoRequest::OnRewardNotLoadingListener);
    AdManager::OnRewardedClosed.Add(this, &VideoRequest::OnRewardedClosedListener);
    Ad_Video_Rewarded::OnRequested.Add(this, &VideoRequest::OnOtherRequest);
    return true;
}

void VideoRequest::Cancel() {
    if (state_ == State::Waiting && Flow()) Flow()->GiveUpLoading();
    if (IsRunning()) StopListening(State::Idle);
}

void VideoRequest::OnRewardNotLoadingListener() {
    // This news travels for a few frames, so it may be of the request before.
    if (state_ == State::Waiting && (!Flow() || Flow()->IsIdle())) StopListening(State::Idle);
}

void VideoRequest::OnRewardedClosedListener() {
    if (state_ != State::Watched) return StopListening(State::Idle);
    StopListening(State::Paying);
    // On the manager, since the screen may be closed by then.
    AdManager::i()->After(RewardDelay, Action(this, &VideoRequest::Pay));
}

void VideoRequest::OnOtherRequest() {
    // A request whose video was watched goes on listening, so another screen cannot take its
    // reward away.
    if (state_ == State::Waiting) StopListening(State::Idle);
}

void VideoRequest::Pay() {
    // A Cancel during the delay has set Idle, and the pending call must then pay nothing.
    if (state_ != State::Paying) return;
    // Idle before the callback, so that OnReward may call Start again.
    state_ = State::Idle;
    OnReward();
}

void VideoRequest::StopListening(State next) {
    for (Event<>* event : {&AdManager::OnRewardedCompleted, &AdManager::OnRewarded_UpdateUI_AdIsNotLoading,
                           &AdManager::OnRewardedClosed, &Ad_Video_Rewarded::OnRequested}) {
        event->RemoveAll(this);
    }
    // Changed before the callback, so that OnWaiting already finds IsRewardDue true when a payment
    // follows.
    state_ = next;
    OnWaiting(false);
}

Ad_Video_Behaviour_Rewarded* VideoRequest::Flow() {
    const Handle<Ad_Video_Rewarded>& unit = AdManager::default_rewarded;
    // Null also for a unit with another kind of behaviour, so callers test the result.
    return unit ? dynamic_cast<Ad_Video_Behaviour_Rewarded*>(unit->myBehaviour.get()) : nullptr;
}

void VideoRequest::Fire_RewardedOption(std::string origin) {
    GEvent_RewardedOptionGaveToPlayer{.ThrowAnalytics = true, .origin = std::move(origin), .levelID = -1}.FireEvent(
        "RP: Player saw the option for a rewarded");
}

void VideoRequest::Fire_WatchedRewarded(bool analytics, std::string origin) {
    GEvent_PlayerWatchedRewarded{.ThrowAnalytics = analytics, .origin = std::move(origin), .levelID = -1}.FireEvent(
        "RP: Player Watched a rewarded fully");
}

}  // namespace zorvan
