/*
 * Passes the events of single units on to the static events of the manager, so that listeners need
 * not know which unit is in use. The units must exist before the relays are hooked, which is why
 * the start makes the dictionaries first. Banners and rewarded videos are relayed from their
 * default unit alone, interstitials from up to three units.
 */
#include <algorithm>
#include <set>

#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"

namespace zorvan {
namespace {

void FeedRelay(Event<>& source, const Event<>& relay) {
    // Holding `relay` by reference is sound because the relays are static members, which outlast
    // this call.
    source.Add(Nobody, [&relay] { relay.Raise(); });
}

void FeedRelays(Ad_Banner& unit) {
    FeedRelay(unit.OnBannerLoaded, AdManager::OnBannerLoaded);
    FeedRelay(unit.OnBannerFailedToLoaded, AdManager::OnBannerFailedToLoad);
    FeedRelay(unit.OnBannerOpening, AdManager::OnBannerOpening);
    FeedRelay(unit.OnBannerClosed, AdManager::OnBannerClosed);
    FeedRelay(unit.OnBannerLeavingApp, AdManager::OnBannerLeavingApp);
}

/// The units live equally long.
void FeedRelays(const std::set<Ad_Video_Interstitial*>& units) {
    // A level takes this relay for the end of its ad, so a preload that fails meanwhile is kept quiet.
    const auto relayFailure = [units] {
        // The failing unit is among those asked, so its failure is relayed only if its own
        // `IsUnderWay` is already false when it raises the event. If the static unit fails to
        // preload while the video unit is under way, nothing is raised.
        if (std::ranges::none_of(units, &Ad_Video_Interstitial::IsUnderWay))
            AdManager::OnInterstitialFailedToLoad.Raise();
    };
    for (Ad_Video_Interstitial* unit : units) {
        FeedRelay(unit->OnInterstitialLoaded, AdManager::OnInterstitialLoaded);
        unit->OnInterstitialFailedToLoaded.Add(Nobody, relayFailure);
        FeedRelay(unit->OnInterstitialOpening, AdManager::OnInterstitialOpening);
        FeedRelay(unit->OnInterstitialClosed, AdManager::OnInterstitialClosed);
        FeedRelay(unit->OnInterstitialLeavingApp, AdManager::OnInterstitialLeavingApp);
    }
}

void FeedRelays(Ad_Video_Rewarded& unit) {
    FeedRelay(unit.OnRewardedLoaded, AdManager::OnRewardedLoaded);
    FeedRelay(unit.OnRewardedFailedToLoad, AdManager::OnRewardedFailedToLoad);
    FeedRelay(unit.OnRewardedOpening, AdManager::OnRewardedOpening);
    FeedRelay(unit.OnRewardedStarted, AdManager::OnRewardedStarted);
    FeedRelay(unit.OnRewardedClosed, AdManager::OnRewardedClosed);
    FeedRelay(unit.OnRewardedCompleted, AdManager::OnRewardedCompleted);
    FeedRelay(unit.OnRewardedLeavingApp, AdManager::OnRewardedLeavingApp);
    FeedRelay(unit.OnReward_UpdateUI_AdIsLoading, AdManager::OnRewarded_UpdateUI_AdIsLoading);
    FeedRelay(unit.OnReward_UpdateUI_AdIsNotLoading, AdManager::OnRewarded_UpdateUI_AdIsNotLoading);
}

}  // namespace

void AdManager_Template::HookRelays() {
    // A set, because the default unit may also be the static or the video one; hooked twice, it
    // would raise each relay twice. The initial unit is relayed only if it is one of these three.
    std::set interstitials{default_interstitial.Get(), GetInterstitial(AdManager::StaticAlias),
                           GetInterstitial(AdManager::VideoAlias)};
    // A missing default or alias gives null here, which must go before the units are dereferenced.
    interstitials.erase(nullptr);
    if (default_banner) FeedRelays(*default_banner);
    FeedRelays(interstitials);
    if (default_rewarded) FeedRelays(*default_rewarded);
}

}  // namespace zorvan
