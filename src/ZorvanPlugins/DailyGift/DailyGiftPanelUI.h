#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"

namespace zorvan {

class CanvasGroup;
class DailyGiftSlate;
class FakeFadeCanvas;
class Graphic;
class ScrollView;

/// The gift pop-up: the days of the schedule, the last one on top. A tap on today's takes it, and so does waiting.
/// Once it has given a gift it stays active, unseen, until the chest has closed.
class DailyGiftPanelUI : public AdvancedPopUp {
public:
    /// Game seconds.
    static constexpr float CLOSE_ANIM_TIME = 0.1f, OPEN_ANIM_TIME = 0.2f, AutoPickTime = 10;

    /// Called when it has finished closing. Set it after the opening, which clears it.
    static inline Action OnClosePopUp;

    Handle<CanvasGroup> myCG;
    Handle<ScrollView> scrollRect;
    /// Lies over the days while they are laid out.
    Handle<FakeFadeCanvas> FakeFadeCanvasSingleton;
    Handle<Graphic> myParticleSystemRenderer;
    /// The hints for a schedule that a skipped day restarts, and for one that it does not.
    Handle<SceneObject> whiteText, redShadow;
    Template OriginalSlate;
    Handle<SceneObject> CloneTo;

    FakeFadeCanvas& PopUpFakeFade() const { return *FakeFadeCanvasSingleton; }

    void ClosePopUp() override;
    void InitializePopUp() override;
    /// Lays the days out afresh.
    void Initialize(const Action& callback);
    /// Takes the gift if it is ready, and closes either way. Once for each opening.
    void GiveGiftToPlayer();
    void CalculateCenterItem(const Rect& item, const Rect& content, float offset, bool reversed);

    void OnEnable() override { clickable = false; }
    void OnDisable() override;

private:
    void RunThroughSchedule(const Action& callback);
    DailyGiftSlate& GiveMeFreeSlate();
    void RemoveAllSlates();
    std::vector<Handle<DailyGiftSlate>> SlatesInUse() const;

    void Appear();
    void OpenAnim();
    void WakeSlates();
    void SetParticleAlpha(float alpha);
    void FadeParticles(float start, float end, float time);

    void SlateClickedListener();
    void StartAutoPick();
    void StopAutoPick() { autoPickCor.Stop(); }
    void TakeGift(bool ready);

    void PlayExit() override;
    void ClosedChest();

    std::vector<Handle<DailyGiftSlate>> SlatePool;
    /// Today's slate.
    Handle<SceneObject> centerOn;
    bool clickable = false, taken_ = false, awaitsChest_ = false;
    RoutineHandle autoPickCor;
};

}  // namespace zorvan
