#include <algorithm>
#include <ctime>
#include <fstream>
#include <map>
#include <numeric>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "App/Drive/ScreenView.h"
#include "Headless.h"
#include "Support/CountingGraphics.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/PopUp.h"

namespace zorvan {
namespace {

/// Plays the real game, drawing every frame, and notes the main thread's CPU time of each in milliseconds.
class TimedPlay {
public:
    TimedPlay() {
        // The end of an earlier benchmark's engine has marked the app as quitting.
        GameFlow::ApplicationIsQuitting = false;
        headless_.driver.OpenGame();
    }

    /// `cause` counts as part of the first frame.
    void Run(double seconds, const std::function<void()>& cause = {}) {
        for (int frame = 0; frame < seconds * Driver::FramesPerSecond; ++frame) {
            const double before = ThreadMilliseconds();
            if (frame == 0 && cause) cause();
            headless_.driver.Frames(1, true);
            frames_.push_back(ThreadMilliseconds() - before);
            mostDrawCalls = std::max(mostDrawCalls, graphics_.drawCalls);
        }
    }

    void Tap(Vec2 at) {
        using Pointer = platform::PointerInput;
        for (const Pointer::Kind kind : {Pointer::Kind::Press, Pointer::Kind::Release}) {
            Run(0.1, [&] { headless_.driver.Send(Pointer{kind, at.x, at.y}); });
        }
    }

    /// The frames since the last call.
    std::vector<double> TakeFrames() { return std::exchange(frames_, {}); }

    int mostDrawCalls = 0;

private:
    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    Headless headless_;
    CountingGraphics graphics_;
    std::vector<double> frames_;
};

/// What the process holds in memory now.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void WarnThrough(int path, int depth);

/// Two ways down, so that each path of calls logs from a stack of its own. What follows the call keeps it a call.
[[gnu::noinline]] void WarnThroughLeft(int path, int depth) {
    WarnThrough(path, depth);
    benchmark::ClobberMemory();
}

[[gnu::noinline]] void WarnThroughRight(int path, int depth) {
    WarnThrough(path, depth);
    benchmark::ClobberMemory();
}

/// Logs a warning at the end of `depth` calls, each to the left or the right as the bits of `path` say.
void WarnThrough(int path, int depth) {
    if (depth == 0) return Trace::LogWarning("A warning for the benchmark");
    (path % 2 ? WarnThroughLeft : WarnThroughRight)(path / 2, depth - 1);
}

/// The places of the cards, twins side by side.
std::vector<Vec2> CardsByPair() {
    std::multimap<int, Vec2> cards;
    for (const ScreenView::Item& item : ScreenView::Now().items) {
        if (item.card && item.tap) cards.emplace(item.card->id, item.rect.Center());
    }
    std::vector<Vec2> places;
    for (const auto& [id, place] : cards) places.push_back(place);
    return places;
}

/// A level of 48 cards from the deal to the win, logged warnings, and the first opening of the menu's pop-ups.
/// The counters are milliseconds of the main thread's CPU, with the painting of texts and the decoding of pictures:
/// each worst frame must stay within 16. The level's mean is there to be followed; update, layout and batching alone,
/// whose budget is 0.3 a frame, are what BoardFrame measures.
/// A process can start the game only once, so this runs once, and after the other benchmarks.
void WholeGame(benchmark::State& state) {
    constexpr int FullBoardLevel = 101;
    TimedPlay play;
    const auto noteWorst = [&](const std::string& name) { state.counters[name] = std::ranges::max(play.TakeFrames()); };
    for (auto _ : state) {
        play.Run(4);
        play.TakeFrames();
        for (const std::string alias : {"SettingsPopUp", "DailyGiftPopUp", "RoulettePopUp", "QuestPopUp"}) {
            play.Run(1, [&] { PopUp::ShowAdvancedPopUp(alias); });
            noteWorst("worst" + alias);
            play.Run(5, [] { PopUp::CloseAllAdvancedPopUps(false); });
            play.TakeFrames();
        }
        state.counters["residentMiBBeforeWarnings"] = ResidentMiB();
        play.Run(0.1, [] { WarnThrough(0, 7); });
        noteWorst("worstWarning");
        // A warning names its stack in words that must leave nothing behind, however many stacks there are.
        for (int warning = 2; warning <= 100; ++warning) {
            play.Run(1.0 / Driver::FramesPerSecond, [warning] { WarnThrough(warning, 7); });
            if (warning == 10 || warning == 100)
                state.counters["residentMiBAfterWarning" + std::to_string(warning)] = ResidentMiB();
        }
        play.TakeFrames();

        play.Run(3, [] { GameFlow::i()->GoToGame(FullBoardLevel); });
        noteWorst("worstDeal");
        const std::vector<Vec2> cards = CardsByPair();
        if (cards.size() != 48) return state.SkipWithError("the board is not a full one");
        play.mostDrawCalls = 0;
        for (const Vec2 card : cards) play.Tap(card);
        const std::vector<double> level = play.TakeFrames();
        state.counters["meanInLevel"] = std::reduce(level.begin(), level.end()) / level.size();
        state.counters["worstInLevel"] = std::ranges::max(level);
        state.counters["mostDrawCalls"] = play.mostDrawCalls;
        play.Run(5);
        noteWorst("worstWinPopUp");
    }
}
BENCHMARK(WholeGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvan
