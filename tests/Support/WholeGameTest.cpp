/*
 * Plays level after level in one loop until enough wins have been merged into the profile.
 * WinLevels calls Advance again and again, which does one thing for what shows now and tells
 * whether it acted or only waited. Ads, loading and pop-ups are dealt with before the menu, the
 * map and the cards, since they lie over them. Wins come from the merge event, while losses and
 * win pop-ups are counted from the screen.
 */
#include "Support/WholeGameTest.h"

#include <map>
#include <regex>

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "ZorvanPlugins/Events/FlowEvents.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"

// The address sanitizer's count of the bytes that the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace zorvan {
namespace {

/// No level takes this long, nor any wait between two things to do.
constexpr int MostIdleLooks = 600;
// Each idle look steps this long, so 600 of them make about 30 seconds of game time without
// anything to do.
constexpr double IdleStride = 0.05;

/// What a player taps to go on from each pop-up that opens along the way. The chest opens and closes by itself.
const std::map<std::string, std::string, std::less<>> WaysOn{
    {"WinPopUp", "WinPopUp/continueBtn"},
    {"LosePopUp", "LosePopUp/continueBtn"},
    {"Rate", "acceptBtn"},
    {"ChestPopUp", ""},
};

// Counts the object, its components and everything under it: an object with two components and one
// bare child makes 4.
std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = 1 + object.Components().size();
    for (int child = 0; child < object.ChildCount(); ++child) count += CountBelow(object.Child(child));
    return count;
}

/// The tile of the map that holds an item, as in ".../Tiles/Tile12/Pulse/Body/TileImage".
std::string TileOf(const std::string& path) {
    // The whole step has to match, so "Tiles" and "TileImage" are passed over and "Tile12" is
    // found.
    static const std::regex Tile("Tile[0-9]+");
    for (const std::string& step : Split(path, '/')) {
        if (std::regex_match(step, Tile)) return step;
    }
    return "";
}

bool IsLoading() {
    const LoadingScreenManager* loading = LoadingScreenManager::i();
    // Before there is a loading screen manager, nothing counts as loading.
    return loading && loading->isLoading();
}

}  // namespace

WholeGameTest::WholeGameTest() {
    GEvent_MergeSessionResults::RegisterListener(Nobody, [this](GEvent_MergeSessionResults& merge) {
        const LevelSession& level = *merge.levelSession;
        wins.push_back({.level = level.Parameters.ID, .score = level.Score, .coins = level.CoinsGained()});
    });
}

WholeGameTest::Sample WholeGameTest::Measure(int levelsWon) {
    Sample sample{.levelsWon = levelsWon, .liveBytes = __sanitizer_get_current_allocated_bytes()};
    for (const auto& root : Scenes::Roots()) sample.objects += CountBelow(*root);
    return sample;
}

int WholeGameTest::AllExperience() {
    int experience = Player().CurrentExp();
    // Adds what each rank already passed had asked for. At rank 3 with 40 points that is 40 plus
    // the needs of ranks 1 and 2.
    for (int rank = 1; rank < Player().CurrentRank; ++rank) experience += Profile::GetExpToNextLevel(rank);
    return experience;
}

void WholeGameTest::WinLevels(int levels) {
    // The goal counts from the wins so far: after 10 wins, 5 more levels make it 15.
    const std::size_t goal = wins.size() + levels;
    for (int idle = 0;;) {
        const bool onMap = Scenes::ActiveName() == "LevelsMenu" && !IsLoading() && Look().popups.empty();
        // Zero wins also qualify, which gives a sample to compare with before the first level. The
        // look at the last sample keeps one count from being measured twice while the map stays in
        // view.
        if (onMap && wins.size() % 10 == 0 && (samples.empty() || samples.back().levelsWon != std::ssize(wins))) {
            Step(1);
            samples.push_back(Measure(wins.size()));
        }
        // Comes after the sampling, so that a goal of 10 still gets its sample.
        if (onMap && wins.size() >= goal) return;
        if (Advance()) {
            idle = 0;
        } else if (++idle > MostIdleLooks) {
            GiveUp(fmt::format("stuck after {} wins", wins.size()));
        }
    }
}

bool WholeGameTest::Advance() {
    if (CloseAd()) return true;
    const ScreenView view = Look();
    if (IsLoading()) {
        Step(IdleStride);
        return false;
    }
    const bool winShows = std::ranges::count(view.popups, "WinPopUp") > 0;
    // Counts the pop-up only on the first look that finds it. A look without it resets the flag
    // for the next win.
    if (winShows && !std::exchange(winShown_, true)) ++winPopUps;
    winShown_ = winShows;
    if (!view.popups.empty()) return AdvanceFrom(view.popups.back());
    if (view.scene == "Menu" && CanTap("playButton")) {
        Press("playButton");
        return true;
    }
    if (view.scene == "LevelsMenu") return AdvanceOnMap();
    // The tutorial is answered before any card is tried, by the button that it asks for.
    if (Sees("HintTutorial") && CanTap("hintBtn")) {
        TapWhenReady("hintBtn");
        Step(3);
        return true;
    }
    if (TapAny({"acceptBtn"}) || player_.Play(view)) return true;
    Step(IdleStride);
    return false;
}

bool WholeGameTest::AdvanceOnMap() {
    if (CanTap("LevelPanel/Play")) {
        Press("LevelPanel/Play");
        return true;
    }
    for (const ScreenView::Item& item : ItemsIn("TileImage")) {
        // The open tile is recognised by its picture, but the tap goes to the tile that holds it.
        if (!item.sprite || !item.sprite->starts_with("Tiles/open") || !CanTap(TileOf(item.path))) continue;
        Press(TileOf(item.path));
        return true;
    }
    if (TapAny({"GoToNextPage"})) return true;
    Step(IdleStride);
    return false;
}

bool WholeGameTest::AdvanceFrom(const std::string& alias) {
    const auto way = WaysOn.find(alias);
    // A pop-up missing from the table stops the run at once with its name, where waiting would end
    // only in the idle limit.
    if (way == WaysOn.end()) throw std::runtime_error("no way on is known from " + alias);
    // The same condition lets the button be pressed below, so a loss is counted with its press and
    // not on each look that waits.
    if (alias == "LosePopUp" && CanTap(way->second)) ++losses;
    // The chest's empty entry means that there is nothing to tap, only to wait.
    if (!way->second.empty() && CanTap(way->second)) {
        Press(way->second);
        return true;
    }
    Step(IdleStride);
    return false;
}

bool WholeGameTest::TapAny(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!CanTap(name)) continue;
        Press(name);
        return true;
    }
    return false;
}

void WholeGameTest::Press(std::string_view name) {
    TapWhenReady(name);
    // A button that can still be tapped after 5 seconds is no error here, as the next Advance
    // looks at the screen again.
    std::ignore = StepUntil([&] { return !CanTap(name); }, 5);
}

}  // namespace zorvan
