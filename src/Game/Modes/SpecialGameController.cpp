/*
 * Carries a budgeted level through its introduction, its loss and what the player chooses after
 * it. Lose notes rank and experience and opens the offer with two ways on. ContinueNextLevel
 * completes the history entry and moves on, while RetryLevel takes the loss back and renews the
 * budget.
 */
#include "Game/Modes/SpecialGameController.h"

#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {

void SpecialGameController::Introduce() {
    if (!(*Flow().Profile.*kind_.tutorialIsDue)) return BeginPlay();
    // The flag is cleared only when the tutorial calls back, not when it opens.
    const auto seen = [this] {
        *Flow().Profile.*kind_.tutorialIsDue = false;
        BeginPlay();
    };
    RunTutorial(kind_.tutorial, {this, seen});
}

void SpecialGameController::BeginPlay() {
    ShowStartLabels({{kind_.labelKey, 80, 1}, {"<READY>", 90, 1.05f}});
}

void SpecialGameController::LevelFinished() {
    _tempSession = currentSession();
    // Lose must come before the base finishes the level, as it saves the standing to restore and
    // sets the score of the loss.
    if (!_tempSession->PlayerWon()) Lose();
    GameController::LevelFinished();
}

void SpecialGameController::Lose() {
    if (auto* analytics = Analytics::i()) {
        analytics->FireLoseGameAnalytics(kind_.analyticsOrigin, _tempSession->Parameters.ID);
    }
    rankBeforeLoss_ = Flow().Profile->CurrentRank;
    expBeforeLoss_ = Flow().Profile->CurrentExp();
    // The loss is a negative score: a LOSE_EXP of 20 gives -20.
    _tempSession->Score = SaturatingSubtract(0, RemoteConfigManager::GamePlaySettings().LOSE_EXP);
    OfferSecondTry(PopUp::LOSE_ADV_POPUP, {this, &SpecialGameController::ContinueNextLevel},
                   {this, &SpecialGameController::RetryLevel});
}

void SpecialGameController::ContinueNextLevel() {
    if (LevelProfile* loss = Flow().GetLastLevelHistory()) {
        loss->Beated = 1;
        // If the device clock was set back during the level, the end is still not earlier than the
        // start.
        loss->LevelFinished = std::max(Moment::Now(), loss->LevelStarted);
        Flow().Profile->Save();
    }
    Post_LevelFinished();
}

void SpecialGameController::RetryLevel() {
    // The history entry of the loss goes first, then session, rank and experience return to what
    // they were. The score is read from the balance again, in place of the negative one that Lose
    // wrote.
    Flow().RemoveLastLevelHistory();
    RestoreSession();
    Flow().Profile->CurrentRank = rankBeforeLoss_;
    Flow().Profile->SetCurrentExp(expBeforeLoss_);
    _tempSession->Score = CurrencyManager::Balance(CurrencyManager::LEVEL_EXP);
    ResumePlay();
    RenewBudget();
}

}  // namespace zorvan
