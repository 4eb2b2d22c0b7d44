/*
 * Walks through the screens outside the levels, from the first start to the ads and the
 * developer's tools, and halts at each for Stop to check it. A test stores the player that a
 * screen needs, sets out, and then opens one thing after another, closing each before the next.
 * What a tap cannot bring up in good time is opened directly or forced by changing the clock or
 * the loaded data.
 */
#include <nlohmann/json.hpp>

#include "Engine/Scene/Template.h"
#include "Scenarios/Looks/Tour.h"
#include "Screens/Device/Ads/AdViews.h"
#include "ZorvanPlugins/PopUps/GenericPopUp.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Quests/UI/QuestUIManager.h"
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {
namespace {

/// A quest of each kind, under way, ready and collected.
Json QuestsOfEveryKind() {
    // Four kinds in three states make twelve quests, numbered 101 to 112. A quest and its
    // condition are separate entries tied together by the same `_uniqueID`. Ready and collected
    // quests both go to the completed list and differ in `_isCollected`.
    Json quests;
    int id = 100;
    for (const auto& [kind, list] :
         {std::pair{"RUSH", "list_rush"}, {"LEVELS", "list_levels"}, {"TILE", "list_tile"}, {"PLAY", "list_play"}}) {
        for (const auto& [completed, collected] : {std::pair{false, false}, {true, false}, {true, true}}) {
            const Json shared{{"_uniqueID", "OPTIONAL" + std::to_string(++id)}, {"_isCompleted", completed}};
            Json& quest = quests[completed ? "_CompletedQuestList" : "_ActiveQuestList"].emplace_back(shared);
            quest.update({{"_ID", id}, {"_Reward", 1000}, {"_isCollected", collected}});
            Json& condition = quests[list].emplace_back(shared);
            condition.update(
                {{"_Type", kind}, {"_Desc_Key", "<QUEST_" + std::string(kind) + ">"}, {"_Parameter1", 100}});
        }
    }
    return quests;
}

TEST_F(Tour, FirstStart) {
    // No player is stored, so the game meets a new one, and the option brings up the consent
    // pop-up.
    SetOut({"--eu", "yes"});
    WaitForPopUp("GDPR");
    Step(0.5);
    Stop("start-consent");
    Press("acceptBtn");
    Arrive("Menu");
    Step(1.5);
    Stop("menu-new-player");
    Press("showNormalModesButton");
    Stop("menu-easy");
    Press("settingsButton");
    Stop("menu-settings");
    Press("ShareApp");
    Stop("share-text");
}

TEST_F(Tour, MenuAndItsNotices) {
    StorePlayer(18, R"({"_currentLevel": 5, "_currentExp": 240,
        "Stadistics": {"stadistics": [{"time": 42, "moves": 14, "score": 180}]}})");
    SetOut();
    Step(0.5);
    Stop("start-splash");
    Arrive("Menu");
    Step(1.5);
    Stop("menu");
    Press("leagueButton", 1.5);
    Stop("menu-statistics");
    Press("closeBtn");
    Press("ShowQuestUI");
    Stop("quests-empty");
    Press("closeButton");
    PopUp::ShowAdvancedPopUp(PopUp::LEADERBOARD_POPUP);
    Step(1);
    Stop("ranking-empty");
    Press("closeButton");
    // Each preset is paired with the button that closes it, since a pop-up left open would lie
    // over the next stop.
    for (const auto& [preset, way] : {std::pair{"Rate", "closeBtn"}, {"Default", "ButtonOK"}}) {
        PopUp::ShowPopUp(preset, {Nobody, [](PopUpResponse) {}});
        Step(0.5);
        Stop(std::string("notice-") + preset);
        Press(way);
    }
    // A toast is shaped around its text as it opens.
    for (const std::string key : {"BACKTOEXIT", "NOINTERNET", "RANKING_UNAVAILABLE", "SAVE_FAILED"}) {
        Stop("toast-" + key, [&] {
            // This runs again for each language, so the toast of the language before has to go
            // first; on the first run there may be none to tap.
            if (CanTap("MainPanel/Strip")) Press("MainPanel/Strip", 0.3);
            Toast::ShowToast(Localization::Translate("<" + key + ">"));
            Step(0.35);
        });
    }
    Press("MainPanel/Strip");
    Template("PopUpPrefabs/GenericPopUp").Instantiate();
    GenericPopUp::Open("Having fun?", "Come back every day for more!", "Continue", {}, {});
    Step(0.5);
    Stop("notice-generic");
}

TEST_F(Tour, Quests) {
    StorePlayer(1, Json{{"Quests", QuestsOfEveryKind()}}.dump());
    SetOutFromMenu();
    Press("ShowQuestUI");
    Stop("quests-top");
    QuestUIManager::i()->ContentToSpawnIn->rect.SetPosition({0, 960});
    Stop("quests-bottom");
}

TEST_F(Tour, Rewards) {
    StorePlayer(18);
    SetOutFromMenu();
    Press("GiftReadyButton", 2);
    Stop("gift-first");
    Press("collectButton", 0.75);
    Stop("gift-chest");
    ASSERT_TRUE(StepUntil([this] { return CanTap("_reclaimButton"); }));
    Step(0.6);
    Stop("gift-chest-open");
    // The chest's pop-up has to be gone before the jump of 86400 seconds, a day, makes the next
    // gift ready to press.
    ASSERT_TRUE(StepUntil([this] { return Look().popups.empty(); }));
    JumpClock(86400);
    Press("GiftReadyButton", 2);
    Stop("gift-second");
    Press("closeButton");
    Press("moreCoinsButton");
    Stop("offer-coins");
    Press("NormalButton");

    auto& slices = RouletteLootManager::data().tables.front().Loots;
    // The first slice gets a chance of 1 and the others 0, so the prize is the same on each run.
    // The loop must go by reference, as it tells the first slice by its address.
    for (auto& slice : slices) slice.Chances = &slice == &slices.front();
    Press("ShowRouletteUI");
    Stop("wheel");
    Press("_spinButton");
    Stop("wheel-spinning");
    ASSERT_TRUE(StepUntil([this] { return CanTap("RoulettePopUp/NormalButton"); }, 20));
    Step(0.6);
    Stop("wheel-prize");
}

TEST_F(Tour, Map) {
    StorePlayer(18);
    SetOutFromMenu();
    Tap("playButton");
    Arrive("LevelsMenu");
    Step(1);
    Stop("map-1");
    Press("Tile4", 1);
    Stop("map-levels");
    Press("LevelPanel/closeButton");
    for (const char* page : {"map-2", "map-3", "map-4", "map-5"}) {
        Press("GoToNextPage", 1.2);
        Stop(page);
    }
    // The short wait halts the tour while the loading screen still covers the change of scene.
    Press("BackToMenu", 0.15);
    Stop("loading");
}

TEST_F(Tour, Ads) {
    StorePlayer(1);
    SetOutFromMenu();
    // The ad hangs on the kept root only for its stop and is destroyed afterwards, so that it does
    // not cover the next one.
    const auto show = [this](const std::string& stop, double seconds, const std::function<void(SceneObject&)>& build) {
        SceneObject& ad = Scenes::KeptRoot().AddChild("Ad", build);
        Step(seconds);
        Stop(stop);
        ad.Destroy();
    };
    for (const AdTip& tip : AdTips) {
        // The place in the list comes from the address, so `tip` must stay a reference; the first
        // gives 1.
        const std::string number = std::to_string(&tip - AdTips.data() + 1);
        show("ad-banner-" + number, 0, [&](auto& root) {
            BuildBannerAd(root, tip, {-1, 50}, platform::AdPosition::Bottom);
        });
        show("ad-full-" + number, 0.6, [&](auto& root) { BuildInterstitialAd(root, tip, {}); });
    }
    show("ad-video", 2, [](auto& root) { BuildRewardedAd(root, AdTips[0], {}, {}); });
    show("ad-video-watched", 5.7, [](auto& root) { BuildRewardedAd(root, AdTips[1], {}, {}); });
}

TEST_F(Tour, DeveloperTools) {
    StorePlayer(1);
    SetOutFromMenu({"--dev"});
    Press("DebugPanel_Activate");
    Stop("developer-panel");
    Press("GoToAdTestScene");
    Arrive("AdsTestScene");
    Step(0.5);
    Stop("developer-ads");
}

}  // namespace
}  // namespace zorvan
