/*
 * Runs an interstitial from check to close. When Check wants an ad that is not ready,
 * ShowWhenLoaded marks the load to show, may hold the loading screen through the shared
 * WaitInterstitial flag, and starts a routine as time limit. ShowTheAd, a failed load or GiveUp
 * then ends that wait. Events pass through OnAdEvent to RelayEvent, which raises the unit's own
 * event before it calls the receiver.
 */
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"

#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"

namespace zorvan {

void Ad_Video_Interstitial::Initialize(const AdConfig& conf, Request _request, GetNoAds_Handler getNoAds,
                                       ThreadHop threadHop, IRecieveInterstitialCallbacks* callbackReciever) {
    Configure(conf, std::move(_request), std::move(getNoAds), std::move(threadHop));
    Alias = conf.Alias;
    CallbackInterstitial = callbackReciever;
    AdoptBehaviour(conf);
}

AdVideoBehaviourResponse Ad_Video_Interstitial::Check(bool DontShow) {
    const bool tooEarly = AdManager::LevelsPlayed() < AdManager::INTERSTITIAL_STATIC_MINIMUN_LEVELID();
    return tooEarly ? AdVideoBehaviourResponse::None : Ad_FullScreen::Check(DontShow);
}

void Ad_Video_Interstitial::Show() {
    if (interstitial) Ad_FullScreen::Show();
}

void Ad_Video_Interstitial::NewInstance() {
    interstitial = platform::services.ads->CreateInterstitial(ID);
    ListenTo(*interstitial);
}

void Ad_Video_Interstitial::ShowTheAd() {
    // Stops the time limit first, or it would find the load over and report a failure for an ad
    // that is on screen.
    EndWait();
    onScreen_.push_back(interstitial);
    interstitial->Show();
}

void Ad_Video_Interstitial::OnAdEvent(const platform::AdEvent& event) {
    // An ad that was replaced while on screen still sends events. They are relayed, but must not
    // end the load of its successor.
    if (event.sender == interstitial.get()) {
        // With the wait over, GiveUp cannot report the same failure a second time.
        if (event.kind == Kind::FailedToLoad) EndWait();
        // Has to precede EndLoadOn, which would otherwise show the late ad instead of leaving it
        // ready.
        if (LoadingScreenGaveUp()) GiveUp();
        EndLoadOn(event);
    }
    if (event.kind == Kind::Closed) std::erase_if(onScreen_, [&](const auto& ad) { return ad.get() == event.sender; });
    RelayEvent(event);
}

void Ad_Video_Interstitial::RelayEvent(const platform::AdEvent& event) const {
    using Receiver = IRecieveInterstitialCallbacks;
    const auto relay = [&](const Event<>& own, auto method) { Relay(event, own, CallbackInterstitial, method); };
    switch (event.kind) {
        case Kind::Loaded: return relay(OnInterstitialLoaded, &Receiver::InterstitialLoaded);
        case Kind::FailedToLoad: return relay(OnInterstitialFailedToLoaded, &Receiver::InterstitialFailedToLoad);
        case Kind::Opening: return relay(OnInterstitialOpening, &Receiver::InterstitialOpening);
        case Kind::Closed: return relay(OnInterstitialClosed, &Receiver::InterstitialClosed);
        case Kind::LeavingApp: return relay(OnInterstitialLeavingApp, &Receiver::InterstitialLeavingApp);
        default: return;
    }
}

void Ad_Video_Interstitial::ShowWhenLoaded() {
    EndWait();
    LoadAd(true);
    // A load that was in flight already serves as well.
    playAfter_loaded = true;
    holdsLoadingScreen_ = LoadingScreenManager::AtAStart;
    if (holdsLoadingScreen_) LoadingScreenManager::WaitInterstitial = true;
    // A load that was refused, as when ads are off, leaves loading() false, so the routine reports
    // the failure after the next frame.
    if (AdManager* manager = AdManager::i()) wait_ = manager->Start(GiveUpWhenLate());
}

Routine Ad_Video_Interstitial::GiveUpWhenLate() {
    const double deadline = Time::Real() + LongestWait;
    // Whoever checked starts to listen only once the check has returned.
    co_await NextFrame();
    co_await Until([this, deadline] { return !loading() || LoadingScreenGaveUp() || Time::Real() >= deadline; });
    GiveUp();
}

bool Ad_Video_Interstitial::LoadingScreenGaveUp() const {
    return holdsLoadingScreen_ && !LoadingScreenManager::WaitInterstitial;
}

void Ad_Video_Interstitial::GiveUp() {
    EndWait();
    CancelShowAfterLoad();
    // Relayed directly and not through EndLoadOn, because the load may still be in flight and its
    // ad can serve a later show.
    RelayEvent({.kind = Kind::FailedToLoad, .sender = interstitial.get(), .message = "No ad came in time"});
}

void Ad_Video_Interstitial::EndWait() {
    wait_.Stop();
    // Releases the loading screen only if this unit holds it, and only once.
    if (std::exchange(holdsLoadingScreen_, false)) LoadingScreenManager::WaitInterstitial = false;
}

}  // namespace zorvan
