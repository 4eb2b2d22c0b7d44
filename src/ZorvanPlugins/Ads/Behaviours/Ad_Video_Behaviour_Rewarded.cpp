/*
 * Takes a player's request for a rewarded video from the check to the close. A ready video is
 * shown at once; otherwise LoadRewarded starts a load and a time-out, and the first of loaded,
 * failed or timed out decides what follows. Lanzarewarded shows the video, and its close brings
 * the flow back to idle. Changes of state go through BecomeIdle, which clears the flags, the
 * time-out and the listeners before the next state sets its own.
 */
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Rewarded.h"

#include "Engine/Json/JsonFields.h"
#include "Platform/Device.h"
#include "Platform/Http.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Events/AdEvents.h"

namespace zorvan {

void Ad_Video_Behaviour_Rewarded::Fields(JsonFields& field) {
    Ad_Video_Behaviour::Fields(field);
    field("Rewarded_Timeout", Rewarded_Timeout);
}

void Ad_Video_Behaviour_Rewarded::Initialize(Ad_Video& _instance, GetNoAds_Handler getNoAds) {
    Ad_Video_Behaviour::Initialize(_instance, std::move(getNoAds));
    // Null for a unit of another kind. DoRewarded tests this before the later steps use it.
    rewarded = dynamic_cast<Ad_Video_Rewarded*>(&_instance);
}

AdVideoBehaviourResponse Ad_Video_Behaviour_Rewarded::Check(bool, bool& ControlledByBehaviour) {
    ControlledByBehaviour = true;
    return GetNoAds() ? AdVideoBehaviourResponse::None : DoRewarded();
}

AdVideoBehaviourResponse Ad_Video_Behaviour_Rewarded::DoRewarded() {
    Trace::Log("intentando resolver el anuncio");
    if (!platform::device.http->IsReachable()) {
        Trace::LogError("No Internet Reachability");
        AdManager::SendErrortoUser(Ads_Error_Code::NoInternet);
        return AdVideoBehaviourResponse::None;
    }
    // Show does not prove that a video is on screen: it is also the answer without a rewarded
    // unit, during a show and while a load runs.
    if (!rewarded || RewardedShowing) return AdVideoBehaviourResponse::Show;
    if (rewarded->GetLoaded()) {
        Trace::Log("Ad ya estaba cargado, lanzando");
        Lanzarewarded();
    } else {
        LoadRewarded();
    }
    return AdVideoBehaviourResponse::Show;
}

void Ad_Video_Behaviour_Rewarded::LoadRewarded() {
    Trace::Log("Cargamos Rewarded");
    // A repeated request joins the running load and does not extend its time-out.
    if (RewardedLoading) return Trace::Log("Estabamos cargando Ad");
    Trace::Log("LoadRewarded: Apago TimeOut");
    BecomeIdle();
    Trace::Log("Empiezo TimeOut");
    TimeOut_datetime = WaitFor(Rewarded_Timeout, {this, &Ad_Video_Behaviour_Rewarded::RewardedTimeout});
    rewarded->OnRewardedFailedToLoad.Add(this, &Ad_Video_Behaviour_Rewarded::RewardedFailedToLoad);
    rewarded->OnRewardedLoaded.Add(this, &Ad_Video_Behaviour_Rewarded::RewardedLoaded);
    RewardedLoading = true;
    // The listeners and the flag are in place before this call, so that an early answer is heard.
    // A refusal that raises no event is ended by the time-out.
    rewarded->LoadAd(false);
    UpdateUI_HintVideoIsLoading();
}

void Ad_Video_Behaviour_Rewarded::RewardedLoaded() {
    Trace::Log("Video Cargado");
    Lanzarewarded();
}

void Ad_Video_Behaviour_Rewarded::RewardedFailedToLoad() {
    Trace::Log("Video Falló al cargar");
    GiveUpLoading();
}

void Ad_Video_Behaviour_Rewarded::RewardedTimeout() {
    Trace::Log("Time Out");
    if (rewarded->GetLoaded()) return Lanzarewarded();
    Trace::Log("Time Out, y seguia cargando, apago cosas");
    GiveUpLoading();
}

void Ad_Video_Behaviour_Rewarded::GiveUpLoading() {
    // Without this test, a call during a show would drop the listener that waits for the close.
    if (!RewardedLoading) return;
    BecomeIdle();
    UpdateUI_HintVideoIsNotLoading();
}

void Ad_Video_Behaviour_Rewarded::Lanzarewarded() {
    // Has to come before the two listeners below are added, since it removes this object's
    // listeners from all four events.
    BecomeIdle();
    rewarded->OnRewardedCompleted.Add(this, &Ad_Video_Behaviour_Rewarded::AfterRewardedCompleted);
    rewarded->OnRewardedClosed.Add(this, &Ad_Video_Behaviour_Rewarded::AFterRewardedClosed);
    RewardedShowing = true;
    // Otherwise the unit has shown it already, because someone asked it to during the load.
    if (rewarded->GetLoaded()) rewarded->Show();
}

void Ad_Video_Behaviour_Rewarded::AfterRewardedCompleted() {
    Trace::Log("Reward Completed");
    rewarded->OnRewardedCompleted.RemoveAll(this);
}

void Ad_Video_Behaviour_Rewarded::AFterRewardedClosed() {
    Trace::Log("Reward Closed");
    BecomeIdle();
    WaitForNextFrame({this, [this] { UpdateUI_HintVideoIsNotLoading(); }});
}

void Ad_Video_Behaviour_Rewarded::BecomeIdle() {
    RewardedLoading = RewardedShowing = false;
    if (const auto timeOut = std::exchange(TimeOut_datetime, std::nullopt)) StopWaitFor(*timeOut);
    UnSubscribeAll();
}

void Ad_Video_Behaviour_Rewarded::UnSubscribeAll() {
    for (Event<>* event : {&rewarded->OnRewardedLoaded, &rewarded->OnRewardedFailedToLoad,
                           &rewarded->OnRewardedCompleted, &rewarded->OnRewardedClosed}) {
        event->RemoveAll(this);
    }
}

Moment Ad_Video_Behaviour_Rewarded::WaitFor(float time, Action act) {
    return AskToWait({.time = time}, std::move(act));
}

void Ad_Video_Behaviour_Rewarded::WaitForNextFrame(Action act) {
    AskToWait({.nextFrame = true}, std::move(act));
}

Moment Ad_Video_Behaviour_Rewarded::AskToWait(GEvent_Ad_WaitFor wait, Action act) {
    wait.StartedAt = WaitPeriodsStartedAt.emplace_back(Moment::Now());
    wait.act = {this, [this, act = std::move(act)](Moment startedAt) {
                    // Stopping a wait only strikes its moment from the list, and the check is made
                    // here. If a time-out of 8 seconds began at moment M and the video loads after
                    // 3, BecomeIdle erases M, and the call at 8 finds no M and does nothing.
                    if (StopWaitFor(startedAt)) act();
                }};
    wait.FireEvent("Ads: Asking the AdManager for a wait");
    return wait.StartedAt;
}

}  // namespace zorvan
