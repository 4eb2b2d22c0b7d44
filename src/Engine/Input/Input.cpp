/*
 * Turns the window's queued events into one frame of state that callers can poll. `Queue` only
 * stores; `BeginFrame` ages the touches of the last frame, then applies events in order until one
 * of them ends the frame. A pointer event updates the touch list first and then goes to the
 * router, which tells the interface. A capture blanks the polling functions, but pointer events
 * still reach the router.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <vector>

#include "Engine/Input/PointerRouter.h"
#include "Engine/Input/Screen.h"

namespace zorvan {
namespace {

using platform::KeyInput;
using platform::PointerInput;

std::vector<platform::InputEvent> queuedEvents;
std::vector<Touch> touches;
std::vector<InputCapture*> captures;
PointerRouter router;
Vec2 mousePosition;
bool backPressed = false;

Vec2 FromBottomLeft(float x, float y) {
    return {x, Screen::Height() - y};
}

Touch* TouchOf(int finger) {
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    return touch == touches.end() ? nullptr : &*touch;
}

bool MouseIsIn(TouchPhase phase) {
    return captures.empty() && TouchOf(0) && TouchOf(0)->phase == phase;
}

void TrackTouch(const PointerInput& pointer, Vec2 position) {
    if (pointer.finger == 0) mousePosition = position;
    if (pointer.kind == PointerInput::Kind::Press) {
        // A finger has one entry at most, so one left by a press without a release makes way.
        std::erase_if(touches, [&](const Touch& touch) { return touch.finger == pointer.finger; });
        // A finger put down under a capture stays hidden, also when its tap ends the capture.
        if (captures.empty()) touches.push_back({pointer.finger, TouchPhase::Began, position});
    } else if (Touch* touch = TouchOf(pointer.finger)) {
        // Moves within one frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
        touch->delta += position - std::exchange(touch->position, position);
        touch->phase = pointer.kind == PointerInput::Kind::Move ? TouchPhase::Moved : TouchPhase::Ended;
    }
}

void ApplyPointer(const PointerInput& pointer) {
    const Vec2 position = FromBottomLeft(pointer.x, pointer.y);
    // Comes before the router, whose handlers may end a capture and so let this press show.
    TrackTouch(pointer, position);
    switch (pointer.kind) {
        case PointerInput::Kind::Press: return router.Press(pointer.finger, position);
        case PointerInput::Kind::Move: return router.Move(pointer.finger, position);
        case PointerInput::Kind::Release: return router.Release(pointer.finger, position);
    }
}

/// A press, a release or the back key is the last event of its frame, so that each one is seen.
bool EndsFrame(const platform::InputEvent& event) {
    if (const auto* key = std::get_if<KeyInput>(&event)) return key->key == KeyInput::Key::Back;
    const auto* pointer = std::get_if<PointerInput>(&event);
    return pointer && pointer->kind != PointerInput::Kind::Move;
}

void ForgetLastFrame() {
    backPressed = false;
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    router.ReleaseCancelled();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    // The list is kept up beneath a capture, so a finger that was down before shows again
    // afterwards if it is still held.
    return std::span(touches).first(captures.empty() ? touches.size() : 0);
}

Vec2 Input::MousePosition() {
    return mousePosition;
}

bool Input::MouseWentDown() {
    return MouseIsIn(TouchPhase::Began);
}

bool Input::MouseIsDown() {
    return MouseWentDown() || MouseIsIn(TouchPhase::Moved) || MouseIsIn(TouchPhase::Stationary);
}

bool Input::MouseWentUp() {
    return MouseIsIn(TouchPhase::Ended);
}

bool Input::BackPressed() {
    // Asked again, because a capture may have begun since the key was applied.
    return backPressed && captures.empty();
}

void Input::Reset() {
    touches.clear();
    router.Cancel();
}

void Input::Queue(const platform::InputEvent& event) {
    queuedEvents.push_back(event);
}

void Input::BeginFrame() {
    ForgetLastFrame();
    for (bool over = false; !over && !queuedEvents.empty();) {
        // Taken out before it is handled, so a handler that queues events cannot disturb it. A
        // press, a move and a release queued together take two frames: the press ends the first,
        // and the other two fall in the second.
        const platform::InputEvent event = std::move(queuedEvents.front());
        queuedEvents.erase(queuedEvents.begin());
        over = EndsFrame(event);
        if (const auto* pointer = std::get_if<PointerInput>(&event)) {
            ApplyPointer(*pointer);
        } else if (const auto* wheel = std::get_if<platform::WheelInput>(&event)) {
            router.Wheel(FromBottomLeft(wheel->x, wheel->y), wheel->notches);
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            PressKey(key->key);
        } else if (const auto* typed = std::get_if<platform::TextInput>(&event)) {
            OnText.Raise(typed->text);
        }
    }
}

void Input::Clear() {
    queuedEvents.clear();
    Reset();
    // `Reset` only marks the router's gestures as cancelled; this ends them now and not in the
    // next frame.
    ForgetLastFrame();
}

void Input::PressKey(KeyInput::Key key) {
    // Editing keys are passed on even under a capture.
    if (key != KeyInput::Key::Back) return OnEditKey.Raise(key);
    backPressed = captures.empty();
    if (!backPressed) captures.back()->onBack_();
}

InputCapture::InputCapture(Action onBack) : onBack_(std::move(onBack)) {
    captures.push_back(this);
}

InputCapture::~InputCapture() {
    // Found by address, so captures may end in any order.
    std::erase(captures, this);
}

}  // namespace zorvan
