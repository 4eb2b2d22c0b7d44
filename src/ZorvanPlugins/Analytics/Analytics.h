#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZorvanPlugins/Analytics/AnalyticsSettings.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

class Ad_Banner;
class Ad_Video_Interstitial;
class Ad_Video_Rewarded;
class Analytics;
struct AnalyticsEvent;
struct AnalyticsFacts;
struct GEvent_GF_PlayerFinishSession;
struct GEvent_GF_PlayerGoesIntoNewSession;

using SerializedAmountOfAnalyticDictionary = SerializableDictionary<std::string, int>;

/// Turns what happens in the game into the events that the settings name, and reports the screen at every change of
/// scene. Events wait for the cloud services; without settings none is sent.
class Analytics_Template : public Component, public HasInstance<Analytics> {
public:
    virtual void Initialize(std::shared_ptr<AnalyticsSettings> settings);

    /// Counts a unit's shows and clicks, whenever there is a manager.
    static void RegisterMediationAd_Banner(Ad_Banner& unit);
    static void RegisterMediationAd_Interstitial(Ad_Video_Interstitial& unit);
    static void RegisterMediationAd_Rewarded(Ad_Video_Rewarded& unit);
    static void UnRegisterFromAds();

    void LaunchEvent(SingleAnalyticConfig& config, std::optional<int> amount = {}, std::string extraText = {});
    /// Sets the slot's counter to `amount`, or with `UseCounter` or no amount adds one to it.
    void LaunchEvent(SingleAnalyticConfig_x& config, std::optional<int> amount, bool UseCounter,
                     std::string extraText = {});
    void LaunchEvent(SingleAnaltticConfig_SpecialGrouping& config, std::optional<int> amount,
                     std::optional<int> amountToGroupBy, bool swapSpecialGrouping);

    virtual void SetScene(const std::string& SceneName, const std::string& ClassName);
    virtual void SetScene_ID(const std::string& SceneName, int level_id, const std::string& ClassName);

    void OnWake() override;
    void OnDisable() override;

protected:
    /// Where the counters are kept, or null.
    virtual SerializedAmountOfAnalyticDictionary* CountDictionary() = 0;

    /// Until there are real ones, settings with every slot unused.
    std::shared_ptr<AnalyticsSettings> settings_ = std::make_shared<AnalyticsSettings>();

private:
    void OnNewSession(const GEvent_GF_PlayerGoesIntoNewSession& start);
    void OnFinishSession(const GEvent_GF_PlayerFinishSession& finish);
    void LaunchRewardedEvent(SingleAnalyticConfig& config, const auto& video);
    /// Once or twice, as the slot's `Localize` says.
    static void LaunchEvent_(SingleAnalyticConfig& config, AnalyticsFacts facts);
    static void LaunchEvent_Legacy(SingleAnalyticConfig& config, const AnalyticsFacts& facts);
    static void LaunchEvent_New(SingleAnalyticConfig& config, const AnalyticsFacts& facts);

    template <auto Slot>
    static void OnAdEvent();

    static inline std::vector<Handle<Ad_Banner>> banners_instances;
    static inline std::vector<Handle<Ad_Video_Interstitial>> inters_instances;
    static inline std::vector<Handle<Ad_Video_Rewarded>> rewards_instances;
};

/// Adds this game's hints and losses, and keeps the counters in the profile.
class Analytics : public Analytics_Template {
public:
    /// Origins of events.
    static constexpr auto LOSE_POPUP = "LosePopUp", ARCADE_LOSE_POPUP = "ArcadeLosePopUp", HINT = "Hint",
                          TIME_MODE = "TimeMode", MOVES_MOVE = "MovesMode",
                          ARCADE_BUY_MORE_REWARDED = "BuyMore_clic_rewarded";

    void Initialize(std::shared_ptr<AnalyticsSettings> settings) override;

    void FireLoseGameAnalytics(const std::string& origin, int levelID);
    void FireArcadeGameAnalytics(int levelID);
    void FireArcadeLoseGameAnalytics(const std::string& origin);

    void OnDisable() override;

private:
    SerializedAmountOfAnalyticDictionary* CountDictionary() override;
};

}  // namespace zorvan
