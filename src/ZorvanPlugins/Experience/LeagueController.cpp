/*
 * Draws the league screen in two stages: first where the player stood, then, on request, a routine
 * counts up to the new standing. `UpdateProgress` forwards to the last started instance, and
 * `Show` sets bar, points, title and medal before it starts the count. Levels are turned into
 * league, division and cost by `LeagueRule`, whose -1 for a level beyond the leagues leads to
 * hidden points and a title without a numeral. `OnWake` has to measure the full bar before
 * anything resizes it.
 */
#include "ZorvanPlugins/Experience/LeagueController.h"

#include <array>

#include <fmt/core.h>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/VantuLocalization/Capitals.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"

namespace zorvan {

void LeagueController::OnWake() {
    // Later widths are parts of this one, so it cannot be read again once the bar has shrunk.
    if (progressionFill) fullWidth = progressionFill->rect.Size().x;
    for (const auto& point : progressionPoints) progressionPointsFill.emplace_back(point->FindChild("Fill"));
}

void LeagueController::OnStart() {
    instance = this;
    if (const Profile* profile = GameFlow::CurrentProfile()) SetLeague(GetLeague(profile->CurrentRank));
}

void LeagueController::UpdateProgress(int profileLevel, int previousExperience, int newExperience, bool isNewLevel,
                                      Action endAnimationCallback, bool animate) {
    if (!instance) return;
    instance->Show(profileLevel, previousExperience, newExperience, isNewLevel, std::move(endAnimationCallback),
                   animate);
}

void LeagueController::Show(int profileLevel, int previousExperience, int newExperience, bool isNewLevel,
                            Action endAnimationCallback, bool animate) {
    // A count still running would write over the standing drawn here.
    StopRoutines();
    // A new level counts as 1: reaching 7 first shows 6, with the bar of that level.
    const int shown = profileLevel - isNewLevel;
    ShowExperience(previousExperience, shown);
    SetPoints(shown, false);
    SetLeague(GetLeague(shown));
    ShowTitle(shown);
    if (medalAnimator) {
        // The medal enters afresh, or the count could wait for an entry that is long over.
        medalAnimator->Object().SetActive(false);
        medalAnimator->Object().SetActive(true);
        medalAnimator->SetInteger("League", GetLeague(shown));
    }
    if (!animate) return;
    Start(
        AnimateProgress(profileLevel, previousExperience, newExperience, isNewLevel, std::move(endAnimationCallback)));
}

std::string LeagueController::LeagueTitleForLevel(int level) const {
    if (leagueNames.empty()) return {};
    if (GetDivisionCount(level) < 0) return InCapitals(leagueNames.back().GetString());
    const int league = GetLeague(level);
    if (league >= std::ssize(leagueNames)) return {};
    return InCapitals(leagueNames[league].GetString()) + " " + DivisionNumeral(GetDivision(level));
}

std::string LeagueController::DivisionNumeral(int division) {
    // A Roman I reads as a letter in some scripts, such as an alif in Arabic, so each language names its own.
    const std::string key = fmt::format("<DIVISION_{}>", division);
    // Without a translated entry, 3 gives III and 6 an empty string.
    return Localization::KeyExists(key) ? Localization::Translate(key) : IntToRoman(division);
}

std::string LeagueController::IntToRoman(int value) {
    static constexpr std::array Numerals{"I", "II", "III", "IV", "V"};
    return value >= 1 && value <= 5 ? Numerals[value - 1] : "";
}

// The row is picked by the count and the column by the division: the second of two divisions gets
// point 3. As the division must lie between 1 and the count, a count of -1 or 0 yields -1.
int LeagueController::AnimPointIndex(int division, int maxDivision) {
    static constexpr int Points[5][5] = {{2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};
    return division >= 1 && division <= maxDivision && maxDivision <= 5 ? Points[maxDivision - 1][division - 1] : -1;
}

SceneObject* LeagueController::FillOfDivision(int division, int maxDivision) const {
    const int index = AnimPointIndex(division, maxDivision);
    return index >= 0 && index < std::ssize(progressionPointsFill) ? progressionPointsFill[index].Get() : nullptr;
}

// Only switches objects on: league 2 shows groups 0 and 1 and leaves later ones as they are.
void LeagueController::SetLeague(int league) {
    for (int passed = 0; passed < league && passed < std::ssize(leagueGroups); ++passed) {
        for (const auto& object : leagueGroups[passed]) object->SetActive(true);
    }
}

void LeagueController::SetPoints(int level, bool levelingUp) {
    for (const auto& point : progressionPoints) point->SetActive(false);
    // In division 3 of 5, three points are full, or two with `levelingUp`. The loop ends at the
    // first number without a fill, at once when the count is -1.
    const int count = GetDivisionCount(level), filled = GetDivision(level) - levelingUp;
    for (int number = 1; SceneObject* fill = FillOfDivision(number, count); ++number) {
        fill->Parent()->SetActive(true);
        fill->rect.SetScale(number <= filled ? 1.0f : 0.0f);
    }
}

void LeagueController::SetFillProgression(int exp, int level) {
    if (!progressionFill) return;
    const int cost = GetCost(level);
    // 50 of 200 gives a quarter of the full width; a cost of 0 leaves the bar empty instead of
    // dividing by it.
    const float part = cost > 0 ? Clamp01(static_cast<float>(exp) / static_cast<float>(cost)) : 0;
    progressionFill->rect.SetSize({fullWidth * part, progressionFill->rect.Size().y});
}

void LeagueController::ShowExperience(int exp, int level) {
    SetFillProgression(exp, level);
    if (experience) experience->SetText(fmt::format("{}/{}", exp, GetCost(level)));
}

void LeagueController::ShowTitle(int level) {
    if (division) division->SetText(LeagueTitleForLevel(level));
}

}  // namespace zorvan
