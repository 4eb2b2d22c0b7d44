/*
 * Binds each pressed finger to the objects it concerns and sends them its events until it is
 * lifted. `Press` picks a tap target and a drag target once, and `Move` starts a drag when the
 * finger has slipped far enough. `Release` ends the gesture, with a click if it still qualifies. A
 * gesture leaves the map before its closing handlers run.
 */
#include "Engine/Input/PointerRouter.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Inspection.h"

namespace zorvan {
namespace {

/// In canvas units: how far a finger may slip before it drags.
constexpr float DragThreshold = 20;

template <class Handler>
bool HasLive(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<Handler*>(component.get());
    });
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !HasLive<Handler>(*object)) object = object->Parent();
    return object;
}

// One live group that is not interactable, on the object or above it, is enough to block. Null
// passes.
bool IsInteractable(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const CanvasGroup* group = InterfaceParts::Of(*object).group;
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return true;
}

/// A list still scrolls under a finger that is on one of its disabled rows.
SceneObject* DragTarget(SceneObject* hit) {
    SceneObject* target = NearestWith<DragHandler>(hit);
    return IsInteractable(target) ? target : nullptr;
}

template <class Handler, class Parameter, class Argument>
void Tell(const Handle<SceneObject>& object, void (Handler::*hook)(Parameter), const Argument& argument) {
    if (!object) return;
    for (Component* component : object->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        // Liveness is asked just before each call, since an earlier handler may have switched this
        // component off.
        if (handler && component->IsLive()) Guarded(object->Name(), [&] { (handler->*hook)(argument); });
    }
}

}  // namespace

bool PointerRouter::HandlesTaps(const SceneObject& object) {
    return HasLive<PointerHandler>(object);
}

SceneObject* PointerRouter::TapTarget(SceneObject* hit) {
    return IsInteractable(hit) ? NearestWith<PointerHandler>(hit) : nullptr;
}

void PointerRouter::Press(int finger, Vec2 position) {
    // A second press without a release closes the old gesture first, without a click.
    if (const auto unreleased = gestures_.extract(finger)) End(unreleased.mapped());
    SceneObject* hit = ObjectAt(position);
    const Gesture& gesture = gestures_[finger] = {{finger, position, position}, TapTarget(hit), DragTarget(hit)};
    Tell(gesture.pressed, &PointerHandler::OnPointerDown, gesture.event);
}

void PointerRouter::Move(int finger, Vec2 position) {
    const auto entry = gestures_.find(finger);
    if (entry == gestures_.end() || entry->second.cancelled || entry->second.event.position == position) return;
    Gesture& gesture = entry->second;
    gesture.event.delta = position - std::exchange(gesture.event.position, position);
    // Measured from the press, so slow slips add up. At 540 by 960 pixels the scale is 0.5 and the
    // limit 10 pixels.
    const bool slipped = Distance(position, gesture.event.pressPosition) > DragThreshold * Screen::FitScale();
    if (slipped && gesture.dragged && !gesture.dragging) BeginDrag(gesture);
    if (gesture.dragging) Tell(gesture.dragged, &DragHandler::OnDrag, gesture.event);
}

void PointerRouter::Release(int finger, Vec2 position) {
    // Counts the last stretch too: with something to drag, a release beyond the threshold ends a
    // drag and does not click.
    Move(finger, position);
    const auto entry = gestures_.extract(finger);
    if (!entry) return;
    const Gesture& gesture = entry.mapped();
    // Settled before `End`, whose handlers may change what lies under the finger.
    const bool clicks = !gesture.dragging && !gesture.cancelled && gesture.pressed == TapTarget(ObjectAt(position));
    End(gesture);
    if (clicks) Tell(gesture.pressed, &PointerHandler::OnPointerClick, gesture.event);
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    Tell(DragTarget(ObjectAt(position)), &DragHandler::OnWheel, notches);
}

void PointerRouter::Cancel() {
    // Only marks them, because a `Press` or `Move` that is telling handlers still holds a
    // reference into the map.
    for (auto& [finger, gesture] : gestures_) gesture.cancelled = true;
}

void PointerRouter::ReleaseCancelled() {
    for (auto entry = gestures_.begin(); entry != gestures_.end();) {
        // The loop steps on first, as it cannot continue from an entry that has been extracted.
        const auto current = entry++;
        if (current->second.cancelled) End(gestures_.extract(current).mapped());
    }
}

void PointerRouter::BeginDrag(Gesture& gesture) {
    gesture.dragging = true;
    // A button in a list springs back as soon as the list moves.
    if (gesture.pressed != gesture.dragged)
        Tell(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, gesture.event);
    Tell(gesture.dragged, &DragHandler::OnBeginDrag, gesture.event);
}

// Once `BeginDrag` has cleared `pressed`, that object is not told of the release a second time.
void PointerRouter::End(const Gesture& gesture) {
    Tell(gesture.pressed, &PointerHandler::OnPointerUp, gesture.event);
    if (gesture.dragging) Tell(gesture.dragged, &DragHandler::OnEndDrag, gesture.event);
}

}  // namespace zorvan
