#pragma once

#include <vector>

#include "Engine/Scene/Routine.h"
#include "ZorvanPlugins/Ads/Units/AdReceivers.h"
#include "ZorvanPlugins/Ads/Units/Ad_FullScreen.h"

namespace zorvan {

/// An interstitial placement, with a fresh ad of the service for every load.
class Ad_Video_Interstitial : public Ad_FullScreen {
public:
    /// How many real seconds a check waits for its ad, unless the loading screen gives up first.
    static constexpr float LongestWait = 5;

    ~Ad_Video_Interstitial() override { wait_.Stop(); }

    Event<> OnInterstitialLoaded, OnInterstitialFailedToLoaded, OnInterstitialOpening, OnInterstitialClosed,
        OnInterstitialLeavingApp;
    std::string Alias;

    void Initialize(const AdConfig& conf, Request _request, GetNoAds_Handler getNoAds, ThreadHop threadHop,
                    IRecieveInterstitialCallbacks* callbackReciever = nullptr);

    Ad_Type GetAdType() const override { return Ad_Type::Interstitial; }
    bool GetLoaded() const override { return interstitial && interstitial->IsLoaded(); }

    /// After the answer `Show`, a later frame brings either the closed or the failed-to-load event.
    AdVideoBehaviourResponse Check(bool DontShow) override;
    /// Does nothing before the first load.
    void Show() override;
    /// An ad is on screen, or a check waits for one: the closed or the failed-to-load event is still to come.
    bool IsUnderWay() const { return wait_.IsRunning() || !onScreen_.empty(); }

private:
    void NewInstance() override;
    void LoadTheAd() override { interstitial->Load(*request); }
    void ShowTheAd() override;
    void OnAdEvent(const platform::AdEvent& event) override;
    void RelayEvent(const platform::AdEvent& event) const;

    void ShowWhenLoaded() override;
    Routine GiveUpWhenLate();
    bool LoadingScreenGaveUp() const;
    void GiveUp();
    void EndWait();

    std::shared_ptr<platform::InterstitialAd> interstitial;
    /// Kept until they have closed, whatever is loaded meanwhile.
    std::vector<std::shared_ptr<platform::InterstitialAd>> onScreen_;
    Handle<IRecieveInterstitialCallbacks> CallbackInterstitial;
    /// Runs while a check waits for its ad.
    RoutineHandle wait_;
    bool holdsLoadingScreen_ = false;
};

}  // namespace zorvan
