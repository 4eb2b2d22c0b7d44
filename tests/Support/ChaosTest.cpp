/*
 * Plays the game in a child process by drawing weighted random deeds and sending them as text
 * commands. Commands go through Send, which keeps them for the transcript, adds up their frames
 * and starts a new process when the game quits. The counters, the generator and the longest
 * history seen live on across those restarts, so a later run is checked against what earlier ones
 * saved. Problems in the saves are recorded as test failures, while a caught engine exception or a
 * missing way to the menu ends the play by throwing.
 */
#include "Support/ChaosTest.h"

#include <cstdlib>
#include <iostream>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zorvan {
namespace {

// The order must match the weights below, since an index drawn from them is cast to this type. The
// weights add up to 95.5, not 100, so a tap on a target comes in about 47% of the draws.
enum class Deed { TapTarget, TapAnywhere, Back, Wait, LongWait, Drag, Blur, Resize, Clock, Ads, Kill, Quit };

/// How often each deed comes, in the order above.
constexpr double Weights[] = {45, 6, 8, 14, 2, 5, 3, 3, 4, 4, 1, 0.5};

/// Phones held upright and sideways, a tablet, a square and a thin strip.
constexpr int Shapes[][2] = {{540, 960}, {1080, 2340}, {360, 640}, {800, 1280}, {1280, 800},
                             {960, 540}, {2340, 1080}, {700, 700}, {1600, 300}};

/// The frames that `drive` runs for one command.
std::int64_t FramesOf(const std::string& command) {
    if (command.starts_with("step ")) {
        // A short step such as "step 0.00" still counts as one frame.
        return std::max<std::int64_t>(1, std::llround(std::stod(command.substr(5)) * Driver::FramesPerSecond));
    }
    if (command.starts_with("tap ")) return 2;
    for (const char* one : {"press", "move", "release", "back", "focus", "resize"}) {
        if (command.starts_with(one)) return 1;
    }
    // Commands such as "clock", "ads" and "quit" add nothing to the count.
    return 0;
}

std::int64_t FromEnvironment(const char* name, std::int64_t otherwise) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and one that does not start with a number makes stoll
    // throw.
    return value && *value ? std::stoll(value) : otherwise;
}

}  // namespace

std::uint64_t ChaosTest::FirstSeed(std::uint64_t otherwise) {
    return FromEnvironment("CHAOS_SEED", static_cast<std::int64_t>(otherwise));
}

std::int64_t ChaosTest::FramesEach(std::int64_t otherwise) {
    return FromEnvironment("CHAOS_FRAMES", otherwise);
}

void ChaosTest::Play(std::uint64_t seed, std::int64_t frames) {
    // The frame count is not reset with the generator, so the limit applies to the total of this
    // object. The last deed may run past it, by up to 40 seconds of play.
    random_.seed(seed_ = seed);
    Restart();
    for (int deeds = 0; frames_ < frames; ++deeds) {
        Act();
        if (deeds % 100 == 99) CheckLog();
    }
}

Json ChaosTest::Send(const std::string& command) {
    // Kept before it is sent, so that a command that crashes the game is the last one in the
    // transcript.
    transcript_.push_back(command);
    frames_ += FramesOf(command);
    const Json answer = Ask(command);
    // Other commands can end the game too, which the answer tells. Restart sends commands of its
    // own, but the caller still gets the answer of the run that ended.
    if (answer.value("quit", false) || command == "quit") Restart();
    return answer;
}

void ChaosTest::Act() {
    switch (static_cast<Deed>(Weighted(Weights))) {
        case Deed::TapTarget: return TapSomething();
        case Deed::TapAnywhere: {
            const Vec2 at = Anywhere();
            Send(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
            return;
        }
        case Deed::Back: Send("back"); return;
        case Deed::Wait: Send(fmt::format("step {:.2f}", Between(0.02, 2))); return;
        case Deed::LongWait: Send(fmt::format("step {:.1f}", Between(5, 40))); return;
        case Deed::Drag: return Drag();
        case Deed::Blur:
            Send("focus off");
            Send(fmt::format("step {:.2f}", Between(0, 3)));
            Send("focus on");
            return;
        case Deed::Resize: {
            const auto& shape = Shapes[Below(std::size(Shapes))];
            // Remembered so that later random points fall within the new screen.
            std::tie(width_, height_) = std::pair(shape[0], shape[1]);
            Send(fmt::format("resize {} {}", width_, height_));
            return;
        }
        case Deed::Clock: {
            // Mostly forwards, by minutes up to days; now and then backwards, by up to a day.
            const double seconds =
                Between(0, 1) < 0.75 ? std::exp(Between(std::log(10), std::log(3 * 86400))) : -Between(1, 86400);
            // The draw is even over the logarithm, so short and long jumps both come often: half
            // of the forward ones stay below about 1610 seconds, though the longest is three days.
            Send(fmt::format("clock {:.0f}", seconds));
            return;
        }
        case Deed::Ads: {
            // One draw decides: 30% of the time ads fail, 20% they never load, and otherwise they
            // take up to 8 seconds.
            const double pick = Between(0, 1);
            Send(pick < 0.3 ? "ads fail" : pick < 0.5 ? "ads never" : fmt::format("ads {:.1f}", Between(0, 8)));
            return;
        }
        case Deed::Kill: return KillAndRestart();
        case Deed::Quit: Send("quit"); return;
    }
}

void ChaosTest::TapSomething() {
    const ScreenView view = Look();
    ++places_[view.scene];
    for (const std::string& popUp : view.popups) ++places_[view.scene + "/" + popUp];
    std::vector<ScreenView::Item> targets = view.items;
    std::erase_if(targets, [](const ScreenView::Item& item) { return !item.tap; });
    if (targets.empty()) {
        // Without a target, time still has to pass, or the next look could find the same screen.
        Send("step 0.25");
        return;
    }
    const auto& target = targets[Below(targets.size())];
    const Vec2 at = target.rect.Center();
    Send(fmt::format("tap {:.0f} {:.0f}", at.x, at.y));
    // The wait may be next to nothing, so the next deed can land in the middle of a transition.
    Send(fmt::format("step {:.2f}", Between(0, 0.6)));
}

void ChaosTest::Drag() {
    const Vec2 from = Anywhere();
    Send(fmt::format("press {:.0f} {:.0f}", from.x, from.y));
    for (std::size_t moves = 1 + Below(6); moves > 0; --moves) {
        const Vec2 to = Anywhere();
        Send(fmt::format("move {:.0f} {:.0f}", to.x, to.y));
    }
    Send("release");
}

Vec2 ChaosTest::Anywhere() {
    return {static_cast<float>(Between(0, width_)), static_cast<float>(Between(0, height_))};
}

void ChaosTest::Restart() {
    if (!transcript_.empty()) transcript_.push_back("# a new run");
    // Each start gets a seed of its own that can be repeated: seed 7 gives 7000, then 7001. The
    // hand's own generator is not seeded again and plays on.
    StartProcess({"--seed", std::to_string(seed_ * 1000 + runs_++)});
    width_ = 540, height_ = 960;
    Send("step 3");
    CheckSaves();
}

void ChaosTest::KillAndRestart() {
    transcript_.push_back("# killed");
    Kill();
    // Checked before the restart, to see what the kill itself left on disk, and once more after
    // the new process has loaded it.
    CheckSaves();
    Restart();
}

void ChaosTest::CheckSaves() {
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        EXPECT_NE(entry.path().extension(), ".bad") << entry.path().filename() << " was set aside";
    }
    if (!HasSave("ProfileFile.dat")) {
        // A missing profile is fine as long as no win has been seen in one.
        EXPECT_EQ(historySeen_, 0u) << "the profile is gone";
        return;
    }
    Json profile;
    try {
        profile = ReadSave();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return;
    }
    const std::size_t history = profile["_LevelHistory"].size();
    EXPECT_GE(history, historySeen_) << "the level history shrank";
    historySeen_ = std::max(historySeen_, history);
}

void ChaosTest::CheckLog() {
    // The first word is cut off, so errors that differ only there are listed once. In a line
    // without a space, find gives npos, and adding 1 wraps to 0, which keeps the whole line.
    for (const std::string& line : LoggedErrors()) errors_.insert(line.substr(line.find(' ') + 1));
    const std::vector<std::string> caught = LogLines("[error] Exception in");
    if (!caught.empty()) throw std::runtime_error("the engine caught " + caught.front());
}

void ChaosTest::ReturnToMenu(int tries) {
    Send("focus on");
    for (; tries > 0; --tries) {
        // A second passes before each look, so that the previous tap or back press can take
        // effect.
        Send("step 1");
        const ScreenView view = Look();
        if (view.scene == "Menu" && view.popups.empty()) return;
        const std::optional<Vec2> door = WayOut(view);
        Send(door ? fmt::format("tap {:.0f} {:.0f}", door->x, door->y) : "back");
    }
    GiveUp("no way back to the menu");
}

std::optional<Vec2> ChaosTest::WayOut(const ScreenView& view) {
    // Leaving a level beats going home, which beats closing a pop-up that may have been opened on the way. A pop-up
    // that has no close button is left by taking the plain choice, and a lost arcade run by finishing it.
    for (const char* name : {"exit", "home", "close", "cancel", "endGame", "normal", "collect", "continue"}) {
        // Matches the end of a path, such as "/closeButton" or "/HomeBtn", whatever the case; a
        // child of such a button does not match.
        const std::regex door(std::string("/") + name + "\\w*(Btn|Button)$", std::regex::icase);
        for (const ScreenView::Item& item : view.items | std::views::reverse) {
            if (item.tap && std::regex_search(item.path, door)) return item.rect.Center();
        }
    }
    return std::nullopt;
}

void ChaosTest::Summarize(std::ostream& out) const {
    out << "seed " << seed_ << ": " << frames_ << " frames in " << runs_ << " runs, " << historySeen_
        << " levels in the history\n";
    for (const auto& [place, looks] : places_) out << "  " << place << ": " << looks << " looks\n";
    for (const std::string& error : errors_) out << "  logged " << error.substr(0, 200) << '\n';
}

void ChaosTest::TearDown() {
    // The commands are printed before the base class tears down, and only for a failed test.
    if (HasFailure()) {
        std::cout << "The chaos of seed " << seed_ << ", " << frames_ << " frames:\n";
        for (const std::string& command : transcript_) std::cout << "  " << command << '\n';
    }
    FlowTest::TearDown();
}

}  // namespace zorvan
