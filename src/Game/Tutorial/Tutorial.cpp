/*
 * Takes an overlay through entering, resting and leaving. StartTutorial shows the panel and gives
 * the components a common action to report to; the last report leads to OnEntered, and Leave
 * counts the same way towards OnLeft, which closes the panel. The phase decides whether a report
 * still counts, and callbacks wait in events until their stage is reached.
 */
#include "Game/Tutorial/Tutorial.h"

#include "Game/Tutorial/TutorialComponent.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

void AimComponents(const Tutorial& tutorial, AnimPositionType type, SceneObject& target) {
    for (const auto& component : tutorial.Components) {
        auto* aimed = dynamic_cast<ITutorialComponentHasTarget*>(component.Get());
        if (!aimed) continue;
        TutorialPosition& position = aimed->Target();
        position.Type = type;
        (position.IsInterface() ? position.RectTransform : position.Transform) = target;
    }
}

}  // namespace

void Tutorial::OnWake() {
    if (MainPanel) MainPanel->SetActive(false);
}

bool Tutorial::isAnimating() const {
    // Empty handles can stay in the list until StartTutorial erases them, hence the test.
    return std::ranges::any_of(Components, [](const auto& component) { return component && component->IsAnimating(); });
}

void Tutorial::SetTarget_UIElement(SceneObject& Target) {
    AimComponents(*this, AnimPositionType::UI_Element, Target);
}

void Tutorial::SetTarget_WorldElement(SceneObject& Target) {
    AimComponents(*this, AnimPositionType::World_Element, Target);
}

void Tutorial::StartTutorial(Action AfterAnimationsCallback, Action WhenTutorialFinishesCallback) {
    // A second start is refused while the panel is shown, and both of its callbacks are dropped.
    if (isActive()) return Trace::LogWarning("Tutorial '" + GetAlias() + "': Ha sido llamado. Pero ya estaba activo!.");
    _WhenTutorialFinishesCallback.Add(std::move(WhenTutorialFinishesCallback));
    if (MainPanel) MainPanel->SetActive(true);
    // Empty handles could never report, and the loops below use each component without a test.
    std::erase(Components, nullptr);
    if (Components.empty()) {
        Trace::LogError("Tutorial '" + GetAlias() + "': No hay componentes!. Abortando Tutorial");
        return FinishTutorial(std::move(AfterAnimationsCallback));
    }
    _AfterAnimationsCallback.Add(std::move(AfterAnimationsCallback));
    if (acceptBtn) acceptBtn->OnClick.AddUnique({this, &Tutorial::FinishTutorialWithDelay});
    // The phase and the count have to be set before the first component starts, because one may
    // report from within StartComponent.
    const Action report = CountReports(Phase::Entering, &Tutorial::OnEntered);
    for (const auto& component : Components) component->StartComponent(*this, report);
}

Action Tutorial::CountReports(Phase phase, void (Tutorial::*whenAllHave)()) {
    phase_ = phase;
    pendingReports_ = std::ssize(Components);
    return {this, [this, phase, whenAllHave] {
                // With three components the count goes 2, 1, 0 and the third report moves on, so
                // each must report exactly once. A report that comes after its phase has ended, as
                // after a cancel, is not counted.
                if (phase_ == phase && --pendingReports_ == 0) (this->*whenAllHave)();
            }};
}

void Tutorial::OnEntered() {
    // Set before the events, so a listener that finishes the tutorial makes it leave at once.
    phase_ = Phase::Resting;
    for (const auto& component : Components) component->TutorialStartedAfterAnimations();
    OnTutorialStart.Raise();
    StartedTutorialEvent.Raise();
    _AfterAnimationsCallback.RaiseOnce();
    if (SetToFinish) FinishTutorial();
}

void Tutorial::FinishTutorialWithDelay() {
    if (acceptBtn) acceptBtn->Hide();
    After(0.1f, [this] {
        // The tutorial may have been closed during the delay.
        if (isActive()) FinishTutorial();
    });
}

void Tutorial::FinishTutorial(Action afterAnimationsCallback) {
    _WhenTutorialFinishesCallback.Add(std::move(afterAnimationsCallback));
    // During the entry the wish is only noted, for OnEntered to carry out. While leaving, nothing
    // new starts, but the callback is already queued for the close.
    SetToFinish = phase_ == Phase::Entering;
    if (phase_ == Phase::Resting) Leave();
}

void Tutorial::Leave() {
    if (AutoMarkCompleted) MarkTutorialAsCompleted();
    // With no components there would be no report to wait for, so it closes directly.
    if (Components.empty() || !isActive()) return OnLeft();
    const Action report = CountReports(Phase::Leaving, &Tutorial::OnLeft);
    for (const auto& component : Components) component->EndComponent(report);
}

void Tutorial::CancelTutorial(bool fireEvents) {
    // Reports still on their way no longer match the phase and are ignored.
    phase_ = Phase::Resting;
    SetToFinish = false;
    for (const auto& component : Components) component->TutorialFinishedAfterAnimations();
    // Hidden before the events go out, so listeners already find isActive() false.
    if (MainPanel) MainPanel->SetActive(false);
    if (!fireEvents) return;
    OnFinishTutorial.Raise();
    FinishedTutorialEvent.Raise();
    _WhenTutorialFinishesCallback.RaiseOnce();
}

void Tutorial::MarkTutorialAsCompleted() {
    if (Profile* profile = GameFlow::CurrentProfile()) profile->CompleteTutorial(GetAlias());
}

}  // namespace zorvan
