/*
 * Drives the engine through text commands, one line each, and checks the JSON that comes back. A
 * test builds a small scene, sends commands with `Ask` or `Do`, and then compares the answer with
 * the engine's own state: its frame count, clock, clicks or pixels. `Ask` hands back whatever was
 * answered, while `Do` accepts nothing but a bare success.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "App/Drive/Commands.h"
#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Platform/Clock.h"
#include "Platform/Desktop/System/Clocks.h"
#include "Platform/Device.h"
#include "Platform/Dispatcher.h"
#include "Support/EngineTest.h"

namespace zorvan {
namespace {

class DriveTest : public EngineTest {
protected:
    Json Ask(const std::string& line) { return Json::parse(Answer(*driver, line)); }
    void Do(const std::string& line) { EXPECT_EQ(Answer(*driver, line), R"({"ok":true})") << line; }

    /// A red button of 200 x 100 pixels whose top left corner is at (170, 230).
    static SceneObject& AddButton() {
        SceneObject& screen = SceneObject::Create("Screen");
        screen.Add<Canvas>();
        SceneObject& button = screen.AddChild("playButton");
        // The canvas draws two units to a pixel here, so 400 x 200 becomes 200 x 100. The centre
        // lies 400 units, or 200 pixels, above the middle of a 540 x 960 window, at (270, 280),
        // which puts the corner at (170, 230).
        button.rect.SetSizeDelta({400, 200}).SetPosition({0, 400});
        button.Add<Image>(Sprite(), Color{1, 0, 0, 1}).catchesTaps = true;
        button.Add<Button>();
        return button;
    }
};

TEST_F(DriveTest, ABadCommandGetsAnErrorAndRunsNoFrame) {
    const std::int64_t frame = Time::Frame();
    // Covers an empty line, an unknown word, a byte that is not UTF-8, missing, surplus and
    // malformed arguments, numbers out of range and a file that cannot be written.
    for (const char* line : {"",
                             "jump",
                             "\xFF",
                             "step",
                             "step -1",
                             "step nan",
                             "step 1x",
                             "step 1 2",
                             "tap 1",
                             "tap 1 y",
                             "release 1",
                             "type",
                             "clock 1e99",
                             "focus maybe",
                             "resize 0 5",
                             "resize 5 99999",
                             "ads soon",
                             "shot",
                             "shot /dev/null/screen.png",
                             "quit now"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_EQ(Ask("tap 1")["error"], "usage: tap X Y");
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_FALSE(driver->HasQuit());
}

TEST_F(DriveTest, StepsMoveBothClocksAndWaitForBackgroundWork) {
    std::int64_t arrivedIn = 0;
    const std::int64_t before = Time::Frame();
    // The work takes 50 ms of real time, far longer than a frame needs, so it can arrive in the
    // first frame only if the step waits for it.
    platform::device.dispatcher->Offload([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        platform::device.dispatcher->Post([&] { arrivedIn = Time::Frame(); });
    });
    Do("step 2");
    Do("clock -60");
    EXPECT_EQ(arrivedIn, before + 1);
    // Two seconds make 120 frames at 60 a second, and moving the clock adds none. The wall clock
    // gains 2 seconds and loses 60, which takes it from 12:00:00 to 11:59:02.
    EXPECT_EQ(Time::Frame(), before + 120);
    EXPECT_EQ(platform::ToTimestamp(platform::device.clock->UnixTicks()), "2030-01-10T11:59:02Z");
}

TEST_F(DriveTest, LookAndTapCountFromTheTopLeft) {
    SceneObject& button = AddButton();
    int clicks = 0;
    button.Get<Button>()->OnClick.Add(Nobody, [&] { ++clicks; });
    SceneObject& label = button.AddChild("label");
    label.rect.Stretch();
    label.Add<Text>("Play");
    Frames();

    const Json items = Ask("look")["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].dump(), R"({"path":"Screen/playButton","rect":[170,230,200,100],"tap":true})");
    EXPECT_EQ(items[1]["text"], "Play");
    // This is where the button would be if y counted from the bottom: 960 - 280 = 680.
    Do("tap 270 680");
    EXPECT_EQ(clicks, 0);
    Do("tap 270 280");
    EXPECT_EQ(clicks, 1);
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriveTest, AShotFollowsTheSizeOfTheWindow) {
    AddButton();
    // The space in the name checks that the command takes the rest of its line as one path.
    const Path file = temp / "two words.png";
    for (const int width : {540, 1000}) {
        Do("resize " + std::to_string(width) + " 960");
        Do("shot " + file.string());
        const platform::Bitmap shot = *platform::DecodeImage(ReadFile(file));
        ASSERT_EQ(shot.width, width);
        constexpr platform::Rgba Red{255, 0, 0, 255};
        // The button stays centred, so its middle is in column 270 of 540 and then 500 of 1000, in
        // row 280 both times. Row 680 would be red in a picture stored upside down.
        EXPECT_EQ(shot.pixels[280 * width + width / 2], Red);
        EXPECT_NE(shot.pixels[680 * width + width / 2], Red);
    }
}

TEST_F(DriveTest, TheGameAskingToQuitRunsTheHooksOnceAndEndsTheStep) {
    struct Quitter : Component {
        int frames = 0, quits = 0;
        void OnFrame() override {
            if (++frames == 3) Engine::RequestQuit();
        }
        void OnQuit() override { ++quits; }
    };
    const Quitter& quitter = SceneObject::Create("Quitter").Add<Quitter>();
    // A full second would be 60 frames, but the step ends with the third, in which the game asks
    // to quit. The later "quit" still succeeds, without another frame or a second `OnQuit`.
    EXPECT_EQ(Ask("step 1")["quit"], true);
    Do("quit");
    EXPECT_EQ(quitter.frames, 3);
    EXPECT_EQ(quitter.quits, 1);
}

}  // namespace
}  // namespace zorvan
