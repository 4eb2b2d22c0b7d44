#pragma once

#include <memory>

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/MemoryGame/CardData.h"

namespace zorvan {

class Animator;
class Image;
class Outline;

/// A card on the board. It turns itself up when tapped and reports that; the level's controller tells it the rest.
/// Its animator shows the face while "Showed" is set, and has the states "Down", "Up", "Wrong" and "Correct".
class Card : public Component, public PointerHandler {
public:
    /// The seconds before a card turns back.
    static constexpr float TurnBackDelay = 0.5f;

    /// It has met its twin, at this point of the world.
    Event<Card&, Vec2> OnShowComboLabel;

    Handle<Animator> anim;
    /// The picture on the face, and the icon on the back.
    Handle<Image> showIcon, hideIcon;
    /// These take the category's colours, and keep their own opacity. Each may be left out.
    Handle<Image> card, borderCard, effectCard, showEffectCard, outline;
    Handle<Outline> nicerOutline;

    void Initialize(std::shared_ptr<CardData> record, bool isUsed);
    /// Null until it is dealt.
    const CardData* Data() const { return data.get(); }
    bool IsFaceUp() const;
    bool IsMatched() const { return matched_; }

    void ShowCard();
    void HideCard();
    /// It stays face up and locked from now on, whatever the hints do.
    void MarkMatched();
    /// Shortly after, it goes half of the way to `finalPos` and leaves the board.
    void CorrectCard(Vec2 finalPos, bool playAudio);
    /// Both turn it back shortly after, the first with a shake.
    void WrongCard(bool playAudio);
    void ResetCard();

    void OnHintUsed(bool show);
    void OnPauseGame(bool pause) { paused = pause; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    bool TakesTaps() const;
    void SetCardColors(Categories category);
    /// Replaces the turn that was planned before; a matched card plans none.
    void PlanTurn(float delay, std::function<void()> turn);
    void TurnBack();
    Routine MeetTwin(Vec2 finalPos, bool playAudio);

    std::shared_ptr<CardData> data;
    /// It ignores taps because it is face up, or because the level is paused.
    bool used = false, paused = false;
    bool matched_ = false, pressed_ = false;
    RoutineHandle plannedTurn_;
};

}  // namespace zorvan
