#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>
#include <thread>

#include "Platform/Desktop/Display/Display.h"
#include "Support/ChildProcess.h"
#include "Support/DataFolderTest.h"

namespace zorvan {
namespace {

/// A virtual display of the test's own.
class WindowTest : public DataFolderTest {
protected:
    void SetUp() override {
        const std::optional<std::string> display = server_.ReadLine();
        ASSERT_TRUE(display) << "Xvfb did not start";
        ::setenv("DISPLAY", (":" + *display).c_str(), true);
        ::setenv("SDL_VIDEODRIVER", "x11", true);
    }

    /// The window closes while its display server still runs.
    void TearDown() override { shown.reset(); }

    /// A square window, opened and shown, into which the test draws.
    platform::Graphics& ShowSquare(int side) {
        Result<std::unique_ptr<platform::DesktopDisplay>> started = platform::DesktopDisplay::Start(side, side);
        if (!started) throw std::runtime_error(started.Reason());
        shown = std::move(*started);
        const Result<> opened = shown->Open("");
        if (!opened) throw std::runtime_error(opened.Reason());
        shown->Show();
        return shown->GetGraphics();
    }

    /// The display that `ShowSquare` started.
    std::unique_ptr<platform::DesktopDisplay> shown;
    static constexpr int ScreenWidth = 270, ScreenHeight = 480;

    /// Whether the virtual screen shows `color` at (x, y) within a few seconds.
    [[nodiscard]] bool ScreenShows(platform::Rgba color, int x, int y) const {
        for (int tries = 0; tries < 100; ++tries) {
            const std::string screen = Screen();
            if (!screen.empty() && screen.compare((y * ScreenWidth + x) * 4, 3, Bgr(color)) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return false;
    }

    /// Where the screen first shows `color`, reading row by row.
    std::pair<int, int> FindOnScreen(platform::Rgba color) const {
        const std::string screen = Screen();
        for (std::size_t at = 0; at + 4 <= screen.size(); at += 4) {
            if (screen.compare(at, 3, Bgr(color)) == 0) {
                const auto index = static_cast<int>(at / 4);
                return {index % ScreenWidth, index / ScreenWidth};
            }
        }
        return {-1, -1};
    }

private:
    /// The screen's rows of pixels, with which its file ends, four bytes each: blue, green, red and one to spare. Empty
    /// while the file is shorter.
    std::string Screen() const {
        constexpr std::size_t Bytes = ScreenWidth * ScreenHeight * 4;
        const std::string bytes = ReadFile(temp / "Xvfb_screen0");
        return bytes.size() < Bytes ? std::string() : bytes.substr(bytes.size() - Bytes);
    }

    static std::string Bgr(platform::Rgba color) {
        return {static_cast<char>(color.b), static_cast<char>(color.g), static_cast<char>(color.r)};
    }

    ChildProcess server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "270x480x24", "-fbdir", temp / "", "-nolisten",
                          "tcp", "-nocursor", "-noreset"}};
};

/// The colours in the lower half of the virtual screen, whose file ends with its rows of pixels: blue, green and red.
std::set<std::string> ColoursOn(const Path& screen) {
    constexpr std::size_t HalfScreenBytes = 270 * 240 * 4;
    const std::string bytes = ReadFile(screen);
    std::set<std::string> colours;
    for (std::size_t back = 4; back <= std::min(HalfScreenBytes, bytes.size()); back += 4) {
        colours.insert(bytes.substr(bytes.size() - back, 3));
    }
    return colours;
}

TEST_F(WindowTest, TheRealGameShowsAFrameWithoutASoundDeviceAndQuitsOnASignal) {
    const Path screen = temp / "Xvfb_screen0";
    ASSERT_EQ(ColoursOn(screen).size(), 1u);

    ::setenv("ALSOFT_DRIVERS", "none", true);
    ChildProcess game({BuiltProgram("zorvan-pairs"), "--data-dir", DataFolder(), "--size", "270x480", "--offline"});
    constexpr std::size_t ColoursOfAPicture = 30;
    for (int tries = 0; tries < 1200 && ColoursOn(screen).size() < ColoursOfAPicture; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_GE(ColoursOn(screen).size(), ColoursOfAPicture);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(LogLines("Exception"), testing::IsEmpty());
}

TEST_F(WindowTest, APicturePresentedWhileTheWindowOpensShowsOnceItIsOpen) {
    using namespace platform;
    const Path screen = temp / "Xvfb_screen0";
    Result<std::unique_ptr<DesktopDisplay>> started = DesktopDisplay::Start(270, 480);
    ASSERT_TRUE(started) << started.Reason();
    DesktopDisplay& display = **started;
    const auto nextSize = [&] {
        const std::optional<InputEvent> event = display.GetWindow().Poll();
        const auto* size = event ? std::get_if<ResizeInput>(&*event) : nullptr;
        return size ? std::pair{size->width, size->height} : std::pair{0, 0};
    };
    EXPECT_EQ(nextSize(), std::pair(270, 480));
    EXPECT_EQ(nextSize(), std::pair(0, 0));
    display.GetGraphics().Begin(270, 480, {255, 0, 0, 255});
    display.GetGraphics().Present();

    const Result<> opened = display.Open("");
    ASSERT_TRUE(opened) << opened.Reason();
    display.Show();
    const std::set<std::string> red{std::string("\0\0\xFF", 3)};
    for (int tries = 0; tries < 100 && ColoursOn(screen) != red; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(ColoursOn(screen), red);
    EXPECT_EQ(nextSize(), std::pair(270, 480));
}

TEST_F(WindowTest, ShowsEveryChangeThoughItRedrawsOnlyWhatDiffers) {
    using namespace platform;
    constexpr int Side = 270;
    constexpr Rgba White{255, 255, 255, 255}, Blue{0, 0, 255, 255}, Red{255, 0, 0, 255}, Veil{0, 128, 0, 128};
    Graphics& graphics = ShowSquare(Side);
    const auto texture = graphics.CreateTexture(1, 1);
    // Each square is clipped to itself, so that no clip of one picture may hold over into the next.
    const auto square = [&](GpuTexture* pixels, int at, int side, Rgba color) {
        const auto start = static_cast<float>(at), end = static_cast<float>(at + side);
        const std::array<DrawVertex, 4> corners{
            {{start, start, color}, {end, start, color}, {end, end, color}, {start, end, color}}};
        graphics.Draw(pixels, corners, std::array{0, 1, 2, 0, 2, 3}, {at, at, side, side});
    };

    // A chip that stays, moves, is repainted and goes, over a veil that would thicken if it were drawn over itself.
    for (const auto& [at, color] :
         {std::pair{4, Red}, {4, Red}, {10, Red}, {10, White}, {50, Red}, {44, Red}, {-1, Red}}) {
        if (at != 4) texture->Write(0, 0, {1, 1, {color}});
        graphics.Begin(Side, Side, Blue);
        square(nullptr, 0, Side, Veil);
        if (at >= 0) square(at == 4 ? nullptr : texture.get(), at, 4, at == 4 ? color : White);
        const Bitmap picture = graphics.ReadPixels();
        for (int step = 0; step < Side; ++step) {
            const bool onChip = at >= 0 && step >= at && step < at + 4;
            ASSERT_EQ(picture.pixels[step * Side + step], (onChip ? color : Rgba{0, 128, 127, 255}))
                << at << " " << step;
        }
    }
}

TEST_F(WindowTest, PutsEachPresentedChangeOnTheScreen) {
    using namespace platform;
    constexpr int Side = 270, Chip = 30;
    constexpr Rgba Blue{0, 0, 255, 255}, Red{255, 0, 0, 255};
    Graphics& graphics = ShowSquare(Side);
    graphics.Begin(Side, Side, Blue);
    graphics.Present();
    ASSERT_TRUE(ScreenShows(Blue, Side / 2, ScreenHeight / 2));
    const auto [left, top] = FindOnScreen(Blue);
    // A chip that comes, moves and goes, while the window shows the rest of the last picture.
    for (const int at : {20, 150, -1}) {
        graphics.Begin(Side, Side, Blue);
        if (at >= 0) {
            const auto start = static_cast<float>(at), end = static_cast<float>(at + Chip);
            const std::array<DrawVertex, 4> corners{
                {{start, start, Red}, {end, start, Red}, {end, end, Red}, {start, end, Red}}};
            graphics.Draw(nullptr, corners, std::array{0, 1, 2, 0, 2, 3}, {0, 0, Side, Side});
        }
        graphics.Present();
        for (const int place : {20, 150}) {
            const int middle = place + Chip / 2;
            EXPECT_TRUE(ScreenShows(place == at ? Red : Blue, left + middle, top + middle)) << at << " " << place;
        }
    }
}

TEST_F(WindowTest, RepaintsApartTheFewShapesOfOneCallThatMoveComeOrGo) {
    using namespace platform;
    constexpr int Side = 270, Chip = 4, Whole = Side * Side;
    constexpr Rgba Blue{0, 0, 255, 255}, Red{255, 0, 0, 255}, Veil{0, 128, 0, 128}, Veiled{0, 128, 127, 255};
    Graphics& graphics = ShowSquare(Side);

    // A veil and chips on the diagonal in one call: one stays in the middle, two move towards each other from the
    // corners, and one comes and goes between them; then many come at once, which are joined into a few areas near
    // them rather than one box around them all. The first two pictures are painted whole, the second to be kept.
    struct Frame {
        std::vector<int> chips;
        int mostRepainted;
    };
    for (const auto& [chips, mostRepainted] : {Frame{{20, 130, 240}, Whole},
                                               {{20, 130, 240}, Whole},
                                               {{20, 130, 240}, 0},
                                               {{23, 130, 236}, 400},
                                               {{23, 130, 180, 236}, 400},
                                               {{27, 130, 180, 233}, 400},
                                               {{27, 130, 233}, 400},
                                               {{27, 130, 233}, 0},
                                               {{30, 70, 100, 130, 170, 236}, 5000}}) {
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        const auto square = [&](int at, int side, Rgba color) {
            const auto start = static_cast<float>(at), end = static_cast<float>(at + side);
            const int first = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(),
                            {{start, start, color}, {end, start, color}, {end, end, color}, {start, end, color}});
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        };
        square(0, Side, Veil);
        for (const int at : chips) square(at, Chip, Red);
        graphics.Begin(Side, Side, Blue);
        graphics.Draw(nullptr, vertices, indices, {0, 0, Side, Side});
        const Bitmap picture = graphics.ReadPixels();
        EXPECT_LE(shown->RepaintedPixels(), mostRepainted) << chips.size() << " " << chips.front();
        for (int step = 0; step < Side; ++step) {
            const bool onChip = std::ranges::any_of(chips, [step](int at) { return step >= at && step < at + Chip; });
            ASSERT_EQ(picture.pixels[step * Side + step], onChip ? Red : Veiled) << chips.front() << " " << step;
        }
    }
}

TEST_F(WindowTest, RepaintsOnlyTheShapesThatShowTexelsWrittenSince) {
    using namespace platform;
    constexpr int Side = 270, Chip = 20;
    constexpr Rgba Blue{0, 0, 255, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, White{255, 255, 255, 255};
    Graphics& graphics = ShowSquare(Side);
    const auto texture = graphics.CreateTexture(4, 1);
    texture->Write(0, 0, {4, 1, {Red, Red, Red, Red}});
    // Two chips in one call, which show the first texel and the third.
    constexpr std::array<std::pair<int, float>, 2> Chips{{{20, 0.125f}, {200, 0.625f}}};
    const auto paint = [&] {
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        for (const auto& [at, u] : Chips) {
            const auto start = static_cast<float>(at), end = static_cast<float>(at + Chip);
            const int first = static_cast<int>(vertices.size());
            for (const auto& [x, y] :
                 {std::pair{start, start}, std::pair{end, start}, std::pair{end, end}, std::pair{start, end}}) {
                vertices.push_back({x, y, White, u, 0.5f});
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        }
        graphics.Begin(Side, Side, Blue);
        graphics.Draw(texture.get(), vertices, indices, {0, 0, Side, Side});
        return graphics.ReadPixels();
    };
    paint();
    paint();

    struct Write {
        int texel;
        int mostRepainted;
        Rgba first, third;
    };
    constexpr int AroundAChip = (Chip + 3) * (Chip + 3);
    for (const auto& [texel, mostRepainted, first, third] :
         {Write{3, 0, Red, Red}, {2, AroundAChip, Red, Green}, {0, AroundAChip, Green, Green}}) {
        texture->Write(texel, 0, {1, 1, {Green}});
        const Bitmap picture = paint();
        EXPECT_LE(shown->RepaintedPixels(), mostRepainted) << texel;
        EXPECT_EQ(shown->RepaintedPixels() > 0, mostRepainted > 0) << texel;
        const auto middle = [&](int at) { return picture.pixels[(at + Chip / 2) * Side + at + Chip / 2]; };
        EXPECT_EQ(middle(Chips[0].first), first) << texel;
        EXPECT_EQ(middle(Chips[1].first), third) << texel;
    }
}

}  // namespace
}  // namespace zorvan
