#pragma once

#include "Engine/Scene/Component.h"
#include "Platform/Services/AdService.h"
#include "Screens/Device/Ads/Courier.h"

namespace zorvan {

struct AdTip;

/// How ad loads end. Only a driven game changes this.
struct AdLoads {
    enum class End { Loaded, Failed, Never };

    End end = End::Loaded;
    /// Real seconds until a load answers.
    float seconds = 0.25f;
};

/// The desktop's ad service: tips for the game, drawn in the window and marked as ads. It needs no network, keeps to
/// the engine's real time, and like any ad service calls back from another thread.
class HouseAds : public platform::AdService {
public:
    HouseAds();

    /// Counts for the loads that start from now on.
    AdLoads loads;

    std::string_view UnitIdPrefix() const override { return "house-"; }
    void Start(Started started) override;
    std::unique_ptr<platform::BannerView> CreateBanner(const std::string& unitId, platform::AdSize size,
                                                       platform::AdPosition position) override;
    std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    platform::RewardedVideo& Rewarded() override { return *rewarded_; }

private:
    template <class>
    friend class HouseAd;

    static void Record(std::string_view call, std::string_view type, std::string_view unitId,
                       const platform::AdRequest* request);
    /// Outlives the scenes; the ads are drawn below it, and their loads wait on it.
    Component& Host();
    const AdTip& NextTip();

    Courier courier_;
    Handle<Component> host_;
    std::size_t nextTip_;
    std::unique_ptr<platform::RewardedVideo> rewarded_;
};

}  // namespace zorvan
