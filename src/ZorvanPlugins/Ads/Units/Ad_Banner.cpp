/*
 * Runs one banner view through its life: create, load, show, hide and destroy. Show reveals a
 * hidden view, or asks for a load when there is none. Show and Hide go by _Banner_Shown, so a
 * method that changes the view has to keep that flag in step. The view's events arrive in
 * OnAdEvent, which ends the load and passes them on to the unit's own events and the receiver.
 */
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"

#include "Platform/Services/Services.h"
#include "ZorvanPlugins/Ads/AdSettings.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

platform::AdSize SizeOf(BannerAdSize size, IntVector CustomAdSize) {
    switch (size) {
        case BannerAdSize::Banner: return {320, 50};
        case BannerAdSize::IABBanner: return {468, 60};
        case BannerAdSize::Leaderboard: return {728, 90};
        case BannerAdSize::MediumRectangle: return {300, 250};
        // The custom size counts only here. The default one in the settings gives a strip of full
        // width and a height of 50.
        case BannerAdSize::CustomBanner: return {CustomAdSize.X, CustomAdSize.Y};
        // SmartBanner has no case of its own and takes this size.
        default: return {platform::AdSize::FullWidth, platform::AdSize::AutomaticHeight};
    }
}

}  // namespace

void Ad_Banner::Initialize(const AdConfig_Banner& conf, Request _request, GetNoAds_Handler getNoAds,
                           ThreadHop threadHop, IRecieveBannerCallbacks* callbackReciever) {
    Configure(conf, std::move(_request), std::move(getNoAds), std::move(threadHop));
    Alias = conf.Alias;
    size_ = SizeOf(conf.BannerSize, conf.CustomSize);
    BannerPosition = conf.BannerPosition;
    CallbackInstance = callbackReciever;
}

void Ad_Banner::Show() {
    Trace::Log("ADS: Checking for BannerShow");
    if (_Banner_Shown) return Trace::Log("ADS: Another Banner is Shown");
    if (banner) {
        banner->Show();
        _Banner_Shown = true;
    } else {
        LoadAd(true);
    }
}

void Ad_Banner::Hide() {
    if (!_Banner_Shown) return Trace::Log("ADS: Another Banner is NOT Shown");
    if (!banner) {
        return Trace::LogWarning(
            "ADS: Banner_Hide ha sido llamado pero no hay instancia de Banner, Llama a Banner.Load() antes. "
            "Abortando...");
    }
    // A hide during a load must also cancel the show that was asked for, or the banner would come
    // back when the load ends.
    CancelShowAfterLoad();
    banner->Hide();
    _Banner_Shown = false;
}

void Ad_Banner::Banner_Destroy() {
    if (!banner) return;
    Trace::Log("ADS: Another Banner DESTROY");
    banner->Hide();
    _Banner_Shown = false;
    banner.reset();
    // The load of a view that is gone never answers.
    SetLoading(false);
}

void Ad_Banner::NewInstance() {
    // The old view goes first, so that the unit does not hold two. With no view this does nothing.
    Banner_Destroy();
    banner = platform::services.ads->CreateBanner(ID, size_, BannerPosition);
    ListenTo(*banner);
}

void Ad_Banner::LoadTheAd() {
    banner->Load(*request);
    // Set when the load starts, not when it ends, so during the load Show does nothing and Hide is
    // accepted. The view from NewInstance has to exist by now.
    _Banner_Shown = true;
}

void Ad_Banner::OnAdEvent(const platform::AdEvent& event) {
    // A late answer from a replaced view must not end the load of the present one. It is still
    // relayed below.
    if (event.sender == banner.get()) EndLoadOn(event);

    using Receiver = IRecieveBannerCallbacks;
    const auto relay = [&](const Event<>& own, auto method) { Relay(event, own, CallbackInstance, method); };
    switch (event.kind) {
        case Kind::Loaded: return relay(OnBannerLoaded, &Receiver::BannerLoaded);
        case Kind::FailedToLoad: return relay(OnBannerFailedToLoaded, &Receiver::BannerFailedToLoad);
        case Kind::Opening: return relay(OnBannerOpening, &Receiver::BannerOpening);
        case Kind::Closed: return relay(OnBannerClosed, &Receiver::BannerClosed);
        case Kind::LeavingApp: return relay(OnBannerLeavingApp, &Receiver::BannerLeavingApp);
        default: return;
    }
}

}  // namespace zorvan
