// How a level starts and is timed.

#include "Game/Controllers/GameController.h"

#include "ZorvanPlugins/Ads/AdManager.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/Rate/RateManager.h"
#include "ZorvanPlugins/TimeSystem/TimeSystem.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {

void GameController::OnWake() {
    constexpr int PooledLabels = 5;
    GameController_Template::OnWake();
    ListenToPlayer();
    if (labelTemplate && labelsParent) labelsPool.emplace(labelTemplate, *labelsParent, PooledLabels, true);
}

void GameController::OnStart() {
    GameController_Template::OnStart();
    // The level does not begin here in that case: OnInterstitialOver starts it, whether the ad was
    // closed or failed to load.
    if (CheckInterstitials()) return AwaitInterstitial();
    BeginLevel(0);
}

void GameController::OnDisable() {
    StopListening();
    AdManager::OnInterstitialClosed.RemoveAll(this);
    AdManager::OnInterstitialFailedToLoad.RemoveAll(this);
    AdManager::Banner_Hide();
    // The time service outlives the scene, and its timers would stand still in the next one.
    if (gamePaused) SetGamePaused(false);
}

bool GameController::CheckInterstitials() {
    return AdManager::Interstitial_Check(false) == AdVideoBehaviourResponse::Show;
}

void GameController::AwaitInterstitial() {
    AdManager::OnInterstitialClosed.AddUnique({this, &GameController::OnInterstitialOver});
    AdManager::OnInterstitialFailedToLoad.AddUnique({this, &GameController::OnInterstitialOver});
}

void GameController::OnInterstitialOver() {
    // Both subscriptions go before the level begins, so that a later event from the ads cannot
    // start it a second time.
    AdManager::OnInterstitialClosed.Remove(this, &GameController::OnInterstitialOver);
    AdManager::OnInterstitialFailedToLoad.Remove(this, &GameController::OnInterstitialOver);
    BeginLevel(0.5f);
}

void GameController::BeginLevel(float uncoverSeconds) {
    InitializeGame();
    if (FakeFadeCanvas* cover = FakeFadeCanvas::i()) cover->FadeTo(0, 1, uncoverSeconds);
}

void GameController::InitializeGame() {
    moves = 0;
    // Raises OnPauseGame as well, which clears the pause flag of the cards that listen.
    SetGamePaused(false);
    InitializeScore();
    // The cards are dealt before the clock starts and before the tutorial or a pop-up can appear.
    FireEventInitGame();
    InitializeTimer();
    if (!StartHintTutorial()) CheckPopUps();
}

void GameController::InitializeScore() {
    Session().Score = 0;
    if (CurrencyManager* currency = CurrencyManager::i()) {
        currency->SetCurrency(CurrencyManager::LEVEL_EXP, 0);
        currency->UpdateUIInstant(CurrencyManager::LEVEL_EXP);
    }
}

void GameController::FireEventInitGame() {
    GEvent_InitLevel deal{.category = Session().Parameters.Category};
    for (const CardData& pair : Session().CardsData) deal.cardsData.push_back(std::make_shared<CardData>(pair));
    // Taken before the twins are added, because the board expects the number of pairs: 6 pairs
    // give a size of 6 and 12 records.
    deal.size = std::ssize(deal.cardsData);
    // Loops over a copy, since adding to a vector while iterating over it can invalidate the
    // iterators. Only the pointers are copied, so both twins share one record.
    for (const auto& twin : std::vector(deal.cardsData)) deal.cardsData.push_back(twin);
    Extensions::Shuffle(deal.cardsData);
    deal.FireEvent("GE: Evento para iniciar el nivel");
}

void GameController::CheckPopUps() {
    const Action showBanner{this, [this] {
                                // Checked when the action runs, not when it is made: by the time
                                // the rate pop-up is done, the level may be decided or this object
                                // gone.
                                if (IsLive() && !IsResultDecided()) AdManager::Banner_Show();
                            }};
    if (!RateManager::i()) return showBanner();
    RateManager::i()->CheckRatePopup(true, showBanner);
}

void GameController::InitializeTimer() {
    // Set before the clock starts, because each tick shows the time that has passed since this
    // moment.
    initialDateTime = Moment::Now();
    StartClock();
}

void GameController::StartClock() {
    // A decided level does not get its clock back, and AddUnique keeps repeated starts from
    // showing the time twice per tick.
    if (!resultDecided_) TimeSystem::OnTimerUpdate.AddUnique({this, &GameController::TimeCounterListener});
}

void GameController::StopClock() {
    TimeSystem::OnTimerUpdate.Remove(this, &GameController::TimeCounterListener);
}

void GameController::TimeCounterListener(Moment date) {
    // The time comes from the difference between two moments and not from counting ticks, so a
    // late or missed tick does not make it drift.
    ShowTime(date - initialDateTime);
}

void GameController::ShowTime(Duration time) {
    OnTimerUpdate.Raise(Extensions::ToString_ToMinutesSeconds_digitalFormat(time));
}

void GameController::SetGamePaused(bool paused) {
    // Stored before the event, so that a listener that reads the field finds the new state.
    gamePaused = paused;
    OnPauseGame.Raise(paused);
}

void GameController::ListenToPlayer() {
    GEvent_OnCardClicked::RegisterListener(this, &GameController::OnCardClickedListener);
    GEvent_HintClicked::RegisterListener(this, &GameController::OnHintClicked);
}

void GameController::StopListening() {
    GEvent_OnCardClicked::UnregisterAll(this);
    GEvent_HintClicked::UnregisterAll(this);
    // Removes just the clock's own listener, where the two lines above drop whatever this object
    // has registered for those events.
    StopClock();
}

void GameController::FireActiveButtons(bool active) {
    // Cards use this as well: a tap sends false, and a matched card sends true after leaving the
    // board.
    GEvent_ActiveButton{.active = active}.FireEvent(active ? "GE: Active buttons: True" : "GE: Active buttons: False");
}

}  // namespace zorvan
