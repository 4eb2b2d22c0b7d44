/*
 * Plays the count from the old standing to the new one, in step with the medal's animator.
 * `AnimateProgress` waits out the entry, fills the bar and, on a new level, runs the promotion and
 * a second count from 0. The animator's flags hold back the stages, and without a medal those
 * waits end at once.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/Experience/LeagueController.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"

namespace zorvan {

Routine LeagueController::AnimateProgress(int profileLevel, int previousExperience, int newExperience, bool isNewLevel,
                                          Action endAnimationCallback) {
    // Waits for true first, or an entry that has not begun would pass for one that is over.
    for (const bool appearing : {true, false}) {
        auto entry = WaitForMedal("Appearing", appearing);
        co_await entry;
    }
    const int shown = profileLevel - isNewLevel;
    // With a cost of 100, going from 80 to 30 on the next level counts 80 to 100, then 0 to 30.
    auto count = AnimExpBar(previousExperience, isNewLevel ? GetCost(shown) : newExperience, 1, shown);
    co_await count;
    if (isNewLevel) {
        auto promotion = AnimateLevelUp(profileLevel);
        co_await promotion;
        auto rest = AnimExpBar(0, newExperience, 4, profileLevel);
        co_await rest;
    }
    endAnimationCallback();
}

Routine LeagueController::AnimateLevelUp(int level) {
    if (medalAnimator) {
        medalAnimator->SetBool("LevelUp", true);
        medalAnimator->SetBool("LeagueChange", IsNewLeague(level));
    }
    auto levelUp = WaitForMedal("LevelUp", false);
    co_await levelUp;
    if (medalAnimator) medalAnimator->SetInteger("League", GetLeague(level));
    SetPoints(level, true);
    auto leagueChange = WaitForMedal("LeagueChange", false);
    co_await leagueChange;
    ShowTitle(level);
    // Not awaited, so the point grows for a quarter of a second while the rest of the experience
    // counts.
    Start(AnimateNewDivisionPoint(level, 4));
}

Routine LeagueController::WaitForMedal(const char* flag, bool value) {
    while (medalAnimator && medalAnimator->GetBool(flag) != value) co_await NextFrame();
}

Routine LeagueController::AnimExpBar(int expInicial, int expFinal, float velocity, int level) {
    SoundSystem::PlayOnce("update_exp");
    // Subtracted as doubles, since two distant ints could overflow.
    const double gain = static_cast<double>(expFinal) - expInicial;
    return Tween(1 / velocity, [=, this](float t) { ShowExperience(Saturate(expInicial + gain * t), level); });
}

Routine LeagueController::AnimateNewDivisionPoint(int level, float velocity) {
    const Handle<SceneObject> fill = FillOfDivision(GetDivision(level), GetDivisionCount(level));
    return Tween(1 / velocity, [this, fill](float t) {
        if (fill) fill->rect.SetScale(progressionPointFillCurve.Evaluate(t));
    });
}

}  // namespace zorvan
