#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Moment.h"
#include "Game/Controllers/GameController_Template.h"
#include "Game/Hud/Label.h"
#include "ZorvanPlugins/Events/LevelEvents.h"

namespace zorvan {

/// Runs a classic or an easy level: deals, judges the taps, scores, counts moves and time, gives hints and opens the
/// win pop-up. The other modes derive from it. The cards and the display follow it through its static events.
class GameController : public GameController_Template<GameController> {
public:
    static constexpr auto HintTutorial = "HintTutorial";

    /// With the time to show, as in "01:07".
    static inline Event<const std::string&> OnTimerUpdate;
    static inline Event<int> OnMovesUpdate;
    /// With the number of pairs found in a row.
    static inline Event<int> OnComboUpdate;
    /// All cards are to show their faces (true) or turn back (false).
    static inline Event<bool> OnHintUsed;
    /// The level was paused (true) or goes on (false).
    static inline Event<bool> OnPauseGame;
    /// Time is running out, or no longer.
    static inline Event<bool> OnActiveNoTimeUI;

    /// Without these two, pairs score with no label.
    Handle<SceneObject> labelsParent;
    Template labelTemplate;

    /// The scene's level is won, lost or being left, so cards, hint, home, back and settings do nothing.
    static bool IsResultDecided() { return i() && (i()->resultDecided_ || i()->isLevelFinished); }
    /// Raises `GEvent_ActiveButton`.
    static void FireActiveButtons(bool active);
    /// Raises `OnTimerUpdate`.
    static void ShowTime(Duration time);

    bool GamePaused() const { return gamePaused; }
    void SetGamePaused(bool paused);

    void LevelFinished() override;
    void PlayerBackToMenu() override;

    void OnWake() override;
    void OnStart() override;
    /// Drops every subscription of this class; what was put off with `After` ends by itself.
    void OnDisable() override;

protected:
    /// True when an interstitial is being shown, which the level then waits for.
    virtual bool CheckInterstitials();
    virtual void InitializeGame();
    virtual void InitializeScore();
    /// The deal.
    virtual void FireEventInitGame();
    virtual void InitializeTimer();
    /// The rate question if it is due, and then the banner.
    virtual void CheckPopUps();

    virtual void OnCardClickedListener(GEvent_OnCardClicked& click);
    /// The two ends of a turn. Both come with the selection cleared, and a pair with its cards marked as matched.
    virtual void OnPair(Card& first, Card& second);
    virtual void OnMiss(Card& first, Card& second);
    /// Takes the pair out of the session.
    virtual void CorrectCards(const CardData& data);
    virtual void AddScoreToPlayer();
    virtual void UpdateMoves();
    /// Ends the level, once, when no pair is left.
    virtual void CheckLevelFinished();
    virtual void TimeCounterListener(Moment date);
    virtual void ShowPopUpWin();

    /// From here on `IsResultDecided`: taps, hints and the clock are dropped.
    void DecideResult();
    /// For a retry: undoes that and `isLevelFinished`, unpauses and frees the buttons. The clock stays stopped.
    void ResumePlay();
    /// Whether `TimeCounterListener` follows the time service's tick. A decided level starts no clock.
    void StartClock();
    void StopClock();

    /// The two halves of a hint or a preview. Hints are refused in between, and one that was running is taken over.
    void RevealCards();
    void ConcealCards();

    /// `then` runs when the tutorial has closed, or at once in a scene without it.
    static void RunTutorial(const std::string& alias, Action then);

    /// The first card of the turn; none between turns.
    Handle<Card> selectedCard;
    int moves = 0;
    /// What the elapsed time and the level's statistic count from.
    Moment initialDateTime = Moment::Now();
    int comboMultiplier = 0;

private:
    void ListenToPlayer();
    void StopListening();
    void AwaitInterstitial();
    void OnInterstitialOver();
    void BeginLevel(float uncoverSeconds);
    void JudgeTurn(Card& first, Card& second);
    void SetCombo(int pairsInARow);
    int PairScore() const;

    bool StartHintTutorial();
    void OnHintClicked();
    /// False when the player has none, and is offered a video instead.
    bool PayForHint();

    std::optional<Pool<Label>> labelsPool;
    /// The next step of the hint that is running.
    RoutineHandle hintStep_;
    bool gamePaused = false, resultDecided_ = false, revealing_ = false;
};

}  // namespace zorvan
