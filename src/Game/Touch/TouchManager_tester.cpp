/*
 * Writes touch events to the log while the component is enabled. Its subscriptions also count as
 * listeners, so enabling it is enough to make TouchManager read the touch each frame.
 */
#include <fmt/core.h>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Game/Touch/TouchManager.h"

namespace zorvan {
namespace {

std::string InPixels(Vec2 point) {
    // One decimal each, so 12.34 and 5 become "(12.3, 5.0)".
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

void LogDrag(Vec2 current, Vec2 start, DragType type) {
    const char* stage = type == DragType::DragBegin ? "Drag BEGINS: "
                        : type == DragType::Drag    ? "Drag: "
                                                    : "Drag ENDED: ";
    Log::Info(stage + InPixels(current) + " started at: " + InPixels(start));
}

void LogSwipe(Swipe direction, Vec2 velocity) {
    Log::Info(fmt::format("SWIPE: {} vel: {}", EnumName(direction), InPixels(velocity)));
}

void LogHold(Vec2 position) {
    Log::Info("Hold Click: " + InPixels(position));
}

void LogTouch(Vec2 position, SimpleTouchType type) {
    Log::Info((type == SimpleTouchType::TouchBegin ? "Touch Begin at " : "Touch ended at ") + InPixels(position));
}

}  // namespace

void TouchManager_tester::OnEnable() {
    // With no manager present nothing is subscribed, and the log stays silent until this is
    // enabled again with one.
    if (!TouchManager::i()) return;
    TouchManager::OnDrag.Add(this, &LogDrag);
    TouchManager::OnSwipeDetected.Add(this, &LogSwipe);
    TouchManager::OnHold.Add(this, &LogHold);
    TouchManager::OnTouch.Add(this, &LogTouch);
}

void TouchManager_tester::OnDisable() {
    // The events are static and outlive this component; subscriptions left behind would go on
    // logging and keep the manager polling.
    TouchManager::OnDrag.RemoveAll(this);
    TouchManager::OnSwipeDetected.RemoveAll(this);
    TouchManager::OnHold.RemoveAll(this);
    TouchManager::OnTouch.RemoveAll(this);
}

}  // namespace zorvan
