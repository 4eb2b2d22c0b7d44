#pragma once

#include "Support/FlowTest.h"

namespace zorvan {

/// The whole game with a player who can see through the cards. It plays by looking and tapping alone, so it serves a
/// run in this process and one in its own.
class PlayerTest : public FlowTest {
public:
    using Items = std::vector<ScreenView::Item>;

    /// Changes members of a remote default, as in `Tune("GAME_PLAY", R"({"HINT_TIME": 1})")`. Before the start.
    void Tune(const std::string& key, std::string_view patch);
    /// Stores a player who has won every level before `level` and has had the hint tutorial, changed by a merge
    /// patch, and makes the play button lead straight to that level. All levels are classic unless `specialLevels`.
    void PrepareLevel(int level, std::string_view profilePatch = "{}", bool specialLevels = false);
    /// From a game that has just been started: presses play in the menu and waits for the board.
    void PlayFromMenu();
    /// The two together, in this process.
    void StartLevel(int level, std::string_view profilePatch = "{}", bool specialLevels = false);
    /// Waits until the cards are dealt and no longer covered by a loading screen or an ad. A tutorial may be open.
    void WaitForBoard();
    /// Closes a full-screen ad, if one shows. True when it did.
    bool CloseAd();
    /// Waits for a rewarded video, watches it to the end and closes it.
    void WatchVideo();

    /// By id, so twins are neighbours.
    Items Cards();
    Items CardsFaceDown();
    int CountFaceUp() { return std::ssize(Cards()) - std::ssize(CardsFaceDown()); }

    /// These two wait until they can, and return right after the second tap.
    void MatchPair();
    void MissPair();
    /// Matches all the pairs that are left.
    void ClearBoard();
    /// Also goes on through the win pop-up, up to the tap on its button.
    void WinLevel();

    /// Silences the channels that play the sound, and counts them.
    static int TakeSounds(std::string_view alias);

private:
    /// The cards that are face down, once a tap reaches at least `count` and none waits for its twin.
    Items AwaitCards(int count);
};

}  // namespace zorvan
