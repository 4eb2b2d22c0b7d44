#pragma once

#include <array>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "ZorvanPlugins/BasicTools/Singleton.h"

namespace zorvan {

/// The gesture of a frame.
enum class TouchType { None, DragBegin, Drag, DragEnds, Swipe, Hold };
enum class DragType { Drag, DragBegin, DragEnds };
enum class SimpleTouchType { TouchBegin, TouchEnd };
enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };
enum class TouchManagerMode { SwipeNDrag, OnlySwipe, OnlyDrag };
enum class TouchDirectionsForSwipe { fourDirections, eightDirections, horizontalDirections, verticalDirections };

/// The diagonals are not of length 1, so they take all that the straight directions leave.
struct CardinalDirection {
    static constexpr Vec2 Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};
    static constexpr Vec2 UpRight{1, 1}, UpLeft{-1, 1}, DownRight{1, -1}, DownLeft{-1, -1};
};

/// Reads the first finger as touches, drags, swipes and holds, while anybody listens. The settings belong to the
/// component; the gesture and the events belong to the class. Positions are pixels from the bottom left.
class TouchManager : public Component, public HasInstance<TouchManager> {
public:
    TouchManagerMode Mode = TouchManagerMode::SwipeNDrag;
    /// In centimetres.
    float minSwipeLength = 3;
    float minHoldTime = 1;
    TouchDirectionsForSwipe touchDirectionsForSwipe = TouchDirectionsForSwipe::fourDirections;
    bool CancelDragAfterSwipe = true;
    /// The frames of movement after which a touch is judged.
    int CheckSwipeAfterFrames = 10;
    /// A swipe is reported while the finger still moves.
    bool ContinuousSwipeCheck = false;

    /// With the distance covered times the seconds it took.
    static inline Event<Swipe, Vec2> OnSwipeDetected;
    /// With the current and the starting position.
    static inline Event<Vec2, Vec2, DragType> OnDrag;
    static inline Event<Vec2> OnHold;
    static inline Event<Vec2, SimpleTouchType> OnTouch;

    /// Reads this frame's touch and raises its events.
    void Detect();
    TouchType GetTouchInput();

    static bool IsSwiping() { return swipeDirection != Swipe::None; }
    /// These run `Detect` first.
    bool IsSwipingDirection(Swipe swipeDir);
    bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
    bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

    Swipe GetSwipeDirByTouch(Vec2 currentSwipe) const;
    bool IsDirection(Vec2 direction, Vec2 cardinalDirection) const;

    void OnWake() override;
    void OnFrame() override;

private:
    static constexpr float eightDirAngle = 0.906f, fourDirAngle = 0.5f, defaultDPI = 72, dpcmFactor = 2.54f;
    static constexpr std::array<std::pair<Swipe, Vec2>, 8> cardinalDirections{{
        {Swipe::Up, CardinalDirection::Up},
        {Swipe::Down, CardinalDirection::Down},
        {Swipe::Right, CardinalDirection::Right},
        {Swipe::Left, CardinalDirection::Left},
        {Swipe::UpRight, CardinalDirection::UpRight},
        {Swipe::UpLeft, CardinalDirection::UpLeft},
        {Swipe::DownRight, CardinalDirection::DownRight},
        {Swipe::DownLeft, CardinalDirection::DownLeft},
    }};

    static void Begin(Vec2 position);
    void Move(Vec2 position);
    void MoveOnlySwipe(Vec2 position);
    void MoveSwipeNDrag(Vec2 position);
    static void ContinueDrag(Vec2 position);
    static void BeginDrag(Vec2 position);
    static void EndDrag(Vec2 position);
    void Rest(Vec2 position) const;
    void Lift(Vec2 position);
    /// Makes the gesture a swipe when it may be one and has come far enough.
    bool TakeSwipe(Vec2 position);
    bool TakeMovingSwipe(Vec2 position);
    static void ReportSwipe();

    static inline Vec2 swipeVelocity, firstPressPos, secondPressPos;
    static inline float dpcm = defaultDPI / dpcmFactor;
    static inline double touchStartTime = 0, touchEndTime = 0;
    static inline bool canBeHold = false, canBeDrag = false, canBeSwipe = false, swipeEventFired = false;
    static inline int skipMoveCheck = 0;
    static inline Swipe swipeDirection = Swipe::None;
    static inline TouchType currTouchType = TouchType::None;
};

/// Writes every gesture to the engine's log.
class TouchManager_tester : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorvan
