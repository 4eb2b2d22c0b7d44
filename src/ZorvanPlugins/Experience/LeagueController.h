#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Experience/LeagueRule.h"
#include "ZorvanPlugins/VantuLocalization/LocalizableString.h"

namespace zorvan {

class Animator;
class Text;

/// The player's league on a screen: a medal, a title, a point for each division and the experience bar. Whatever lies
/// beyond its lists is not drawn.
class LeagueController : public Component, public LeagueRule {
public:
    using DivisionGroup = std::vector<Handle<SceneObject>>;

    /// The last one that started.
    static inline Handle<LeagueController> instance;

    /// On the medal, which it picks by the integer "League". It has to set and clear "Appearing" as it enters, and to
    /// clear "LevelUp" and then "LeagueChange" when it has played them: the count waits for that.
    Handle<Animator> medalAnimator;
    /// Built at its full width.
    Handle<SceneObject> progressionFill;
    /// Five in a row, each with a child "Fill".
    std::vector<Handle<SceneObject>> progressionPoints;
    /// The scale of a new point, over a time from 0 to 1.
    Curve progressionPointFillCurve{{0, 0}, {1, 1}};
    Handle<Text> division, experience;
    std::vector<LocalizableString> leagueNames;
    /// For each league, what appears once it has been left behind.
    std::vector<DivisionGroup> leagueGroups;

    /// Shows where the player stood. With `animate` it then counts up to where they stand, and calls back.
    void Show(int profileLevel, int previousExperience, int newExperience, bool isNewLevel, Action endAnimationCallback,
              bool animate);
    /// `Show` on `instance`.
    static void UpdateProgress(int profileLevel, int previousExperience, int newExperience, bool isNewLevel,
                               Action endAnimationCallback, bool animate);

    std::string LeagueTitleForLevel(int level) const;
    void SetLeague(int league);
    void SetFillProgression(int exp, int level);
    /// With `levelingUp`, the level's own point is left empty, to grow.
    void SetPoints(int level, bool levelingUp);
    /// The point, from 0, that keeps the row centred; -1 when there is none.
    static int AnimPointIndex(int division, int maxDivision);
    /// Empty outside 1 to 5.
    static std::string IntToRoman(int value);
    /// The division's numeral in the language of the texts: Roman, or digits where a Roman one would read as a letter.
    static std::string DivisionNumeral(int division);

    void OnWake() override;
    void OnStart() override;

private:
    Routine AnimateProgress(int profileLevel, int previousExperience, int newExperience, bool isNewLevel,
                            Action endAnimationCallback);
    Routine AnimateLevelUp(int level);
    Routine AnimExpBar(int expInicial, int expFinal, float velocity, int level);
    Routine AnimateNewDivisionPoint(int level, float velocity);
    Routine WaitForMedal(const char* flag, bool value);

    void ShowTitle(int level);
    void ShowExperience(int exp, int level);
    /// Null when there is no such point.
    SceneObject* FillOfDivision(int division, int maxDivision) const;

    std::vector<Handle<SceneObject>> progressionPointsFill;
    float fullWidth = 0;
};

}  // namespace zorvan
