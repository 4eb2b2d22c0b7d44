/*
 * Fills in the options a test left open, builds the driver from them, and offers waiting by frames
 * and the tap position of an object. A test's own data folder, asset folder or clock start is
 * kept.
 */
#include "Support/EngineTest.h"

#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Platform/Desktop/System/Clocks.h"

namespace zorvan {

EngineTest::EngineTest(Options options) {
    if (options.dataDir.empty()) options.dataDir = DataFolder();
    if (options.assets.empty()) options.assets = AssetFolder();
    if (!options.now) options.now = platform::FromTimestamp(StartTime);
    driver = std::make_unique<Driver>(options);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked before each frame and once more after the last, so even a limit of
    // 0 checks it once.
    for (int frame = 0; frame < maxSeconds * Driver::FramesPerSecond; ++frame, Frames()) {
        if (condition()) return true;
    }
    return condition();
}

Vec2 EngineTest::CenterOf(const SceneObject& object) {
    Canvas* canvas = object.GetAbove<Canvas>();
    if (!canvas) throw std::logic_error(object.Path() + " is on no canvas");
    const Vec2 pixel = canvas->WorldToScreen()(object.rect.WorldBox().Center());
    // Turns a height counted from the bottom into one from the top: on a screen 960 high, 900
    // becomes 60.
    return {pixel.x, Screen::Size().y - pixel.y};
}

}  // namespace zorvan
