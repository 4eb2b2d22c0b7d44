/*
 * Fills a panel with one entry per level of a tile, keeps one of them selected and starts that
 * level. Opening stores the tile and its levels, clears the selection and lays out the entries. A
 * click comes back through SelectButtonListener with the entry's index, and Play uses the index
 * that was stored last. That index is shared by Levels_Current, Selectable and the front of
 * Levels_Buttons. The derived panel adds the sound, the enter and exit animations and the shaking
 * play button.
 */
#include "Game/Map/Panel/PopUpPanel_MenuLevel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Text.h"
#include "Game/Map/Panel/LevelPopUpSlate.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {

void PopUpPanel_MenuLevel_Template::OnWake() {
    if (!_instance) _instance = dynamic_cast<PopUpPanel_MenuLevel*>(this);
}

void PopUpPanel_MenuLevel_Template::ActivatePopUp(int TileNumber, std::vector<int> levels, const LevelStates& states,
                                                  UnlockLevelModeEnum mode) {
    TileNumber_Current = TileNumber;
    Levels_Current = std::move(levels);
    Mode = mode;
    // Must come before SpawnLevels, which preselects a level only while the index is negative.
    Selected_Index = -1;
    LevelNumberText->SetText(std::to_string(TileNumber));
    MainPopUpPanel->SetActive(true);
    SpawnLevels(states);
}

void PopUpPanel_MenuLevel_Template::DeactivatePopUp() {
    Deselect_All();
    Deactivate_All();
    MainPopUpPanel->SetActive(false);
}

void PopUpPanel_MenuLevel_Template::SpawnLevels(const LevelStates& states) {
    // The list of buttons only grows: after a tile with 5 levels, one with 3 makes no new entries
    // and leaves the last two hidden.
    while (Levels_Buttons.size() < Levels_Current.size()) {
        Levels_Buttons.emplace_back(ButtonSlatePrefab.Instantiate(*LevelsParent).Get<LevelPopUpSlate>());
    }
    Deactivate_All();
    Selectable.clear();
    for (int index = 0; index < std::ssize(Levels_Current); ++index) {
        const LevelState level = states.ValueOr(Levels_Current[index], LevelState(Levels_Current[index]));
        Levels_Buttons[index]->Object().SetActive(true);
        Levels_Buttons[index]->Initialize(index, {this, &PopUpPanel_MenuLevel_Template::SelectButtonListener}, level);
        // Under NextLevelForced no entry can be picked by hand, so the preselected level stays
        // selected.
        Selectable.push_back(level.State != LevelStateEnum::Locked && Mode != UnlockLevelModeEnum::NextLevelForced);
        // The first unlocked level is taken; after it the index is no longer negative.
        if (level.State == LevelStateEnum::Unlocked && Selected_Index < 0) Selected_Index = index;
    }
    if (Levels_Current.empty()) return;
    if (Selected_Index < 0) Selected_Index = IndexAfterLatestWin();
    Select(Selected_Index);
}

int PopUpPanel_MenuLevel_Template::IndexAfterLatestWin() const {
    const Profile* profile = GameFlow::CurrentProfile();
    if (!profile) return 0;
    const auto* win =
        profile->GetHistory_MostRecentBeated_OnTile(TileNumber_Current, GameFlow::Rules().LevelWonThreshold);
    const auto level = win ? std::ranges::find(Levels_Current, win->Parameters.ID) : Levels_Current.end();
    // Wraps round at the end: in levels 4, 5, 6 a win on 4 gives 1, and a win on 6 gives (2 + 1) %
    // 3 = 0. A win on a level that the list lacks gives 0, as does no win.
    return level == Levels_Current.end() ? 0 : (level - Levels_Current.begin() + 1) % std::ssize(Levels_Current);
}

void PopUpPanel_MenuLevel_Template::SelectButtonListener(int index) {
    if (!Selectable.at(index)) return ClickedALockedButton(index);
    Select(Selected_Index = index);
}

void PopUpPanel_MenuLevel_Template::Select(int index) {
    Deselect_All();
    Levels_Buttons.at(index)->Select();
}

void PopUpPanel_MenuLevel_Template::Deselect_All() {
    for (const auto& entry : Levels_Buttons) entry->Deselect();
}

void PopUpPanel_MenuLevel_Template::Deactivate_All() {
    for (const auto& entry : Levels_Buttons) entry->Object().SetActive(false);
}

void PopUpPanel_MenuLevel_Template::Play() {
    const int count = std::ssize(Levels_Current);
    // A tile without levels leaves the index at -1 and ends here.
    if (Selected_Index < 0 || Selected_Index >= count) return Trace::LogWarning("PopUpPanel: Error al darle al Play!");
    const int id = Levels_Current[Selected_Index], position = Selected_Index + 1;
    if (auto* flow = GameFlow::i()) {
        // The position counts from 1, and the last argument tells whether this is the tile's last
        // level: index 2 of 3 gives position 3 and true.
        return flow->GoToGame_Internal(id, false, position, TileNumber_Current, position == count);
    }
    Trace::LogFormat("PopUpPanel: Estamos en Editor. Vamos al Nivel {0}", id);
    DeactivatePopUp();
}

void PopUpPanel_MenuLevel::ActivatePopUp(int TileNumber, std::vector<int> levels, const LevelStates& states,
                                         UnlockLevelModeEnum mode) {
    PopUpPanel_MenuLevel_Template::ActivatePopUp(TileNumber, std::move(levels), states, mode);
    // It opens over the map as the pop-ups do, and sounds as they do.
    SoundSystem::Play(PopUpOpeningSound);
    myAnimator->StartEnterAnimation();
    // Opening the panel again while it is open would otherwise leave two shake routines running.
    shaker.Stop();
    shaker = Start(Shake());
}

void PopUpPanel_MenuLevel::DeactivatePopUp() {
    StopRoutines();
    // The base class is named so that the callback does not enter this override again and start
    // another exit animation.
    myAnimator->StartExitAnimation({this, [this] { PopUpPanel_MenuLevel_Template::DeactivatePopUp(); }});
}

Routine PopUpPanel_MenuLevel::Shake() {
    PlayButtonAnimator->speed = 2;
    co_await Seconds(2);
    // Has no end of its own; it runs until the routine is stopped on closing or reopening.
    for (;;) {
        PlayButtonAnimator->Play("shake");
        co_await Seconds(Random::Range(3.0f, 5.0f));
    }
}

}  // namespace zorvan
