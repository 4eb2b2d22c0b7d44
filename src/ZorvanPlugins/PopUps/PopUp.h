#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZorvanPlugins/BasicTools/SerializableDictionary.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"
#include "ZorvanPlugins/PopUps/PopUpPreset.h"

namespace zorvan {

class AdvancedPopUp;
class PopUp;
class PopUpObject;
class Template;
struct AdvancedPopUpSettings;
struct PopUpPrefab;
struct PopUpSettings;

/// Owns every pop-up, on an object that outlives the scenes: pools of standard ones, which show a preset, and one
/// instance of each advanced one. There is no queue: a pop-up opens over whatever is showing.
class PopUp_Template : public Component, public HasInstance<PopUp> {
public:
    using Instances = std::vector<Handle<PopUpObject>>;

    static inline std::shared_ptr<PopUpSettings> Settings;
    static inline std::shared_ptr<AdvancedPopUpSettings> AdvSettings;
    /// Start-up is over, the re-charge pass included.
    static inline bool initializated = false;

    /// Makes the pool, loads the settings and builds the pop-ups; then calls `callback`.
    static void Initialize(Action callback);

    /// Showings of one alias share its preset, so the first answer goes to the latest `response`.
    static void ShowPopUp(const std::string& alias, Callback<PopUpResponse> response);
    static void ShowPopUp(std::shared_ptr<PopUpPreset> preset);
    /// A copy, to change and show.
    static std::shared_ptr<PopUpPreset> GetPreset(const std::string& alias);
    /// The instances of a standard template, or null.
    static const Instances* GetConfigPool(const std::string& alias);

    /// Set the pop-up's static arguments first.
    static void ShowAdvancedPopUp(const std::string& alias);
    static void CloseAllAdvancedPopUps(bool = false);
    /// Closes those that are `AndroidBackClosable`.
    static void CloseAllAdvancedPopUps_AndroidBack(bool = false);

    static bool IsAnyPopUpActive() { return IsStandartPopUpActive() || IsAdvancedPopUpActive(); }
    static bool IsStandartPopUpActive();
    static bool IsAdvancedPopUpActive();
    static bool IsAdvancedPopUpActive(const std::string& alias);
    std::vector<std::string> ActiveAdvancedAliases() const;
    /// Those of their presets.
    std::vector<std::string> ActiveStandardAliases() const;

    void SettingsLoader(Callback<std::shared_ptr<PopUpSettings>> callback);
    void AdvancedSettingsLoader(Callback<std::shared_ptr<AdvancedPopUpSettings>> callback);
    /// Activates every advanced pop-up for one unseen frame, so that they have all woken before they are needed.
    void StartRechargeAdvancedPopUps(Action callback);

    void OnEnable() override;

private:
    using AdvancedPopUpDictionary = SerializableDictionary<std::string, Handle<AdvancedPopUp>>;

    /// The manager, or null after an error line.
    static PopUp_Template* Expected();

    void OnBackKey();

    void BuildStandardPools();
    PopUpObject* TakeFreeInstance(const PopUpPrefab& prefab);
    /// Null, after an error line, for a template that is of no use.
    PopUpObject* MakeInstance(const PopUpPrefab& prefab);

    void BuildAdvancedRegistry();
    void Register(const std::string& alias, const Template& prefab);
    std::vector<AdvancedPopUp*> OpenAdvancedPopUps() const;
    Routine Recharge(Action callback);
    void SetRecharging(bool recharging);

    std::map<std::string, Instances> PrefabsPool;
    std::map<std::string, int> AmountOfPrefabs;
    AdvancedPopUpDictionary AdvancedPopUps;
};

/// The game's pop-up manager, with the aliases of its advanced pop-ups.
class PopUp : public PopUp_Template {
public:
    static constexpr auto QUEST_ADV_POPUP = "QuestPopUp";
    static constexpr auto SETTINGS_ADV_POPUP = "SettingsPopUp";
    static constexpr auto DAILYGIFT_ADV_POPUP = "DailyGiftPopUp";
    static constexpr auto CURRENCYADS_ADV_POPUP = "CurrencyAdsPopUp";
    static constexpr auto CHEST_ADV_POPUP = "ChestPopUp";
    static constexpr auto ROULETTE_ADV_POPUP = "RoulettePopUp";
    static constexpr auto WIN_ADV_POPUP = "WinPopUp";
    static constexpr auto LOSE_ADV_POPUP = "LosePopUp";
    static constexpr auto QUIT_ADV_POPUP = "QuitPopUp";
    static constexpr auto VIDEO_REWARDED_ADV_POPUP = "VideoRewardedPopUp";
    static constexpr auto LEADERBOARD_POPUP = "LeaderboardPopUp";
    static constexpr auto LOGIN_POPUP = "LoginPopUp";
    static constexpr auto ARCADE_WIN_POPUP = "ArcadeWinPopUp";
    static constexpr auto ARCADE_NO_COINS_POPUP = "ArcadeNoCoinsPopUp";
    static constexpr auto ARCADE_LOSE_POPUP = "ArcadeLosePopUp";
};

}  // namespace zorvan
