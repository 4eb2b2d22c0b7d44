/*
 * Ends sessions and moves what they earned into the profile. `FinishSession` is the full route
 * with events, `SessionDispose` merges the results, `SessionDiscard` deletes the stored file, and
 * `StoreSession` writes the history entry; each hands on to the next. Every route through
 * `SessionDiscard` leaves a fresh session in `CurrentSession`, so a caller that still needs the
 * old one must hold its own pointer.
 */
#include "Game/Menu/MenuController.h"
#include "Platform/Device.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {
namespace {

/// The two files of whichever record has this name.
struct FilesNamed : SavedRecord {
    // Carries no data of a record; it exists to borrow the path and delete methods of
    // `SavedRecord` for a given name.
    explicit FilesNamed(std::string name) : name(std::move(name)) {}
    std::string SAVE_FILE() const override { return name; }

    std::string name;
};

}  // namespace

// Drops the old session without storing it. The file on disk is not touched.
void GameFlow_Template::RenewSession() {
    CurrentSession = std::make_shared<LevelSession>(GB_SessionPersists() && !isThisInstanceTest);
}

void GameFlow_Template::FinishSession(bool discardOldSession, std::optional<Vec2> WinButton_Reference_Position) {
    if (CurrentSession && CurrentSession->IsArcade()) return SessionDiscard(false);
    // A level still in progress is replaced here without reaching the history or the profile.
    if (!CurrentSession || CurrentSession->IsInProgress()) RenewSession();
    // A second owner, so the session outlives its replacement by a listener or by the discard
    // below.
    const auto session = CurrentSession;
    session->StampFinishTime();
    if (!session->IsOver()) return;

    // Listeners see the profile before the results are merged. By `OnAfterSessionFinish` the
    // profile is saved and `CurrentSession` is a new one.
    OnBeforeSessionFinish.Raise();
    GEvent_GF_PlayerFinishSession{.session = session.get(),
                                  .CurrentCoins = CurrencyManager::Balance(CurrencyManager::MONEY)}
        .FireEvent(Format("GF: Player Finished Session, and {0} with level ID {1}",
                          session->PlayerWon() ? "won" : "lost", session->Parameters.ID));
    // Skips the merge, yet the session may still be recorded in the history.
    if (discardOldSession) {
        SessionDiscard(true);
    } else {
        SessionDispose(true, false, WinButton_Reference_Position);
    }
    OnAfterSessionFinish.Raise();
}

void GameFlow_Template::SessionDispose(bool noUI, bool fromMenu, std::optional<Vec2> WinButton_Reference_Position) {
    const auto session = CurrentSession;
    if (!session) return Trace::LogError("SessionDispose no encuentra una sesión activa!.\n Abortando...");
    if (session->IsArcade()) return SessionDiscard(false);
    if (!session->FinishedSession) Trace::LogWarning("La sesión no se marcó como terminada.");
    if (fromMenu && !IsMenuScene()) Trace::LogWarning("SessionDispose debe ser llamado desde el Menu");

    // A win is always merged; a loss needs `MergeBenefits`. This comes before the discard, so one
    // save covers both the results and the history entry.
    if (session->PlayerWon() || GB_MergeWhenLoseBehaviour() == MergeWhenLoseGameBehaviourEnum::MergeBenefits) {
        Profile->MergeSessionResults(*session, WinButton_Reference_Position);
    }
    if (fromMenu && IsMenuScene() && !noUI && !MenuController::i()) {
        Trace::LogWarning("No se ha encontrado a MenuController!");
    }
    SessionDiscard(true);
}

// With `Store` false the session vanishes: no history entry and no save of the profile.
void GameFlow_Template::SessionDiscard(bool Store) {
    if (!isThisInstanceTest) DeleteSavedFile(LevelSession::FileName);
    if (!Store) return RenewSession();
    StoreSession();
    SaveProfile();
}

void GameFlow_Template::StoreSession() {
    if (!CurrentSession) return;
    const LevelSession& session = *CurrentSession;
    // A session that was never started and an arcade run are no progress, so they leave no entry.
    const bool isProgress = !session.NewSession && !session.IsArcade();
    if (isProgress && (session.FinishedSession || GB_SaveAbortedLevelsOnHistory())) {
        Profile->LevelHistory.emplace_back(session);
    }
    RenewSession();
}

// The session goes on in memory; clearing `Saveable` keeps a later save from writing the file
// again.
void GameFlow_Template::ForgetStoredSession() {
    if (!isThisInstanceTest) DeleteSavedFile(LevelSession::FileName);
    if (CurrentSession) CurrentSession->Saveable = false;
}

// Points into the vector, so it must not be kept across a change to the history.
LevelProfile* GameFlow_Template::GetLastLevelHistory() {
    return Profile && !Profile->LevelHistory.empty() ? &Profile->LevelHistory.back() : nullptr;
}

// Does nothing on an empty history, and leaves saving to the caller.
void GameFlow_Template::RemoveLastLevelHistory() {
    if (GetLastLevelHistory()) Profile->LevelHistory.pop_back();
}

bool GameFlow_Template::DeleteSavedFile(const std::string& SAVE_FILE) {
    const FilesNamed files(SAVE_FILE);
    // Asked before the deletion. A twin left without its main file counts here, though
    // `CheckIfSavedFile` would answer false.
    const bool existed = CheckIfSavedFile(SAVE_FILE) || platform::device.files->Exists(files.TwinPath());
    files.DeleteFiles();
    return existed;
}

bool GameFlow_Template::CheckIfSavedFile(const std::string& SAVE_FILE) {
    return platform::device.files->Exists(FilesNamed(SAVE_FILE).MainPath());
}

}  // namespace zorvan
