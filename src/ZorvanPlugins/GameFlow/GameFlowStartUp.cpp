/*
 * Loads the stored session and then the profile, and leaves the splash for the stored level, the
 * next level or the menu. Initialize fills CurrentSession before Profile because CheckVersion,
 * which LoadProfile may call, saves both. FinishSplash reads both records as well, so Initialize
 * has to run in the splash scene before StartGame is called. In another scene, Initialize only
 * sets the behaviour and loads the loading scene.
 */
#include "Engine/Assets/Assets.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/Canvas_Template.h"

namespace zorvan {

void GameFlow_Template::Initialize(std::shared_ptr<GameBehaviour> myBehaviour, const Action& callback) {
    if (!myBehaviour) myBehaviour = Assets::Load<GameBehaviour>(GameBehaviour_ResourcesLocation);
    if (myBehaviour) gameBehaviour = std::move(myBehaviour);
    Scenes::Load(loadingSceneName, SceneMode::Additive);
    if (!IsSplashScene()) return;

    Scenes::OnActiveSceneChanged.Add(this, [this] { unicoCallback.RunOnce(); });
    LoadSession();
    LoadProfile();
    CheckDiscrepancy();
    if (Canvas_Template* splash = Canvas_Template::i()) splash->StartSplashAnimation();
    if (Profile->NewProfile) FirstInit();
    callback();
}

void GameFlow_Template::LoadSession() {
    RenewSession();
    // Load may hand back another record, so the flag of the fresh session is kept here and carried
    // over to it.
    const bool saveable = CurrentSession->Saveable;
    if (!ForceNewSession()) CurrentSession = CurrentSession->Load();
    CurrentSession->Saveable = saveable;
    if (CurrentSession->IsInProgress() && !CurrentSession->CanBeResumed()) {
        Trace::LogWarning("GF: The stored session cannot be resumed");
        SessionDiscard(false);
    }
    // Asked again because the discard above closes the session, and a closed session must not set
    // the mode.
    if (CurrentSession->IsInProgress()) {
        GameMode = CurrentSession->IsArcade() ? zorvan::GameMode::ARCADE : CurrentSession->Parameters.GameMode;
    }
    if (!CurrentSession->FirstSave) CurrentSession->Save();
}

void GameFlow_Template::LoadProfile() {
    const auto fresh = std::make_shared<zorvan::Profile>(VersionCode());
    if (const CurrencyManager* currency = CurrencyManager::i())
        fresh->Currency = currency->GetInitalCurrency_Dictionary();
    fresh->UpdateBD = ForceNewProfile();
    Profile = ForceNewProfile() ? fresh : fresh->Load();
    // The pointers differ only when Load returned another record; the fresh profile keeps the
    // Saveable it was built with.
    if (Profile != fresh) Profile->Saveable = true;
    if (VersionCode() != -1 && VersionCode() != Profile->VersionCode) CheckVersion();
    Profile->InitializeArcadeSettings();
    if (!Profile->FirstSave) Profile->Save();
}

void GameFlow_Template::CheckVersion() {
    Profile->UpdateBD = true;
    // No version is older than -1, whatever the file says.
    int& version = Profile->VersionCode = std::max(Profile->VersionCode, -1);
    // The counter is the profile's own field, so it still holds the previous version while
    // AdaptGame runs. From 3 to 5 the steps are AdaptGame(4) and AdaptGame(5), and the profile
    // ends at 5. A profile that is already ahead gets no step and keeps its number.
    for (; version < VersionCode(); ++version) AdaptGame(version + 1);
    Profile->Save();
    CurrentSession->Save();
}

Routine GameFlow_Template::_StartGame() {
    co_await Until([] { return !Canvas_Template::i() || Canvas_Template::AnimationFinished; });
    co_await Seconds(WaitAfterAnimation());
    FinishSplash();
}

void GameFlow_Template::FinishSplash() {
    if (Profile->NewProfile) {
        GEvent_GF_NewUser{.lang = Localization::LanguageShortCodes(Localization::SelectedLanguage()).front()}.FireEvent(
            "GE: New User Registered");
    }
    // A session in progress goes before the menu and before the next level, so neither the splash
    // event nor GoToGame runs for it.
    if (CurrentSession && CurrentSession->IsInProgress()) return ResumeStoredSession();
    GEvent_GF_AfterSplash{}.FireEvent("GameFlow: Finished Splash");
    if (GB_AvoidMenuScene()) return GoToGame(NextLevel);
    ChangeScene(menuSceneName, SplashToMenu_LoadingScreen());
}

void GameFlow_Template::ResumeStoredSession() {
    LevelSession& session = *CurrentSession;
    if (session.IsArcade()) {
        // Its clock is not saved, so the level begins again.
        session.StartArcadeSession(std::max(session.Parameters.ID, 1), std::max(session.Score, 0),
                                   session.Parameters.Category, false);
        session.Save();
    } else {
        session.RestorePictures();
    }
    ChangeScene(session.Parameters.SceneName, SplashToGame_LoadingScreen());
}

}  // namespace zorvan
