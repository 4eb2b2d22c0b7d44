#pragma once

#include "ZorvanPlugins/Ads/Units/AdReceivers.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video.h"

namespace zorvan {

struct AdConfig_Banner;

/// A banner placement. Its view is made and loaded once, when it is first wanted, and then only shown and hidden.
class Ad_Banner : public Ad_Video {
public:
    Event<> OnBannerLoaded, OnBannerFailedToLoaded, OnBannerOpening, OnBannerClosed, OnBannerLeavingApp;
    std::string Alias;

    void Initialize(const AdConfig_Banner& conf, Request _request, GetNoAds_Handler getNoAds, ThreadHop threadHop,
                    IRecieveBannerCallbacks* callbackReciever = nullptr);

    Ad_Type GetAdType() const override { return Ad_Type::Banner; }
    bool Exists() const { return banner != nullptr; }
    /// A view counts as loaded whether or not the service has filled it.
    bool GetLoaded() const override { return Exists(); }
    /// True from the start of the load on.
    bool Shown() const { return _Banner_Shown; }

    AdVideoBehaviourResponse Check(bool) override { return AdVideoBehaviourResponse::None; }
    void Show() override;
    void Hide();
    void Banner_Destroy();

private:
    void NewInstance() override;
    void LoadTheAd() override;
    void OnAdEvent(const platform::AdEvent& event) override;

    platform::AdSize size_;
    platform::AdPosition BannerPosition = platform::AdPosition::Bottom;
    bool _Banner_Shown = false;
    std::unique_ptr<platform::BannerView> banner;
    Handle<IRecieveBannerCallbacks> CallbackInstance;
};

}  // namespace zorvan
