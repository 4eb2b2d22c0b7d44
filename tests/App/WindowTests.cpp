#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

#include "Support/ChildProcess.h"
#include "Support/DataFolderTest.h"

namespace zorvan {
namespace {

using WindowTest = DataFolderTest;

/// How many colours there are in the lower half of the virtual screen, whose file ends with its rows of pixels.
std::size_t ColoursOn(const Path& screen) {
    constexpr std::size_t HalfScreenBytes = 270 * 240 * 4;
    const std::string bytes = ReadFile(screen);
    std::set<std::string_view> colours;
    for (std::size_t back = 4; back <= std::min(HalfScreenBytes, bytes.size()); back += 4) {
        colours.insert(std::string_view(bytes).substr(bytes.size() - back, 3));
    }
    return colours.size();
}

TEST_F(WindowTest, TheRealGameShowsAFrameWithoutASoundDeviceAndQuitsOnASignal) {
    ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "270x480x24", "-fbdir", temp / "", "-nolisten",
                         "tcp", "-nocursor"});
    const std::optional<std::string> display = server.ReadLine();
    ASSERT_TRUE(display) << "Xvfb did not start";
    const Path screen = temp / "Xvfb_screen0";
    ASSERT_EQ(ColoursOn(screen), 1u);

    ::setenv("DISPLAY", (":" + *display).c_str(), true);
    ::setenv("SDL_VIDEODRIVER", "x11", true);
    ::setenv("ALSOFT_DRIVERS", "none", true);
    ChildProcess game({BuiltProgram("zorvan-pairs"), "--data-dir", DataFolder(), "--size", "270x480", "--offline"});
    constexpr std::size_t ColoursOfAPicture = 30;
    for (int tries = 0; tries < 1200 && ColoursOn(screen) < ColoursOfAPicture; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GE(ColoursOn(screen), ColoursOfAPicture);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(LogLines("Exception"), testing::IsEmpty());
}

}  // namespace
}  // namespace zorvan
