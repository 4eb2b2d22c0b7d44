/*
 * Gives the rest of the game its access to the single app flow, and ties that flow to the engine's
 * wake, frame, pause, focus and destroy calls. Static getters go through `i()`, which can build a
 * stand-alone testing flow when start-up has finished without one, and which returns null in other
 * cases where there is no flow. The profile is saved here on losing focus, on quitting and after a
 * change, and a failed save is told to the player.
 */
#include "Engine/Input/Input.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/Toasts/Toast.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Voltrim/ZorvanController.h"

namespace zorvan {
namespace {

/// Ten levels won over the last half hour, and a replay.
std::vector<LevelProfile> TestingHistory() {
    std::vector<LevelProfile> history;
    // Each win lasts one minute, counted from its start.
    const auto add = [&history](int level, int minutesAgo) {
        LevelProfile& entry = history.emplace_back(LevelProfile::Won(level));
        entry.LevelStarted = Moment::Now() - Duration::FromMinutes(minutesAgo);
        entry.LevelFinished = entry.LevelStarted + Duration::FromMinutes(1);
    };
    // Level 1 starts 33 - 3 = 30 minutes ago and level 10 starts 33 - 30 = 3 minutes ago, so the
    // history runs from oldest to newest.
    for (int level = 1; level <= 10; ++level) add(level, 33 - 3 * level);
    // Makes the most recent win, 7, differ from the highest one, 10, which is the distinction that
    // `NextLevelBehaviourEnum` draws.
    add(7, 0);
    return history;
}

}  // namespace

// Callers must expect null: while the application quits, and before `ZorvanFinished` if no flow
// exists yet.
GameFlow* GameFlow_Template::i() {
    if (ApplicationIsQuitting) return nullptr;
    if (!HasInstance::i() && ZorvanController::ZorvanFinished) BuildTestingFlow();
    return _instance.Get();
}

// Looks at the slot directly, so unlike `i()` it never builds a testing flow.
bool GameFlow_Template::isInstaceNull() {
    return !_instance;
}

// The pointer is not an owner. `ModifyProfile` replaces the object, so fetch it again instead of
// keeping it.
Profile* GameFlow_Template::CurrentProfile() {
    return i() ? i()->Profile.get() : nullptr;
}

// Without a flow these are the struct's plain defaults, in which sessions persist, unlike the
// settings a flow holds before its asset arrives.
const GameBehaviour& GameFlow_Template::Rules() {
    static const GameBehaviour defaults;
    return i() ? *i()->gameBehaviour : defaults;
}

GameMode GameFlow_Template::CurrentMode() {
    return i() ? i()->GameMode : zorvan::GameMode::NORMAL;
}

void GameFlow_Template::BuildTestingFlow() {
    // Set before anything else, because `RenewSession` and `SessionDiscard` read it to keep a test
    // away from the stored session.
    isThisInstanceTest = true;
    GameFlow_Template& flow = SceneObject::Create("_TESTING_GAMEFLOW").Add<GameFlow>();
    flow.Profile = std::make_shared<zorvan::Profile>("TESTING PROFILE", PlayerConfig(), TestingHistory(), -1);
    flow.Profile->NewProfile = flow.Profile->Saveable = false;
    *flow.gameBehaviour = {.LevelWonThreshold = 0.5f, .LoseGameBehaviour = LoseGameBehaviourEnum::RestartLevel};
    flow.ThisInstanceIsTest();
}

void GameFlow_Template::OnWake() {
    ClaimPersistent(static_cast<GameFlow&>(*this));
    SavedRecord::OnSaveFailed.Add(this, &GameFlow_Template::OnSaveFailed);
}

// The flag is set on the first failure, so repeated failures lead to one message per flow.
void GameFlow_Template::OnSaveFailed() {
    if (!std::exchange(saveFailureTold_, true)) Start(TellSaveFailed());
}

// A save may fail before the toasts or the translations are ready, so the message waits for both.
Routine GameFlow_Template::TellSaveFailed() {
    auto canShow = Until([] { return Toast::initializated && Localization::Initilized; });
    co_await canShow;
    Toast::ShowToast(Localization::Translate(SaveFailedText));
}

void GameFlow_Template::OnDestroy() {
    // By now the slot reads empty, unless this is a duplicate and the real one lives on.
    if (!_instance || _instance.Get() == this) ApplicationIsQuitting = true;
}

void GameFlow_Template::OnFrame() {
    if (Input::BackPressed() && !NoAndroidBack) OnAndroidBackButtonPress.Raise(PopUp::IsAnyPopUpActive());
}

void GameFlow_Template::OnPause(bool paused) {
    // Uses up the flag on the next call, whether that is a pause or a resume, and reports nothing
    // for it.
    if (std::exchange(IgnoreFirstPause, false)) return;
    GEvent_GF_AppPause{.pause = paused}.FireEvent(paused ? "GF: App Pause: True" : "GF: App Pause: False");
}

void GameFlow_Template::OnFocus(bool focused) {
    // An app in the background may be killed without another word.
    if (!focused && Profile) Profile->Save();
}

// When sessions do not persist, the discard files the session and saves the profile itself, hence
// the early return.
void GameFlow_Template::SaveAndQuit() {
    if (!Profile) return;
    if (!GB_SessionPersists()) return SessionDiscard(true);
    if (CurrentSession) CurrentSession->Save();
    Profile->Save();
}

// Stores a copy, so later changes to the caller's object do not reach the current profile.
void GameFlow_Template::ModifyProfile(const zorvan::Profile& modifiedProfile) {
    Profile = std::make_shared<zorvan::Profile>(modifiedProfile.Copy());
    SaveProfile();
}

// Needs a profile. Listeners are told after the save has been attempted.
void GameFlow_Template::SaveProfile() {
    Profile->Save();
    OnProfileChanged.Raise(*Profile);
}

}  // namespace zorvan
