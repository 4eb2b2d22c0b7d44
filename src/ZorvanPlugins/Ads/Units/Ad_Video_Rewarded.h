#pragma once

#include "ZorvanPlugins/Ads/Units/AdReceivers.h"
#include "ZorvanPlugins/Ads/Units/Ad_FullScreen.h"

namespace zorvan {

/// A rewarded placement. The service has one video for the whole app, so all of these share its load and its
/// readiness, and only the one that started the latest load raises its events.
class Ad_Video_Rewarded : public Ad_FullScreen {
public:
    /// `OnRewardedCompleted` means that the player has earned the reward.
    Event<> OnRewardedLoaded, OnRewardedFailedToLoad, OnRewardedOpening, OnRewardedStarted, OnRewardedClosed,
        OnRewardedCompleted, OnRewardedLeavingApp;
    /// For a loading indicator; a frame behind the behaviour.
    Event<> OnReward_UpdateUI_AdIsLoading, OnReward_UpdateUI_AdIsNotLoading;
    /// Some screen is asking some unit for a video, which is that screen's from now on.
    static inline Event<> OnRequested;

    void Initialize(const AdConfig& confg, Request _request, GetNoAds_Handler getNoAds, ThreadHop threadHop,
                    IRecieveRewardedCallbacks* callbackInstance = nullptr);

    Ad_Type GetAdType() const override { return Ad_Type::Rewarded; }
    bool loading() const override { return _loading; }
    bool GetLoaded() const override;

    /// The player asks for a video.
    AdVideoBehaviourResponse Check(bool DontShow) override;
    void Show() override;

private:
    void SetLoading(bool value) override { _loading = value; }
    void NewInstance() override {}
    void LoadTheAd() override;
    void ShowTheAd() override;
    void OnAdEvent(const platform::AdEvent& event) override;
    void RaiseLater(const Event<>& event);

    static inline bool _loading = false;
    static inline Handle<Ad_Video_Rewarded> LastRewardedInstance;
    Handle<IRecieveRewardedCallbacks> CallbackRewards;
};

}  // namespace zorvan
