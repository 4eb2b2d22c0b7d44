#pragma once

#include <vector>

namespace zorvan {

/// How one finished level went.
struct GameStadistic {
    /// In seconds.
    double time = 0;
    int moves = 0;
    int score = 0;

    void Fields(auto& field) {
        field("time", time);
        field("moves", moves);
        field("score", score);
    }
};

/// The statistics of all finished levels, kept in the profile.
struct Stadistics {
    std::vector<GameStadistic> stadistics;

    void AddGameStadistic(GameStadistic entry) { stadistics.push_back(entry); }

    void Fields(auto& field) { field("stadistics", stadistics); }
};

}  // namespace zorvan
