/*
 * Handles the end of a level for any mode, and the checks that come before its start.
 * `LevelFinished` reads the outcome from the session, remembers the level's place, closes the
 * session as the rules ask and has a route stored. `Post_LevelFinished` runs that route, so it
 * must come later, unless the rules make it follow at once. `PlayerBackToMenu` leaves without that
 * route. `LaunchCheckList` goes through the start-up checks one at a time, each calling it back
 * with its answer.
 */
#include "Game/Controllers/GameController_Template.h"

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

std::shared_ptr<LevelSession> LevelController::currentSession() {
    GameFlow* flow = GameFlow::i();
    if (!flow) return nullptr;
    // Asking can therefore create a session: the flow loads one when none is there, as after the
    // last was closed.
    if (!flow->CurrentSession) {
        Trace::LogWarning("No se encontró una sesión activa, Generando una nueva");
        flow->LoadSession();
    }
    return flow->CurrentSession;
}

// The local pointer ends with the call, so the reference lives only as long as the flow keeps this
// session. Do not hold it across a call that finishes or discards the session.
LevelSession& LevelController::Session() {
    const auto session = currentSession();
    if (!session) ThrowEmptyHandle();
    return *session;
}

void LevelController::OnWake() {
    GameFlow::TestLevel = {this, [this](int& level) { level = Test_Level; }};
    Localization::TestLanguage = {this, [this](Language& language) { language = Test_Language; }};
    // Marks the session as taken into use by this scene. `LevelFinished` treats one that still has
    // the mark as foreign to the level.
    if (const auto session = currentSession()) session->NewSession = false;
}

void LevelController::OnStart() {
    // -1 stands for no tile to unlock; `RememberLevel` sets a real one when a tile's last level
    // ends.
    if (Profile* profile = GameFlow::CurrentProfile()) profile->UnlockTileAnimation = -1;
}

void LevelController::LevelFinished() {
    // With `AutoLevelFinished` a stored action has already been run, so a second call is turned
    // away. Without that rule a repeated call goes through and replaces the action.
    if (AfterLevel_Callback && AutoLevelFinished()) {
        return Trace::LogWarning(
            "GC: LevelFinished ha sido llamado dos veces! Hay que llamar a Post_LevelFinished despues!");
    }
    isLevelFinished = true;
    const bool won = Session().PlayerWon();
    Session().FinishedSession = true;
    LastIDLevel = Session().Parameters.ID;

    const bool discarded = Session().NewSession;
    if (discarded) {
        Trace::LogError("GC: La session está sin estrenar!\nFue generada durante esta Escena por un agente externo!");
        Flow().SessionDiscard(false);
    }
    // Comes before the closing below, because the routes need the level's place when its session
    // may be gone.
    RememberLevel(Session());
    if (won) {
        // A session that was discarded above must not be finished as well.
        if (!discarded) Flow().FinishSession(false);
        RouteWin();
    } else {
        if (!discarded) CloseLostSession();
        RouteLoss();
    }
}

void LevelController::RememberLevel(const LevelSession& session) {
    if (session.LastLevelOnTile) {
        const auto place = DBReader::GetRelativeLevelAndTile(session.Parameters.ID);
        // The next tile is unlocked only if there is one. With a highest tile of 5, ending tile 2
        // gives 3, while ending tile 5 gives -1, as does a level that the database cannot place.
        Flow().Profile->UnlockTileAnimation = place && place->tile < DBReader::GetMaxTile() ? place->tile + 1 : -1;
    }
    temporal_myLevelID = session.Parameters.ID;
    temporal_LastLevelOnTile = session.LastLevelOnTile;
    temporal_Level = session.Level();
    temporal_tile = session.Tile();
}

// Only these two merge modes act here; under any other the session stays as it is.
void LevelController::CloseLostSession() {
    using enum MergeWhenLoseGameBehaviourEnum;
    // When the next scene follows at once, the way there closes the session.
    if (LoseMergeMode() == MergeBenefits && !AutoLevelFinished()) Flow().FinishSession(false);
    if (LoseMergeMode() == DiscardSessionBenefits) Flow().SessionDiscard(true);
}

void LevelController::Post_LevelFinished() {
    // The action is not cleared after running, which is what lets a later call leave again.
    if (AfterLevel_Callback) return AfterLevel_Callback();
    Trace::LogWarning(
        "GC: Post_LevelFinished ha sido llamado antes de que LevelFinished sea llamado... debes llamar a "
        "LevelFinished antes!");
}

void LevelController::PlayerBackToMenu() {
    const GameBehaviour& rules = GameFlow::Rules();
    // Discarding needs both a rule that closes the session on leaving and the discarding merge
    // mode. If the session persists and the back button does not discard, it is kept whatever the
    // merge mode.
    const bool closesSession = !rules.SessionPersists || rules.BackFromGameDiscardsSession;
    if (closesSession && LoseMergeMode() == MergeWhenLoseGameBehaviourEnum::DiscardSessionBenefits) {
        Flow().SessionDiscard(true);
    }
    const bool mapIsGone = Flow().Profile->GameBeated() &&
                           rules.EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0 && rules.EndGame_RemoveMapButton;
    // The main menu is the target when there is no levels map, when the back button skips it, or
    // when a beaten game has removed its button.
    if (!UseLevelsMenu() || BackButtonTakesToMenu() || mapIsGone) return Flow().BackToMenu(false);
    Flow().BackToLevelsMenu(false);
}

// Only an item that has been checked and did happen stands in the way. A name that is not in the
// list, or whose turn has not come, blocks nothing.
bool LevelController::GCCheckListItem::PassCheckOthers(const std::vector<GCCheckListItem>& list) const {
    return std::ranges::none_of(AvoidOtherChecks, [&list](const std::string& name) {
        const auto other = std::ranges::find(list, name, &GCCheckListItem::Name);
        return other != list.end() && other->Checked && other->Happened;
    });
}

// With two items, the call with -1 records nothing and runs item 0; its answer runs item 1, and
// the answer of that makes the next ID 2, which is not listed, so `GameStart` follows.
void LevelController::LaunchCheckList(bool happened, int id) {
    const auto isListed = [this](int index) { return index >= 0 && index < std::ssize(InitializeCheckList); };
    if (isListed(id)) {
        InitializeCheckList[id].Checked = true;
        InitializeCheckList[id].Happened = happened;
    }
    GCCheckParameters parameters{.LevelID = Session().Parameters.ID,
                                 .ID = SaturatingAdd(id, 1),
                                 .CheckList = &InitializeCheckList,
                                 .IsGameSceneStarted = Session().IsGameSceneStarted};
    if (!isListed(parameters.ID)) return GameStart(parameters);

    const GCCheckListItem& item = InitializeCheckList[parameters.ID];
    // A skipped item is recorded as checked but not happened, so it does not block later items in
    // turn.
    if (!item.PassCheckOthers(InitializeCheckList)) return LaunchCheckList(false, parameters.ID);
    // The list goes on only through this callback. A checker that never calls it keeps `GameStart`
    // from coming.
    parameters.Callback = {this, &LevelController::LaunchCheckList};
    if (item.Delay <= 0) return item.Checker(parameters);
    // Checker and parameters are captured by value, since the local parameters are gone when the
    // delay is over.
    After(item.Delay, [checker = item.Checker, parameters] { checker(parameters); });
}

}  // namespace zorvan
