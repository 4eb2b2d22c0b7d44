/*
 * Lets several units take turns on the service's single video. LoadTheAd records its unit in
 * LastRewardedInstance, each initialized unit hears the service's events, and OnAdEvent lets only
 * the recorded one end the load and relay. The loading flag is static too, so a load by one unit
 * makes all of them busy.
 */
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"

#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour.h"

namespace zorvan {

void Ad_Video_Rewarded::Initialize(const AdConfig& confg, Request _request, GetNoAds_Handler getNoAds,
                                   ThreadHop threadHop, IRecieveRewardedCallbacks* callbackInstance) {
    Configure(confg, std::move(_request), std::move(getNoAds), std::move(threadHop));
    AdoptBehaviour(confg);
    if (myBehaviour) {
        myBehaviour->Behaviour_UpdateUI_Loading.Add(this, [this] { RaiseLater(OnReward_UpdateUI_AdIsLoading); });
        myBehaviour->Behaviour_UpdateUI_NotLoading.Add(this, [this] { RaiseLater(OnReward_UpdateUI_AdIsNotLoading); });
    }
    CallbackRewards = callbackInstance;
    // Also while ads are switched off, since they may be switched on again.
    ListenTo(platform::services.ads->Rewarded());
}

bool Ad_Video_Rewarded::GetLoaded() const {
    return platform::services.ads->Rewarded().IsLoaded();
}

AdVideoBehaviourResponse Ad_Video_Rewarded::Check(bool DontShow) {
    // Raised before the check, so that another screen's waiting request can withdraw before this
    // one gets its answer.
    OnRequested.Raise();
    return Ad_FullScreen::Check(DontShow);
}

void Ad_Video_Rewarded::Show() {
    // The unit that started a load is the one that acts on its end.
    (loading() ? *LastRewardedInstance : *this).Ad_FullScreen::Show();
}

void Ad_Video_Rewarded::LoadTheAd() {
    // Recorded before the load goes out, or an answer that came at once would be taken for the
    // previous unit's.
    LastRewardedInstance = this;
    platform::services.ads->Rewarded().Load(*request, ID);
}

void Ad_Video_Rewarded::ShowTheAd() {
    platform::services.ads->Rewarded().Show();
}

void Ad_Video_Rewarded::OnAdEvent(const platform::AdEvent& event) {
    if (LastRewardedInstance != this) return;
    EndLoadOn(event);

    using Receiver = IRecieveRewardedCallbacks;
    const auto relay = [&](const Event<>& own, auto method) { Relay(event, own, CallbackRewards, method); };
    switch (event.kind) {
        case Kind::Loaded: return relay(OnRewardedLoaded, &Receiver::RewardedLoaded);
        case Kind::FailedToLoad: return relay(OnRewardedFailedToLoad, &Receiver::RewardedFailedToLoad);
        case Kind::Opening: return relay(OnRewardedOpening, &Receiver::RewardedOpening);
        case Kind::Started: return relay(OnRewardedStarted, &Receiver::RewardedStarted);
        case Kind::Rewarded: return relay(OnRewardedCompleted, &Receiver::RewardedCompleted);
        case Kind::Closed: return relay(OnRewardedClosed, &Receiver::RewardedClosed);
        case Kind::LeavingApp: return relay(OnRewardedLeavingApp, &Receiver::RewardedLeavingApp);
    }
}

void Ad_Video_Rewarded::RaiseLater(const Event<>& event) {
    // The event is held by reference until the hop runs the action, so pass only events that live
    // as long as this unit.
    ChangeThread(Action(this, [&event] { event.Raise(); }));
}

}  // namespace zorvan
