/*
 * Turns the first touch into one current gesture and raises the matching event. OnFrame polls only
 * while some event has a listener; Detect then asks GetTouchInput, which passes the touch to the
 * handler of its phase. The handlers leave their verdict and positions in fields shared by the
 * whole class, and Detect raises events from those.
 */
#include "Game/Touch/TouchManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"

namespace zorvan {

void TouchManager::OnWake() {
    if (!_instance) _instance = this;
    if (_instance != this) Destroy();
    // Pixels per centimetre: a screen that reports no density counts as 72 dots per inch, and 72 /
    // 2.54 is about 28.3.
    dpcm = (Screen::DotsPerInch() > 0 ? Screen::DotsPerInch() : defaultDPI) / dpcmFactor;
}

void TouchManager::OnFrame() {
    if (OnSwipeDetected.HasListeners() || OnDrag.HasListeners() || OnHold.HasListeners() || OnTouch.HasListeners()) {
        Detect();
    }
}

void TouchManager::Detect() {
    switch (GetTouchInput()) {
        case TouchType::None: swipeDirection = Swipe::None; break;
        case TouchType::DragBegin: OnDrag.Raise(secondPressPos, firstPressPos, DragType::DragBegin); break;
        case TouchType::Drag: OnDrag.Raise(secondPressPos, firstPressPos, DragType::Drag); break;
        case TouchType::DragEnds: OnDrag.Raise(secondPressPos, firstPressPos, DragType::DragEnds); break;
        // Further Detect calls in the same frame can arrive here again; ReportSwipe raises the
        // event once per touch.
        case TouchType::Swipe: ReportSwipe(); break;
        case TouchType::Hold: OnHold.Raise(secondPressPos); break;
    }
}

TouchType TouchManager::GetTouchInput() {
    if (Input::Touches().empty()) return currTouchType = TouchType::None;
    const Touch touch = Input::Touches().front();
    switch (touch.phase) {
        case TouchPhase::Began: Begin(touch.position); break;
        case TouchPhase::Moved: Move(touch.position); break;
        case TouchPhase::Stationary: Rest(touch.position); break;
        case TouchPhase::Ended: Lift(touch.position); break;
        case TouchPhase::Canceled: EndDrag(touch.position); break;
    }
    return currTouchType;
}

bool TouchManager::IsSwipingDirection(Swipe swipeDir) {
    Detect();
    return swipeDirection == swipeDir;
}

Swipe TouchManager::GetSwipeDirByTouch(Vec2 currentSwipe) const {
    const Vec2 heading = currentSwipe.Normalized();
    if (touchDirectionsForSwipe == TouchDirectionsForSwipe::horizontalDirections) {
        return heading.x < 0 ? Swipe::Left : heading.x > 0 ? Swipe::Right : Swipe::None;
    }
    if (touchDirectionsForSwipe == TouchDirectionsForSwipe::verticalDirections) {
        return heading.y < 0 ? Swipe::Down : heading.y > 0 ? Swipe::Up : Swipe::None;
    }
    // The first match wins, so the order of the table counts. With four directions, a heading 40
    // degrees above Right has a dot product of 0.64 with Up, which is over 0.5, and is taken as Up
    // before Right is tried.
    for (const auto& [swipe, direction] : cardinalDirections) {
        if (IsDirection(heading, direction)) return swipe;
    }
    return Swipe::None;
}

bool TouchManager::IsDirection(Vec2 direction, Vec2 cardinalDirection) const {
    const bool eight = touchDirectionsForSwipe == TouchDirectionsForSwipe::eightDirections;
    // For a heading of length 1 against a straight direction, 0.906 allows about 25 degrees to
    // either side and 0.5 allows 60.
    return Dot(direction, cardinalDirection) > (eight ? eightDirAngle : fourDirAngle);
}

}  // namespace zorvan
