#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Services/AdService.h"
#include "ZorvanPlugins/Ads/AdTypes.h"
#include "ZorvanPlugins/BasicTools/IntVector.h"

namespace zorvan {

class Ad_Video_Behaviour;
class JsonFields;

/// One ad unit.
struct AdConfig {
    std::string Alias = "New Alias";
    /// The id that is used on every platform.
    std::string AdUnitID_Android = "Add your UnirtID here";
    std::string AdUnitID_IOS;
    /// These two are filled in at start-up.
    std::string Real_AdUnitID;
    Ad_Type AdType = Ad_Type::Undefined;
    /// May be empty. In JSON its member "Kind" is "Interstitial" or "Rewarded".
    std::shared_ptr<Ad_Video_Behaviour> Behaviour;
    /// The unit obeys the player's ads switch.
    bool NoAdsDependant = true;

    void Fields(JsonFields& field);
};

enum class BannerAdSize { Banner, IABBanner, Leaderboard, MediumRectangle, SmartBanner, CustomBanner };

struct AdConfig_Banner : AdConfig {
    BannerAdSize BannerSize = BannerAdSize::Banner;
    platform::AdPosition BannerPosition = platform::AdPosition::Bottom;
    /// For `CustomBanner`.
    IntVector CustomSize{platform::AdSize::FullWidth, 50};
    bool FixOnStrech = true;

    void Fields(JsonFields& field);
};

/// The units of each type. The first of a list is that type's default.
struct AdSettings {
    static constexpr auto prefsPathFromResources = "AdSettings";

    std::string appId, appId_ios;
    /// Seconds between looks for a unit that needs loading.
    float Preload_time = 3;
    std::vector<AdConfig_Banner> BannerConfigs;
    std::vector<AdConfig> InterstitialConfigs, RewardedConfigs;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
