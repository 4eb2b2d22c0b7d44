#pragma once

#include "Support/OnlineTest.h"

namespace zorvan {

/// A walk through the game's screens that looks at each in every language. docs/TESTING.md tells how to have it take
/// pictures.
class Tour : public OnlineTest {
protected:
    /// A player who has won the levels before `level` and likes neither ads nor notices, changed by a merge patch.
    void StorePlayer(int level, std::string_view patch = "{}");
    /// Starts the game on its splash, in the window that the environment asks for.
    void SetOut(Arguments arguments = {});
    void SetOutFromMenu(const Arguments& arguments = {});
    /// Taps `button`, and waits for what it opens or closes to come to rest.
    void Press(std::string_view button, double seconds = 0.7);

    /// Requires a flawless screen in each language, which takes a fifth of a second of the game's time in all.
    /// `showAgain` runs after each change of language.
    void Stop(const std::string& name, const std::function<void()>& showAgain = {});
};

}  // namespace zorvan
