/*
 * Connects the screen around the cards to the level being played. Each deal refreshes the panel
 * and the hint count, paints the background and hooks up the ways out. The home button and
 * Android's back button both lead to `BackToMenu`, which pauses the level and opens the quit
 * pop-up; `Leave` or `Stay` then settles it. The quest light in the base class follows a flag in
 * the profile.
 */
#include "Game/Hud/InGameUIController.h"

#include "Engine/UI/Image.h"
#include "Game/Controllers/GameController.h"
#include "Game/Hud/HintButton.h"
#include "Game/Hud/TopPanelUI.h"
#include "Game/Results/QuitPopUp.h"
#include "Game/Tutorial/Tutorial.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Quests/QuestManager.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void InGameUIController_Template::OnEnable() {
    if (auto* quests = QuestManager::i()) {
        quests->OnQuestCompleted.Add({this, &InGameUIController_Template::QuestCompleted_Listener});
    }
    CheckQuestLight();
}

void InGameUIController_Template::OnDisable() {
    if (auto* quests = QuestManager::i()) {
        // Names the same object and method as `OnEnable` did, so just this subscription is taken
        // out.
        quests->OnQuestCompleted.Remove({this, &InGameUIController_Template::QuestCompleted_Listener});
    }
}

void InGameUIController_Template::CheckQuestLight() {
    const Profile* profile = GameFlow::CurrentProfile();
    // Once the level has finished, the light stays as it is.
    if (!profile || (GameController::i() && GameController::i()->isLevelFinished)) return;
    profile->QuestLightActive ? ActivateQuestLight() : DeactivateQuestLight();
}

void InGameUIController_Template::ShowQuestPopUp() {
    CheckQuestLight();
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
    // Opening the quests counts as having seen them: the flag is cleared, and the check below puts
    // the light out at once.
    if (Profile* profile = GameFlow::CurrentProfile()) profile->QuestLightActive = false;
    CheckQuestLight();
}

void InGameUIController::OnWake() {
    SetInstance(this);
    GEvent_InitLevel::RegisterListener(this, &InGameUIController::Initialize);
    GEvent_ActiveButton::RegisterListener(this, &InGameUIController::OnActiveButtons);
}

// The base class drops its quest subscription itself; the rest goes through `StopListening`, which
// `Leave` may already have called.
void InGameUIController::OnDisable() {
    InGameUIController_Template::OnDisable();
    StopListening();
}

void InGameUIController::StopListening() {
    GEvent_InitLevel::UnregisterAll(this);
    GEvent_ActiveButton::UnregisterAll(this);
    // The flow may already be gone when the scene is torn down, so it is checked first.
    if (!GameFlow::isInstaceNull()) GameFlow::i()->OnAndroidBackButtonPress.RemoveAll(this);
}

void InGameUIController::Initialize(GEvent_InitLevel& deal) {
    if (topPanelUI) topPanelUI->Initialize();
    if (hintBtn) hintBtn->UpdateHintAmount();
    PaintBackground(deal.category);
    // `AddUnique` matters because a scene can be dealt more than once; with plain adding, one
    // press would call `BackToMenu` several times.
    if (homeBtn) homeBtn->OnClick.AddUnique({this, &InGameUIController::BackToMenu});
    if (GameFlow* flow = GameFlow::i()) {
        flow->OnAndroidBackButtonPress.AddUnique({this, &InGameUIController::AndroidBackButtonPressed});
    }
}

void InGameUIController::PaintBackground(Categories category) {
    if (!background || !Memory::i()) return;
    const CategorySettings* look = Memory::i()->GetCategorySettings(category);
    auto* gradient = background->Object().Get<UIGradient>();
    // Without settings for the category, or without a gradient on the object, the background gets
    // one flat colour.
    if (!look || !gradient) return background->SetColor(Memory::i()->GetBackgroundColor(category));
    gradient->m_color1 = look->backgroundColor;
    gradient->m_color2 = look->backgroundBottomColor;
    // The colours were written straight into the gradient, so the image has to be told to redraw.
    background->Invalidate();
}

void InGameUIController::OnActiveButtons(GEvent_ActiveButton& buttons) {
    if (homeBtn) homeBtn->SetInteractable(buttons.active);
}

void InGameUIController::AndroidBackButtonPressed(bool popUpOpen) {
    // While a pop-up is open, the press is not taken as a wish to leave.
    if (!popUpOpen) BackToMenu();
}

void InGameUIController::BackToMenu() {
    if (!GameController::i() || GameController::IsResultDecided()) return;
    // All refusals come before the pause below; returning after it would leave the level paused
    // with no pop-up to end that.
    if (PopUp::IsAdvancedPopUpActive() || Tutorial::IsAnyTutorialActive()) return;
    GameController::i()->SetGamePaused(true);
    // Both answers are set before the pop-up opens, so neither button can find an old handler or
    // none.
    QuitPopUp::OnQuit = {this, &InGameUIController::Leave};
    QuitPopUp::OnClose = {this, &InGameUIController::Stay};
    PopUp::ShowAdvancedPopUp(PopUp::QUIT_ADV_POPUP);
}

void InGameUIController::Leave() {
    GameController::i()->PlayerBackToMenu();
    // Further deals, button changes and back presses no longer concern a screen that is being
    // left.
    StopListening();
}

void InGameUIController::Stay() {
    AdManager::Banner_Show();
    // Ends the pause that `BackToMenu` began; without it the level would stay paused after the
    // pop-up closes.
    GameController::i()->SetGamePaused(false);
}

}  // namespace zorvan
