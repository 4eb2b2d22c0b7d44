// How taps are judged and scored.

#include "Game/Cards/Card.h"
#include "Game/Controllers/GameController.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void GameController::OnCardClickedListener(GEvent_OnCardClicked& click) {
    // A tap without a card, or on a card that has no data yet, changes nothing.
    if (!click.card || !click.card->Data()) return;
    if (!selectedCard) {
        selectedCard = click.card;
        SoundSystem::Play("first_click");
    } else if (selectedCard != click.card) {
        SoundSystem::Play("second_click");
        // `exchange` empties the selection before the turn is judged, so the handlers of a pair or
        // a miss already see a fresh turn.
        JudgeTurn(*std::exchange(selectedCard, nullptr), *click.card);
    }
    FireActiveButtons(true);
}

void GameController::JudgeTurn(Card& first, Card& second) {
    // Two different cards form a pair when their data carry the same ID.
    if (first.Data()->ID == second.Data()->ID) {
        first.MarkMatched();
        second.MarkMatched();
        OnPair(first, second);
    } else {
        OnMiss(first, second);
    }
    // A pair and a miss both cost one move. The count must rise before the check below, which may
    // write `moves` into the level's statistic.
    UpdateMoves();
    CheckLevelFinished();
}

void GameController::OnPair(Card& first, Card& second) {
    // The combo rises first because `PairScore` multiplies by it. If `CARD_AMOUNT` were 10, three
    // pairs in a row would score 10, 20 and 30.
    SetCombo(comboMultiplier + 1);
    if (labelsPool) {
        Label& label = labelsPool->GetPoolObject();
        label.SetText(Format("+ {0}", PairScore()));
        first.OnShowComboLabel.Add(&label, &Label::ShowComboCard);
    }
    // Each card is given the position of the other, and only the second gets `true`.
    first.CorrectCard(second.GetRect().WorldPosition(), false);
    second.CorrectCard(first.GetRect().WorldPosition(), true);
    CorrectCards(*first.Data());
    AddScoreToPlayer();
}

void GameController::OnMiss(Card& first, Card& second) {
    second.WrongCard(true);
    first.WrongCard(false);
    // Back to zero, so the next pair counts as the first of a row and scores the plain amount
    // once.
    SetCombo(0);
}

void GameController::SetCombo(int pairsInARow) {
    comboMultiplier = pairsInARow;
    OnComboUpdate.Raise(comboMultiplier);
}

void GameController::CorrectCards(const CardData& data) {
    selectedCard = nullptr;
    // The ID is copied into the lambda, so the comparison holds even if `data` refers to an
    // element that is being erased.
    std::erase_if(Session().CardsData, [id = data.ID](const CardData& pair) { return pair.ID == id; });
}

int GameController::PairScore() const {
    // Saturates, so a long row or a large configured amount stops at the limit of `int` instead of
    // overflowing.
    return SaturatingMultiply(comboMultiplier, RemoteConfigManager::GamePlaySettings().CARD_AMOUNT);
}

void GameController::AddScoreToPlayer() {
    // The session's score and the level experience grow by the same amount; without a currency
    // manager only the score does.
    Session().Score = SaturatingAdd(Session().Score, PairScore());
    if (CurrencyManager* currency = CurrencyManager::i()) {
        currency->AddCurrency_UpdateUIAnimate(CurrencyManager::LEVEL_EXP, PairScore());
    }
}

void GameController::UpdateMoves() {
    OnMovesUpdate.Raise(++moves);
}

}  // namespace zorvan
