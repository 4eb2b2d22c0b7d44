/*
 * Drives the controls the way a player would, with presses, moves, wheel notches and keys sent
 * through the driver, and reads back positions, texts and events. The Scrolling fixture builds a
 * canvas, a view and a long list, and notes drags and clicks in a diary. The Controls tests make
 * their own objects: two text fields that compete for the keyboard, and a dashed line whose points
 * are computed without any input.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Polyline.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/TextField.h"
#include "Support/Diary.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

/// A view of 1000 units in the middle of the screen, at the top of a list of 3000. A pixel is two units.
struct Scrolling : EngineTest {
    Scrolling() {
        view.GetRect().SetSize({1000, 1000});
        // Anchor and pivot at the top make y = 0 the start of the list and 3000 - 1000 = 2000 its
        // end.
        list.rect.SetAnchor(anchor::Top).SetPivot(anchor::Top).SetSize({1000, 3000});
        list.Add<Graphic>().catchesTaps = true;
        // The finger goes down on this button, so a drag that counted as a tap would leave a
        // "click" in the diary.
        list.Add<Button>().OnClick.Add(diary.Writes("click"));
        view.content = list;
        view.OnDragBegan.Add(diary.Writes("began"));
        view.OnDragEnded.Add(diary.Writes("ended"));
        // Game time stands still in these tests, so coasting and springing back have to run on
        // real time.
        Time::scale = 0;
    }

    void DragUp(float pixels) {
        driver->Press({270, 480});
        for (int step = 1; step <= 10; ++step) driver->Move({270, 480 - pixels * step / 10});
    }
    float Scrolled() const { return list.rect.Position().y; }

    Diary diary;
    ScrollView& view = SceneObject::Create("canvas").Add<Canvas>().Object().AddChild("view").Add<ScrollView>();
    SceneObject& list = view.Object().AddChild("list");
};

TEST_F(Scrolling, FollowsTheFingerAndCoastsToAStopWithinTheEnds) {
    DragUp(200);
    // 200 pixels are 400 units. The tolerance leaves room for one of the ten moves, 40 units,
    // before the drag takes hold.
    EXPECT_NEAR(Scrolled(), 400, 41);
    driver->Release();
    EXPECT_EQ(diary.Take(), "began ended");
    Step(4);
    EXPECT_GT(Scrolled(), 600);
    EXPECT_EQ(view.velocity, Vec2{});

    // Fast enough to shoot far past the end; the list has to come to rest on it.
    view.velocity = {0, 20'000};
    Step(2);
    EXPECT_NEAR(Scrolled(), 2000, 0.02f);
    EXPECT_EQ(list.rect.Position().x, 0);
}

TEST_F(Scrolling, ResistsBeyondAnEndAndSpringsBack) {
    DragUp(-200);
    // Without resistance the 200 pixels would pull the list to -400. It has to give way, but by
    // less than half.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    driver->Release();
    Step(1);
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-4f);
}

TEST_F(Scrolling, ARunOfWheelNotchesIsOneDragThatStopsAtTheEnd) {
    // Normalized positions run from 1 at the top to 0 at the bottom, so 0.1 leaves nine tenths of
    // 2000 above, which is 1800.
    view.SetNormalizedPosition({0, 0.1f});
    EXPECT_NEAR(Scrolled(), 1800, 0.01f);
    for (int notch = 0; notch < 5; ++notch) driver->Send(platform::WheelInput{270, 480, -1});
    Step(1);
    EXPECT_NEAR(Scrolled(), 2000, 0.02f);
    EXPECT_EQ(diary.Take(), "began ended");
}

using Controls = EngineTest;

TEST_F(Controls, TypingGoesToTheFocusedFieldByWholeCharacters) {
    auto &first = SceneObject::Create("first").Add<TextField>(), &second = SceneObject::Create("next").Add<TextField>();
    Diary diary;
    second.maxLength = 3;
    second.OnSubmitted.Add(diary.Writes("submitted"));
    first.Focus();
    second.Focus();
    // The tab is ignored, "aé猫" fills the three places and z finds none left. The backspace then
    // removes 猫 as one character, though it is three bytes long, and the line break submits.
    driver->Type("a\té猫z\b\n");
    EXPECT_EQ(second.Value(), "aé");
    EXPECT_EQ(diary.Take(), "submitted");
    second.Object().SetActive(false);
    driver->Type("x");
    // The field that had the focus is inactive now, and the x must not fall back to the first
    // field either.
    EXPECT_EQ(first.Value() + second.Value(), "aé");
}

TEST_F(Controls, DashesSlideAlongALineForTwoDistances) {
    auto& line = SceneObject::Create("line").Add<Polyline>();
    // The line is 48 units long, 16 across and 32 up. The repeated corner makes a piece without
    // length, which must not disturb the measuring.
    line.SetPoints({{0, 0}, {16, 0}, {16, 0}, {16, 32}});
    line.clampOverDistance = true;
    line.distanceCounter = 16;
    const auto drawn = [&line](bool lineList, float offset) {
        line.lineList = lineList;
        line.distanceCounterOffset = offset;
        return line.DrawnPoints();
    };
    // Points lie every 16 units from the offset on, with the line's end added: 4, 20, 36 and 48
    // along the line. An offset of 24 gives 24, 40 and 48.
    EXPECT_EQ(drawn(true, 4), (std::vector<Vec2>{{4, 0}, {16, 4}, {16, 20}, {16, 32}}));
    EXPECT_EQ(drawn(true, 24), (std::vector<Vec2>{{16, 8}, {16, 24}, {16, 32}}));
    // The offset stops at two distances, so 99 counts as 32, which is 16 units up the second
    // piece.
    EXPECT_EQ(drawn(true, 99).front(), (Vec2{16, 16}));
    // Without lineList the offset has no effect.
    EXPECT_EQ(drawn(false, 24), drawn(false, 0));
    line.skipAtStart = 0.2f;
    line.skipAtEnd = 0.4f;
    // Of the four points for this offset, the first and the last fall away.
    EXPECT_EQ(drawn(true, 4), (std::vector<Vec2>{{16, 4}, {16, 20}}));

    // Taken literally, this distance would ask for more points than memory holds, so their number
    // has to be bounded.
    line.distanceCounter = 1e-20f;
    EXPECT_LT(line.DrawnPoints().size(), 5000u);
}

}  // namespace
}  // namespace zorvan
