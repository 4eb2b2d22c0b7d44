/*
 * Answers the static calls of the ad manager from two sources: lookups by alias search the
 * dictionaries, and the other calls go to the default unit of their type. Both are filled once
 * consent is settled; until then a lookup logs an error and gives null, and the other calls fall
 * back to false, `Error` or `None`, or do nothing. The player's choice of no ads is checked here
 * for showing a banner and for loading or showing an interstitial, while rewarded calls go
 * straight to their unit.
 */
#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Ads/Units/Ad_Banner.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Interstitial.h"
#include "ZorvanPlugins/Ads/Units/Ad_Video_Rewarded.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

template <class Map>
auto FindUnit(const std::optional<Map>& units, const std::string& alias, std::string_view type) {
    if (!units) {
        Trace::LogErrorFormat("Ads -> ERROR NO {0} DICTIONARY", ToUpper(type));
    } else if (units->contains(alias)) {
        // Returned as a copy. The map keeps its own share, so the plain pointer that a caller
        // takes from the copy stays valid after the copy is gone, until the map is emptied.
        return units->at(alias);
    } else {
        Trace::LogErrorFormat("Ads -> ERROR Alias is not on {0} dictionary", type);
    }
    // An empty pointer of the map's own type, because `auto` needs both returns to agree on one
    // type.
    return typename Map::mapped_type();
}

}  // namespace

Ad_Banner* AdManager_Template::GetBanner(const std::string& Alias) {
    return FindUnit(dic_banner, Alias, "banner").get();
}

Ad_Video_Interstitial* AdManager_Template::GetInterstitial(const std::string& Alias) {
    return FindUnit(dic_interstitial, Alias, "interstitial").get();
}

Ad_Video_Rewarded* AdManager_Template::GetRewarded(const std::string& Alias) {
    return FindUnit(dic_rewarded, Alias, "rewarded").get();
}

LoadAdResponse AdManager_Template::Banner_LoadAd(bool ShowAfterLoad) {
    return default_banner ? default_banner->LoadAd(ShowAfterLoad) : LoadAdResponse::Error;
}

bool AdManager_Template::Banner_isLoaded() {
    return default_banner && default_banner->Is_Loaded();
}

bool AdManager_Template::Banner_isLoading() {
    return default_banner && default_banner->is_Loading();
}

bool AdManager_Template::Banner_Exists() {
    return default_banner && default_banner->Exists();
}

bool AdManager_Template::Banner_Shown() {
    return default_banner && default_banner->Shown();
}

void AdManager_Template::Banner_Show() {
    if (default_banner && !GetNoAds()) default_banner->Show();
}

void AdManager_Template::Banner_Hide() {
    // Not tied to `GetNoAds`, so a banner can still be taken down after ads are switched off.
    if (default_banner) default_banner->Hide();
}

LoadAdResponse AdManager_Template::Interstitial_LoadAd(bool PlayAfterLoad) {
    // Checked before the unit, so the answer is `NoAds` even when there is no default
    // interstitial.
    if (GetNoAds()) return LoadAdResponse::NoAds;
    return default_interstitial ? default_interstitial->LoadAd(PlayAfterLoad) : LoadAdResponse::Error;
}

bool AdManager_Template::Interstitial_isLoaded() {
    return default_interstitial && default_interstitial->Is_Loaded();
}

bool AdManager_Template::Interstitial_isLoading() {
    return default_interstitial && default_interstitial->is_Loading();
}

void AdManager_Template::Interstitial_Show() {
    if (default_interstitial && !GetNoAds()) default_interstitial->Show();
}

LoadAdResponse AdManager_Template::Rewarded_LoadAd(bool PlayAfterLoad) {
    return default_rewarded ? default_rewarded->LoadAd(PlayAfterLoad) : LoadAdResponse::Error;
}

bool AdManager_Template::Rewarded_isLoaded() {
    return default_rewarded && default_rewarded->Is_Loaded();
}

bool AdManager_Template::Rewarded_isLoading() {
    return default_rewarded && default_rewarded->is_Loading();
}

void AdManager_Template::Rewarded_Show() {
    if (default_rewarded) default_rewarded->Show();
}

AdVideoBehaviourResponse AdManager_Template::Rewarded_Check(bool DontShow) {
    return default_rewarded ? default_rewarded->Check(DontShow) : AdVideoBehaviourResponse::None;
}

}  // namespace zorvan
