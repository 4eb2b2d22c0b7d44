/*
 * Implements the ad service with three kinds of house ad on a common base. A banner opens or
 * closes its view whenever a load ends or its visibility changes, while a full-screen ad waits for
 * `Show` and uses up its load there. All of them share the service's host object for timers and
 * views, its courier for callbacks and its running tip counter, so consecutive views of different
 * ads move through the same list.
 */
#include "Screens/Device/Ads/HouseAds.h"

#include <nlohmann/json.hpp>

#include "Platform/Clock.h"
#include "Platform/Device.h"
#include "Platform/Logs.h"
#include "Screens/Device/Ads/AdViews.h"
#include "Screens/Device/Ads/HouseAd.h"

namespace zorvan {
namespace {

using platform::AdRequest;

// Needs no `Show` after a load: it appears as soon as the load ends, unless it was hidden before.
// A failed reload leaves `loaded_` alone, so a banner that is up stays up.
class HouseBanner : public HouseAd<platform::BannerView> {
public:
    HouseBanner(HouseAds& service, std::string unitId, platform::AdSize size, platform::AdPosition position)
        : HouseAd(service, "banner", std::move(unitId)), size_(size), position_(position) {
        Record("Create");
    }

    void Load(const AdRequest& request) override { BeginLoad(request); }
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }

private:
    void SetHidden(bool hidden) {
        Record(hidden ? "Hide" : "Show");
        hidden_ = hidden;
        Refresh();
    }

    void OnLoaded() override { Refresh(); }

    // Also runs while the banner is up, and then replaces it with a view of the next tip.
    void Refresh() {
        if (hidden_ || !loaded_) return CloseView();
        OpenView("BannerAd", [this](SceneObject& root, auto& tip) { BuildBannerAd(root, tip, size_, position_); });
    }

    platform::AdSize size_;
    platform::AdPosition position_;
    bool hidden_ = false;
};

template <class Interface>
class HouseFullScreenAd : public HouseAd<Interface> {
public:
    using HouseAd<Interface>::HouseAd;

    bool IsLoaded() const override { return this->loaded_; }

    void Show() override {
        this->Record("Show");
        // Every show closes, also one that has nothing to show.
        if (this->view_) Close();
        // A load is good for one show. A second `Show` without a new load reports `Closed` and no
        // `Opening`; if the first view is still open, that one reports its own `Closed` before.
        if (!std::exchange(this->loaded_, false)) return Close();
        this->Report({platform::AdEvent::Kind::Opening});
        Open({this, &HouseFullScreenAd::Close});
    }

private:
    virtual void Open(const Action& close) = 0;

    void Close() {
        this->CloseView();
        this->Report({platform::AdEvent::Kind::Closed});
    }
};

class HouseInterstitial : public HouseFullScreenAd<platform::InterstitialAd> {
public:
    HouseInterstitial(HouseAds& service, std::string unitId)
        : HouseFullScreenAd(service, "interstitial", std::move(unitId)) {
        Record("Create");
    }

    void Load(const AdRequest& request) override { BeginLoad(request); }

private:
    void Open(const Action& close) override {
        OpenView("InterstitialAd", [&](SceneObject& root, auto& tip) { BuildInterstitialAd(root, tip, close); });
    }
};

class HouseRewardedVideo : public HouseFullScreenAd<platform::RewardedVideo> {
public:
    explicit HouseRewardedVideo(HouseAds& service) : HouseFullScreenAd(service, "rewarded", "") {}

    void Load(const AdRequest& request, const std::string& unitId) override {
        // Has to come before `BeginLoad`, whose log line already carries the id.
        unitId_ = unitId;
        BeginLoad(request);
    }

private:
    void Open(const Action& close) override {
        // An ad watched to the end and then closed reports `Opening`, `Started`, `Rewarded` and
        // `Closed`, and the courier keeps that order.
        Report({Kind::Started});
        const Action reward(this, [this] { Report({.kind = Kind::Rewarded, .reward = {"reward", 1}}); });
        OpenView("RewardedAd", [&](SceneObject& root, auto& tip) { BuildRewardedAd(root, tip, close, reward); });
    }
};

}  // namespace

// The clock picks the first tip, so that ads leave the game's random numbers alone.
HouseAds::HouseAds()
    : nextTip_(platform::device.clock->UnixTicks() / 10'000'000),
      rewarded_(std::make_unique<HouseRewardedVideo>(*this)) {}

void HouseAds::Start(Started started) {
    platform::device.serviceLog->Record("ads", "Start", nullptr);
    // Goes through the courier like the ad events, so `started` too is called from the background
    // thread.
    courier_.Send([started = std::move(started)] { started({{.name = "House", .ready = true}}); });
}

std::unique_ptr<platform::BannerView> HouseAds::CreateBanner(const std::string& unitId, platform::AdSize size,
                                                             platform::AdPosition position) {
    return std::make_unique<HouseBanner>(*this, unitId, size, position);
}

std::unique_ptr<platform::InterstitialAd> HouseAds::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<HouseInterstitial>(*this, unitId);
}

void HouseAds::Record(std::string_view call, std::string_view type, std::string_view unitId, const AdRequest* request) {
    Json arguments = {{"type", type}, {"unitId", unitId}};
    // Only loads pass a request, so the other calls are logged without extras.
    if (request) arguments["extras"] = request->extras;
    platform::device.serviceLog->Record("ads", call, arguments);
}

Component& HouseAds::Host() {
    // Made at first use, so creating the service alone puts no object into the scene.
    if (!host_) {
        host_ = SceneObject::Create("HouseAds").Add<Component>();
        host_->Object().KeepAcrossScenes();
    }
    return *host_;
}

const AdTip& HouseAds::NextTip() {
    // Tries each tip at most once. With the counter at 1 and no hints handed out, the hint tip is
    // passed over, tip 2 is returned and the counter stands at 3 for the next ad.
    for (std::size_t tried = 0; tried < AdTips.size(); ++tried) {
        const AdTip& tip = AdTips[nextTip_++ % AdTips.size()];
        if (!tip.applies || tip.applies()) return tip;
    }
    return AdTips.front();
}

}  // namespace zorvan
