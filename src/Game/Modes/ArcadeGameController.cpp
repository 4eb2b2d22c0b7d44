/*
 * Runs one arcade level from start labels to result. The labels are followed by a look at the open
 * cards, and only when that ends does the clock start. From then on each clock tick spends time
 * and asks whether the level is over, while a miss costs extra time. A decided result closes the
 * checks, and LevelFinished keeps the session for the pop-ups that follow.
 */
#include "Game/Modes/ArcadeGameController.h"

#include "Engine/Core/Time.h"
#include "Game/Cards/Card.h"
#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/Analytics/Analytics.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"

namespace zorvan {
namespace {

/// The clock has run out, and with it the run, unless the player pays to go on.
constexpr auto TimeUpSound = "time_up";

}  // namespace

int ArcadeGameController::Level() {
    return Session().Parameters.ID;
}

bool ArcadeGameController::IsInterstitialLevel() {
    return Level() == RemoteConfigManager::AdsSettings().ARCADE_INTERSTITIAL_LEVEL;
}

void ArcadeGameController::InitializeGame() {
    moves = 0;
    InitializeScore();
    FireEventInitGame();
    InitializeTimer();
    SetGamePaused(false);
    // The exchange clears the flag as it reads it, so the tutorial runs once and the next level
    // goes straight to the count.
    if (std::exchange(Flow().ShowArcadePopUp, false)) {
        RunTutorial(ArcadeTutorial, {this, &ArcadeGameController::CountIn});
    } else {
        CountIn();
    }
    if (auto* analytics = Analytics::i()) analytics->FireArcadeGameAnalytics(Level());
    // Asking for the ad now gives it the length of the level to load before the win pop-up closes.
    if (IsInterstitialLevel()) AdManager::Interstitial_LoadAd(false);
}

void ArcadeGameController::InitializeScore() {
    if (auto* currency = CurrencyManager::i()) currency->UpdateUIInstant(CurrencyManager::ARCADE_SCORE);
}

void ArcadeGameController::InitializeTimer() {
    // Each level is shorter than the last, down to a floor. With settings of 60 and 2, level 10
    // gets 40 seconds, and level 30 gets 6.9 instead of 0.
    const Arcade_RCSettings& arcade = RemoteConfigManager::ArcadeSettings();
    timer.Refill(std::max(ShortestLevel, arcade.INITIAL_TIME - arcade.LEVEL_LOSE_TIME * Level()));
}

void ArcadeGameController::CountIn() {
    ShowStartLabels({{"3", 200, 1}, {"2", 200, 1.05f}, {"1", 200, 1.1f}});
}

void ArcadeGameController::OnStartLabelsEnd() {
    RevealCards();
    const Handle<TimeSystem> time = TimeSystem::i();
    timerID = time->StartTimerWithID(PreviewSeconds, Handle(this), {this, &ArcadeGameController::EndPreview});
}

void ArcadeGameController::EndPreview() {
    // With the result already decided, the clock must not start.
    if (IsResultDecided()) return;
    ConcealCards();
    StartClock();
}

void ArcadeGameController::TimeCounterListener(Moment) {
    if (PopUp::IsAdvancedPopUpActive()) return;
    // The frame's own duration is spent, not the moment passed in, so frames skipped under a
    // pop-up cost nothing.
    timer.Spend(Time::Delta());
    CheckLevelFinished();
}

void ArcadeGameController::OnPair(Card& first, Card&) {
    CorrectCards(*first.Data());
    After(0.2f, [] { SoundSystem::Play("correct_cards"); });
    AddScoreToPlayer();
}

void ArcadeGameController::OnMiss(Card& first, Card& second) {
    timer.Spend(RemoteConfigManager::ArcadeSettings().FAIL_LOSE_TIME);
    GameController::OnMiss(first, second);
}

void ArcadeGameController::AddScoreToPlayer() {
    AddToScore(RemoteConfigManager::ArcadeSettings().CARD_AMOUNT);
}

void ArcadeGameController::AddToScore(int points) {
    if (auto* currency = CurrencyManager::i()) {
        currency->AddCurrency_UpdateUIAnimate(CurrencyManager::ARCADE_SCORE, points);
    }
}

void ArcadeGameController::CheckLevelFinished() {
    // Once the result is decided this returns at once, so a level finishes only once. Past this
    // line, pairs on the board mean that the clock is over, and an empty board wins even if the
    // clock ran out in the same frame.
    if (IsResultDecided() || (PairsLeft() > 0 && !timer.IsOver())) return;
    if (PairsLeft() > 0) {
        SoundSystem::Play(TimeUpSound);
        RunOut();
    } else {
        DecideResult();
    }
    LevelFinished();
}

void ArcadeGameController::LevelFinished() {
    _tempSession = currentSession();
    After(0.5f, [this] { _tempSession->PlayerWon() ? ShowPopUpWin() : ShowPopUpLose(); });
}

void ArcadeGameController::OnDisable() {
    ModeController::OnDisable();
    // A preview timer still running would otherwise call EndPreview on a disabled controller.
    if (auto* time = TimeSystem::i()) time->StopTimerWithID(timerID);
}

}  // namespace zorvan
