#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Support/PlayerTest.h"
#include "Support/RememberingPlayer.h"

namespace zorvan {

/// The whole game, in this process, with a player who remembers cards and goes wherever the game leads: the map, the
/// level panels, the tutorials, the ads and the pop-ups, as a person would.
class WholeGameTest : public PlayerTest {
public:
    /// What the run costs at one moment.
    struct Sample {
        /// In this run.
        int levelsWon = 0;
        /// The allocator's live bytes.
        std::size_t liveBytes = 0;
        /// The engine's objects and components, in every scene and kept across them.
        std::size_t objects = 0;
    };
    /// What one level paid as it was merged into the profile.
    struct Win {
        int level = 0;
        int score = 0;
        int coins = 0;
    };

    /// Plays on until `levels` more levels are won and the map is in view, sampling it every ten wins.
    void WinLevels(int levels);

    static Sample Measure(int levelsWon);
    /// Experience gathered over all ranks.
    static int AllExperience();

    WholeGameTest();

    std::vector<Win> wins;
    int winPopUps = 0;
    std::vector<Sample> samples;
    int losses = 0;

private:
    /// Does the next thing that a player would do on what shows now. False when it only waited.
    bool Advance();
    /// On the map: the level panel's button, the tile that is open, or the next page.
    bool AdvanceOnMap();
    /// The way on from the pop-up in front.
    bool AdvanceFrom(const std::string& alias);
    /// Taps the first of these that a tap reaches now.
    bool TapAny(std::initializer_list<std::string_view> names);
    /// Taps it once it is ready, and waits until a tap no longer reaches it, as when its panel has gone.
    void Press(std::string_view name);

    RememberingPlayer player_{*this};
    bool winShown_ = false;
};

}  // namespace zorvan
