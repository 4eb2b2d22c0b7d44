/*
 * Maps the ad settings to and from JSON by field name. The settings hold three lists of entries,
 * and each entry reads its common fields and, if it has one, a behaviour whose class is chosen by
 * the data. The order within a list matters, as the manager takes its default unit from the first
 * entry.
 */
#include "ZorvanPlugins/Ads/AdSettings.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Interstitial.h"
#include "ZorvanPlugins/Ads/Behaviours/Ad_Video_Behaviour_Rewarded.h"

namespace zorvan {
namespace {

/// Makes a behaviour of the class that "Kind" names, and reads it.
struct BehaviourReader {
    // A reference to the entry's own pointer, so the object made here stays with the entry.
    std::shared_ptr<Ad_Video_Behaviour>& behaviour;

    void Fields(JsonFields& field) {
        Ad_Type kind = Ad_Type::Undefined;
        field("Kind", kind);
        if (kind == Ad_Type::Interstitial) behaviour = std::make_shared<Ad_Video_Behaviour_Interstitial>();
        if (kind == Ad_Type::Rewarded) behaviour = std::make_shared<Ad_Video_Behaviour_Rewarded>();
        if (!behaviour) throw std::runtime_error("The Kind of a Behaviour is Interstitial or Rewarded");
        // The behaviour reads its fields from the same JSON object that holds "Kind".
        behaviour->Fields(field);
    }
};

}  // namespace

void AdConfig::Fields(JsonFields& field) {
    field("Alias", Alias);
    field("AdUnitID_Android", AdUnitID_Android);
    field("AdUnitID_IOS", AdUnitID_IOS);
    BehaviourReader reader{Behaviour};
    // Skipped when writing: the reader starts from an undefined kind, and would throw for an entry
    // without a behaviour.
    if (field.IsReading()) field("Behaviour", reader);
    field("NoAdsDependant", NoAdsDependant);
}

void AdConfig_Banner::Fields(JsonFields& field) {
    AdConfig::Fields(field);
    field("BannerSize", BannerSize);
    field("BannerPosition", BannerPosition);
    field("CustomSize", CustomSize);
    field("FixOnStrech", FixOnStrech);
}

void AdSettings::Fields(JsonFields& field) {
    field("appId", appId);
    field("appId_ios", appId_ios);
    field("Preload_time", Preload_time);
    field("BannerConfigs", BannerConfigs);
    field("InterstitialConfigs", InterstitialConfigs);
    field("RewardedConfigs", RewardedConfigs);
}

}  // namespace zorvan
