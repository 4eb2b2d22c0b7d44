/*
 * Sends finger strokes through the test driver to the touch manager and compares what its static
 * events report with the expected words. The fixture listens to swipes, holds and drags and writes
 * them in one diary, so their order is checked too. The settings lie on a single reader, which the
 * cases change between strokes. Listeners matter as well, for the manager reads no input without
 * them.
 */
#include "Engine/Core/Enum.h"
#include "Game/Touch/TouchManager.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

/// A centimetre is 85 pixels, so the shortest swipe is 255.
class Gestures : public EngineTest {
public:
    Gestures() {
        TouchManager::OnSwipeDetected.Add(&diary, [this](Swipe way, Vec2) { diary.Write(std::string(EnumName(way))); });
        TouchManager::OnHold.Add(&diary, [this] { diary.Write("Hold"); });
        TouchManager::OnDrag.Add(&diary,
                                 [this](Vec2, Vec2, DragType type) { diary.Write(std::string(EnumName(type))); });
    }

    // Moves right in equal parts, one for each frame, so the frame count sets the pace. 300 pixels
    // in 3 frames go from 50 over 150 and 250 to 350. The frame after the release lets the end of
    // the stroke be reported.
    std::string Stroke(float pixels, int frames) {
        driver->Press({50, 500});
        for (int frame = 1; frame <= frames; ++frame) driver->Move({50 + pixels * frame / frames, 500});
        driver->Release();
        Frames();
        return diary.Take();
    }

    Diary diary;
    TouchManager& reader = SceneObject::Create("Reader").Add<TouchManager>();
};

TEST_F(Gestures, AStrokeIsJudgedByTheModeItsLengthAndItsPace) {
    using enum TouchManagerMode;
    // A swipe has to be long and quick: 200 pixels are too short, and 400 over 11 frames too slow
    // unless the check is continuous. That slow stroke is silent when drags are cancelled and is
    // heard as a drag when they are not. Even with the continuous check, 270 pixels over 11 frames
    // come out as a drag.
    const struct {
        TouchManagerMode mode;
        bool continuous, cancelsDrag;
        float pixels;
        int frames;
        const char* heard;
    } cases[] = {
        {SwipeNDrag, false, true, 300, 3, "Right"},
        {SwipeNDrag, false, true, 200, 3, ""},
        {SwipeNDrag, false, true, 400, 11, ""},
        {SwipeNDrag, true, true, 400, 11, "Right"},
        {SwipeNDrag, false, false, 400, 11, "DragBegin Drag DragEnds"},
        {SwipeNDrag, true, true, 270, 11, "DragBegin Drag DragEnds"},
        {OnlySwipe, false, true, 400, 40, ""},
        {OnlySwipe, true, true, 400, 40, "Right"},
        {OnlyDrag, false, true, 400, 3, "DragBegin Drag Drag DragEnds"},
    };
    for (int row = 0; const auto& [mode, continuous, cancelsDrag, pixels, frames, heard] : cases) {
        reader.Mode = mode;
        reader.ContinuousSwipeCheck = continuous;
        reader.CancelDragAfterSwipe = cancelsDrag;
        // The rows share one reader, so a stroke has to leave nothing behind for the next.
        EXPECT_EQ(Stroke(pixels, frames), heard) << "row " << row;
        ++row;
    }
}

TEST_F(Gestures, AFingerAtRestHoldsOnceAndTheTesterLogsIt) {
    reader.Object().Add<TouchManager_tester>();
    driver->Press({50, 500});
    Step(0.9);
    EXPECT_EQ(diary.Take(), "");
    // The finger rests for 2.9 seconds in all, and the hold comes once, not again and again.
    Step(2);
    EXPECT_EQ(diary.Take(), "Hold");
    EXPECT_EQ(LogLines("Hold Click: (50.0, 460.0)").size(), 1u);
}

TEST_F(Gestures, DirectionsHaveTheirSectors) {
    using enum TouchDirectionsForSwipe;
    // Angles run from right towards up. With four directions the border between right and up lies
    // between 29 and 45 degrees. With two, the nearer side wins however steep the stroke is: 100
    // degrees leans left, and -10 points down.
    const struct {
        TouchDirectionsForSwipe directions;
        float degrees;
        Swipe swipe;
    } cases[] = {{fourDirections, 45, Swipe::Up},         {fourDirections, 29, Swipe::Right},
                 {eightDirections, 45, Swipe::UpRight},   {eightDirections, 20, Swipe::Right},
                 {eightDirections, 225, Swipe::DownLeft}, {horizontalDirections, 100, Swipe::Left},
                 {verticalDirections, -10, Swipe::Down}};
    for (const auto& [directions, degrees, swipe] : cases) {
        reader.touchDirectionsForSwipe = directions;
        // The vector is 9 long, far below the shortest swipe, so the direction is told from the
        // angle alone.
        EXPECT_EQ(reader.GetSwipeDirByTouch(Vec2{9, 0}.Rotated(degrees)), swipe) << degrees;
    }
}

TEST_F(Gestures, NothingIsReadWhileNobodyListens) {
    const auto swipes = [this] {
        driver->Press({50, 500});
        for (int frame = 1; frame <= 3; ++frame) driver->Move({50 + 100.0f * frame, 500});
        driver->Release();
        return TouchManager::IsSwiping();
    };
    const auto stopListening = [this] {
        TouchManager::OnSwipeDetected.RemoveAll(&diary);
        TouchManager::OnHold.RemoveAll(&diary);
        TouchManager::OnDrag.RemoveAll(&diary);
    };
    stopListening();
    EXPECT_FALSE(swipes());
    // A listener to another event is enough to have the swipe followed, though it does nothing
    // itself.
    TouchManager::OnTouch.Add(&diary, [](Vec2, SimpleTouchType) {});
    EXPECT_TRUE(swipes());
    TouchManager::OnTouch.RemoveAll(&diary);
    Frames(3);
    // With the listener gone nothing is read, so nothing resets the state either.
    EXPECT_TRUE(TouchManager::IsSwiping()) << "the last gesture stays";
}

TEST_F(Gestures, ASecondReaderRemovesItself) {
    // The handle turns false once its component is destroyed, which a plain reference could not
    // tell.
    const Handle second(SceneObject::Create("Second").Add<TouchManager>());
    EXPECT_EQ(Stroke(300, 3), "Right");
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace zorvan
