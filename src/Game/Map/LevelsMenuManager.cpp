/*
 * Takes the level map from waking to the tap on a tile. OnWake builds the tile states and OnStart
 * hands them out in numbered steps, so tiles, quest slates and the camera must have subscribed by
 * then. Later taps are checked against the same states and end in the level panel or in
 * TileLockedClicked. Leaving the map goes through GameFlow, whose back button is heard only while
 * this object is enabled.
 */
#include "Game/Map/LevelsMenuManager.h"

#include "Game/Map/Panel/PopUpPanel_MenuLevel.h"
#include "Game/Map/TileButtonSlate.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {

void LevelsMenuManager_Template::OnWake() {
    if (!_instance) _instance = dynamic_cast<LevelsMenuManager*>(this);
    if (auto* flow = GameFlow::i()) flow->FireOnMenuLevelsSceneLoaded();
    const Profile* profile = GameFlow::CurrentProfile();
    // Without a profile or with quests off the count stays 0. It is set before the states are
    // built, so an override of GenerateLevelsDictionary can already read it.
    if (profile && UseQuestSystem()) currentStars = profile->GetHistory_DistinctLevelsCompleted(threshold());
    GenerateLevelsDictionary();
}

void LevelsMenuManager_Template::OnStart() {
    OnStartLevelsMenu_1_Orientation.Raise();
    OnStartLevelsMenu_2_TilesStart.Raise(TileState_Dictionary);
    OnStartLevelsMenu_3_Quests.Raise(CurrentLevelsQuest(), currentStars);
    OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Raise();
    OnStartLevelsMenu_5_InitialPage.Raise();
}

void LevelsMenuManager_Template::OnEnable() {
    if (!GameFlow::i()) return;
    GameFlow::i()->OnAndroidBackButtonPress.Add(this, [this](bool popUpIsOpen) {
        // With a pop-up open the button does not leave the map.
        if (!popUpIsOpen) BackToMenu();
    });
}

void LevelsMenuManager_Template::OnDisable() {
    if (!GameFlow::isInstaceNull() && GameFlow::i()) GameFlow::i()->OnAndroidBackButtonPress.RemoveAll(this);
}

void LevelsMenuManager_Template::RegisterThisTile(int index, TileButtonSlate* slate) {
    TileButtonSlate_Dictionary.try_emplace(index, slate);
}

void LevelsMenuManager_Template::TileClickedListener(int Tile, const std::vector<int>& Levels) {
    const auto entry = TileState_Dictionary.find(Tile);
    // A tile without a state or without levels is handled like a locked one.
    if (entry == TileState_Dictionary.end() || Levels.empty()) return TileLockedClicked(Tile);
    const TileState& tile = entry->second;
    // When the next level is forced, a beaten tile cannot be played again, while an open one still
    // can.
    const bool noReplay =
        tile.State == TileStateEnum::Beated && UnlockLevelMode() == UnlockLevelModeEnum::NextLevelForced;
    if (tile.State == TileStateEnum::Locked || noReplay) return TileLockedClicked(Tile);
    Handle(PopUpPanel_MenuLevel::i())->ActivatePopUp(Tile, Levels, tile.LevelsState_Dictionary, UnlockLevelMode());
}

void LevelsMenuManager::BackToMenu() {
    if (auto* flow = GameFlow::i()) flow->ChangeScene(GameFlow::menuSceneName, flow->MenuLevelsToMenu_LoadingScreen());
}

void LevelsMenuManager::LoadQuestUIScene() {
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
}

}  // namespace zorvan
