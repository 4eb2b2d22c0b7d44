// How each phase of a touch moves the gesture on.

#include "Engine/Core/Time.h"
#include "Game/Touch/TouchManager.h"

namespace zorvan {

void TouchManager::Begin(Vec2 position) {
    skipMoveCheck = 0;
    swipeEventFired = false;
    // A touch starts as a candidate for all three gestures; the later phases only strike
    // candidates out.
    canBeSwipe = canBeHold = canBeDrag = true;
    firstPressPos = position;
    touchStartTime = Time::Game();
    currTouchType = TouchType::None;
    OnTouch.Raise(position, SimpleTouchType::TouchBegin);
}

void TouchManager::Move(Vec2 position) {
    canBeHold = false;
    ++skipMoveCheck;
    if (Mode == TouchManagerMode::OnlyDrag) {
        // Continuing comes before beginning, so DragBegin lasts for one moved frame and the next
        // one turns it into Drag.
        ContinueDrag(position);
        if (currTouchType == TouchType::None) BeginDrag(position);
    } else if (skipMoveCheck >= CheckSwipeAfterFrames) {
        if (Mode == TouchManagerMode::OnlySwipe) MoveOnlySwipe(position);
        if (Mode == TouchManagerMode::SwipeNDrag) MoveSwipeNDrag(position);
        if (!ContinuousSwipeCheck) canBeSwipe = false;
    }
}

void TouchManager::MoveOnlySwipe(Vec2 position) {
    if (currTouchType == TouchType::None && TakeMovingSwipe(position)) currTouchType = TouchType::None;
}

void TouchManager::MoveSwipeNDrag(Vec2 position) {
    ContinueDrag(position);
    if (currTouchType != TouchType::None) return;
    if (TakeMovingSwipe(position) && CancelDragAfterSwipe) canBeDrag = false;
    canBeSwipe = false;
    BeginDrag(position);
}

void TouchManager::BeginDrag(Vec2 position) {
    secondPressPos = position;
    currTouchType = canBeDrag ? TouchType::DragBegin : TouchType::None;
}

void TouchManager::ContinueDrag(Vec2 position) {
    if (currTouchType != TouchType::DragBegin && currTouchType != TouchType::Drag) return;
    secondPressPos = position;
    currTouchType = TouchType::Drag;
}

void TouchManager::EndDrag(Vec2 position) {
    // This first turns a DragBegin into a Drag at the final position, so a drag that began just
    // before still ends properly. Without a drag the gesture stays as it was.
    ContinueDrag(position);
    if (currTouchType != TouchType::Drag) return;
    touchEndTime = Time::Game();
    currTouchType = TouchType::DragEnds;
}

void TouchManager::Rest(Vec2 position) const {
    // A hold lasts for one frame: reporting it cleared canBeHold, so the next frame at rest drops
    // back to None.
    if (!canBeHold && currTouchType == TouchType::Hold) currTouchType = TouchType::None;
    if (currTouchType != TouchType::None || !canBeHold || Time::Game() - touchStartTime <= minHoldTime) return;
    canBeHold = false;
    secondPressPos = position;
    touchEndTime = Time::Game();
    currTouchType = TouchType::Hold;
}

void TouchManager::Lift(Vec2 position) {
    EndDrag(position);
    // A drag takes precedence: only a touch that has no gesture by now can still become a swipe.
    if (currTouchType == TouchType::None && Mode != TouchManagerMode::OnlyDrag) TakeSwipe(position);
    // Raised before the gesture's own event, which Detect sends after this returns.
    OnTouch.Raise(position, SimpleTouchType::TouchEnd);
}

bool TouchManager::TakeSwipe(Vec2 position) {
    if (!canBeSwipe) return false;
    secondPressPos = position;
    const Vec2 way = secondPressPos - firstPressPos;
    // At 28.3 pixels per centimetre and a minimum of 3, a way of 90 pixels (3.2 cm) passes and one
    // of 80 (2.8 cm) does not.
    if (way.Length() / dpcm < minSwipeLength) return false;
    currTouchType = TouchType::Swipe;
    touchEndTime = Time::Game();
    swipeVelocity = way * static_cast<float>(touchEndTime - touchStartTime);
    swipeDirection = GetSwipeDirByTouch(way);
    return true;
}

bool TouchManager::TakeMovingSwipe(Vec2 position) {
    if (!TakeSwipe(position)) return false;
    canBeSwipe = false;
    // Both callers replace the Swipe gesture before Detect can see it, so the continuous check
    // raises the event here.
    if (ContinuousSwipeCheck) ReportSwipe();
    return true;
}

void TouchManager::ReportSwipe() {
    // The exchange sets the flag and returns its old value, so only the first call gets through
    // until Begin clears it.
    if (!std::exchange(swipeEventFired, true)) OnSwipeDetected.Raise(swipeDirection, swipeVelocity);
}

}  // namespace zorvan
