/*
 * Links the ad units to analytics: registering a unit stores it and adds callbacks, and each
 * callback launches the event of one settings slot. UnRegisterFromAds takes the callbacks off
 * again, so each Add needs a Remove with the same slot.
 */
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/Analytics/Analytics.h"

namespace zorvan {

// The slot is a template argument, so each slot has a plain function whose address can be given to
// Add and later to Remove. It finds the manager when the ad event comes and drops the event if
// there is none. The settings must be in place by then.
template <auto Slot>
void Analytics_Template::OnAdEvent() {
    Analytics_Template* analytics = i();
    if (!analytics) return;
    auto& config = *analytics->settings_.*Slot;
    // The type of `config` is a reference, so it is compared with a reference type. A counted slot
    // gets no amount and uses its stored counter.
    if constexpr (std::is_same_v<decltype(config), SingleAnalyticConfig_x&>) {
        analytics->LaunchEvent(config, std::nullopt, true);
    } else {
        analytics->LaunchEvent(config);
    }
}

void Analytics_Template::RegisterMediationAd_Banner(Ad_Banner& unit) {
    banners_instances.push_back(unit);
    unit.OnBannerLeavingApp.Add(&OnAdEvent<&AnalyticsSettings::AdClickedBanner>);
}

void Analytics_Template::RegisterMediationAd_Interstitial(Ad_Video_Interstitial& unit) {
    inters_instances.push_back(unit);
    unit.OnInterstitialOpening.Add(&OnAdEvent<&AnalyticsSettings::Interstitial_X>);
    unit.OnInterstitialLeavingApp.Add(&OnAdEvent<&AnalyticsSettings::AdClickedInterstitial>);
}

void Analytics_Template::RegisterMediationAd_Rewarded(Ad_Video_Rewarded& unit) {
    rewards_instances.push_back(unit);
    unit.OnRewardedCompleted.Add(&OnAdEvent<&AnalyticsSettings::Rewarded_X>);
    unit.OnRewardedLeavingApp.Add(&OnAdEvent<&AnalyticsSettings::AdClickedRewarded>);
}

void Analytics_Template::UnRegisterFromAds() {
    // The exchange empties the member before the loop starts, so a second call finds no units.
    // Entries that no longer lead to a unit are skipped.
    for (const auto& unit : std::exchange(banners_instances, {})) {
        if (unit) unit->OnBannerLeavingApp.Remove(&OnAdEvent<&AnalyticsSettings::AdClickedBanner>);
    }
    for (const auto& unit : std::exchange(inters_instances, {})) {
        if (!unit) continue;
        unit->OnInterstitialOpening.Remove(&OnAdEvent<&AnalyticsSettings::Interstitial_X>);
        unit->OnInterstitialLeavingApp.Remove(&OnAdEvent<&AnalyticsSettings::AdClickedInterstitial>);
    }
    for (const auto& unit : std::exchange(rewards_instances, {})) {
        if (!unit) continue;
        unit->OnRewardedCompleted.Remove(&OnAdEvent<&AnalyticsSettings::Rewarded_X>);
        unit->OnRewardedLeavingApp.Remove(&OnAdEvent<&AnalyticsSettings::AdClickedRewarded>);
    }
}

}  // namespace zorvan
