#pragma once

#include <cstdint>
#include <map>
#include <numeric>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Support/FlowTest.h"

namespace zorvan {

/// The whole game in processes of its own, played by a seeded hand that does anything a player or the phone could:
/// taps, drags, back presses, focus changes, turns and resizes, clock jumps, ad outcomes, quits and kills. The same
/// seed plays the same game, and every command is kept, to be shown when a test fails.
class ChaosTest : public FlowTest {
public:
    /// Plays from a start on the data folder for about `frames` frames, restarting after each kill or quit. Throws
    /// when the game cannot be driven, so a crash or a sanitizer report fails the test.
    void Play(std::uint64_t seed, std::int64_t frames);
    /// Presses back and taps close and home buttons until the menu shows with no pop-up. Throws when it does not
    /// within `tries`.
    void ReturnToMenu(int tries = 40);
    /// Ends the run like a killed app and starts it again, then checks what was saved.
    void KillAndRestart();

    /// Frames run so far, counted as `drive` runs them.
    std::int64_t Frames() const { return frames_; }
    /// The most level wins that the profile on disk has held.
    std::size_t HistorySeen() const { return historySeen_; }
    /// Where the looks found the game, and how often: scenes and pop-ups, and the errors that it logged.
    void Summarize(std::ostream& out) const;

    /// The first seed and the frames of each, from CHAOS_SEED and CHAOS_FRAMES, or these.
    static std::uint64_t FirstSeed(std::uint64_t otherwise);
    static std::int64_t FramesEach(std::int64_t otherwise);

protected:
    void TearDown() override;

private:
    /// Sends a command and keeps it; a quit starts the game again.
    Json Send(const std::string& command);
    void Act();
    void TapSomething();
    void Drag();
    void Restart();
    /// The profile on disk loads, holds no fewer wins than before, and no save was set aside as unreadable.
    void CheckSaves();
    void CheckLog();
    Vec2 Anywhere();
    /// The centre of the button that leads furthest towards the menu, if one shows.
    static std::optional<Vec2> WayOut(const ScreenView& view);
    // Drawn from the generator's bits alone, since the standard distributions differ between libraries.
    double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(random_() >> 11) * 0x1p-53;
    }
    std::size_t Below(std::size_t count) { return random_() % count; }
    /// An index into `weights`, each as likely as its weight.
    template <std::size_t N>
    std::size_t Weighted(const double (&weights)[N]) {
        double left = Between(0, std::accumulate(std::begin(weights), std::end(weights), 0.0));
        std::size_t index = 0;
        while (index + 1 < N && left >= weights[index]) left -= weights[index++];
        return index;
    }

    std::mt19937_64 random_;
    std::uint64_t seed_ = 0;
    int runs_ = 0;
    int width_ = 540, height_ = 960;
    std::int64_t frames_ = 0;
    std::size_t historySeen_ = 0;
    std::vector<std::string> transcript_;
    std::map<std::string, int> places_;
    std::set<std::string> errors_;
};

}  // namespace zorvan
