/*
 * Runs one memory card: its face, its taps, its colours and its way off the board. An accepted tap
 * locks the card, turns it up and fires an event; the answer comes back as WrongCard, ResetCard or
 * CorrectCard. Delayed turns share `plannedTurn_`, so a new plan replaces the old one, and a
 * matched card takes no more plans.
 */
#include "Game/Cards/Card.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/UI/Image.h"
#include "Game/Controllers/GameController.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

void Card::OnWake() {
    if (!anim) anim = Object().Get<Animator>();
}

void Card::OnEnable() {
    GameController::OnHintUsed.Add(this, &Card::OnHintUsed);
    GameController::OnPauseGame.Add(this, &Card::OnPauseGame);
}

void Card::OnDisable() {
    GameController::OnHintUsed.RemoveAll(this);
    GameController::OnPauseGame.RemoveAll(this);
}

void Card::Initialize(std::shared_ptr<CardData> record, bool isUsed) {
    data = std::move(record);
    used = isUsed;
    matched_ = false;
    // A turn still waiting from an earlier deal would otherwise act on the new record.
    plannedTurn_.Stop();
    HideCard();
    if (showIcon) showIcon->SetSprite(data->sprite);
    SetCardColors(data->category);
}

void Card::SetCardColors(Categories category) {
    if (!Memory::i()) return;
    const CategorySettings* look = Memory::i()->GetCategorySettings(category);
    // A category without settings of its own borrows those of ANIMALS; if these are missing too,
    // the colours stay unchanged.
    if (!look) look = Memory::i()->GetCategorySettings(Categories::ANIMALS);
    if (!look) return;
    for (const Handle<Image>& image : {card, effectCard, outline, showEffectCard}) {
        if (image) image->SetColor(look->cardColor.WithAlpha(image->Alpha()));
    }
    if (nicerOutline) nicerOutline->SetColor(look->cardColor);
    if (borderCard) borderCard->SetColor(look->cardBorderColor);
    if (hideIcon) {
        hideIcon->SetSprite(look->icon);
        hideIcon->SetColor(look->iconColor);
    }
}

bool Card::IsFaceUp() const {
    return anim && anim->GetBool("Showed");
}

void Card::ShowCard() {
    anim->SetBool("Showed", true);
}

void Card::HideCard() {
    anim->SetBool("Showed", false);
}

bool Card::TakesTaps() const {
    return data && !used && !paused && !GameController::IsResultDecided();
}

void Card::OnPointerDown(const PointerEvent&) {
    if (!TakesTaps()) return;
    // Set only for a press that was accepted, so that releasing an ignored one does not play "Up".
    pressed_ = true;
    anim->Play("Down");
}

void Card::OnPointerUp(const PointerEvent&) {
    // A card that was locked under the finger still has to come back up.
    if (std::exchange(pressed_, false) && !matched_) anim->Play("Up");
}

void Card::OnPointerClick(const PointerEvent&) {
    if (!TakesTaps()) return;
    // Locked before the event goes out, so that a second tap on the open card is not reported as
    // another choice.
    used = true;
    ShowCard();
    GameController::FireActiveButtons(false);
    GEvent_OnCardClicked{.card = this}.FireEvent("GE: Card clicked");
}

void Card::PlanTurn(float delay, std::function<void()> turn) {
    // If a hint starts while a wrong card waits out its 0.5 seconds, the hint's turn takes over,
    // and the card does not turn back in the middle of it.
    plannedTurn_.Stop();
    if (!matched_) plannedTurn_ = After(delay, std::move(turn));
}

void Card::TurnBack() {
    used = false;
    HideCard();
}

void Card::WrongCard(bool playAudio) {
    PlanTurn(TurnBackDelay, [this, playAudio] {
        if (playAudio) SoundSystem::Play("wrong_cards");
        TurnBack();
        anim->Play("Wrong");
    });
}

void Card::ResetCard() {
    PlanTurn(TurnBackDelay, [this] { TurnBack(); });
}

void Card::OnHintUsed(bool show) {
    // The hint locks the card both when it starts and when it ends. The lock is released by
    // TurnBack, half a second after the end; for a matched card PlanTurn refuses, so it stays
    // locked.
    used = true;
    if (!show) return ResetCard();
    // The random delay keeps the cards from all turning at the same moment.
    PlanTurn(Random::Range(0.0f, 0.25f), [this] { ShowCard(); });
}

void Card::MarkMatched() {
    matched_ = used = true;
    plannedTurn_.Stop();
    ShowCard();
}

void Card::CorrectCard(Vec2 finalPos, bool playAudio) {
    MarkMatched();
    // It is about to fly over cards that a quick player wants to tap.
    if (auto* tapArea = Object().Get<Graphic>()) tapArea->catchesTaps = false;
    Start(MeetTwin(finalPos, playAudio));
}

Routine Card::MeetTwin(Vec2 finalPos, bool playAudio) {
    co_await Seconds(0.4f);
    if (playAudio) SoundSystem::Play("correct_cards");
    anim->Play("Correct");
    Object().MoveToFront();

    // Read once, before the move: the position changes with every step and could not serve as the
    // start.
    const Vec2 start = GetRect().WorldPosition();
    // At t = 1 the card is halfway: from x = 100 towards 300 it stops at 200. Twins that are given
    // each other's positions thus meet in the middle.
    auto move =
        Tween(0.2f, [this, start, finalPos](float t) { GetRect().SetWorldPosition(Lerp(start, finalPos, t / 2)); });
    co_await move;
    OnShowComboLabel.Raise(*this, GetRect().WorldPosition());

    co_await Seconds(0.5f);
    Object().SetActive(false);
    // Undoes the call in OnPointerClick once the card has left the board.
    GameController::FireActiveButtons(true);
}

}  // namespace zorvan
