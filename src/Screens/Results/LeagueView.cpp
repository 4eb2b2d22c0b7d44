/*
 * Lays out the league view from top to bottom: medal, division title, five stars and the
 * experience bar. `AddLeagueView` puts a `LeagueController` on the group and stores each part in
 * it, so the controller can play and fill them later.
 */
#include "Screens/Results/LeagueView.h"

#include "Engine/Layout/LayoutGroups.h"
#include "ZorvanPlugins/Experience/LeagueController.h"

namespace zorvan::results {
namespace {

void AddDivisionPoints(SceneObject& view, LeagueController& league) {
    SceneObject& row = kit::Group(view, "Points", At(anchor::Top, {0, -700}, {500, 66}));
    row.Add<StackLayout>(Axis::Horizontal, 12);
    // The divisions fill up as the row is read.
    kit::InReadingOrder(row);
    for (int count = 0; count < 5; ++count) {
        const Place place = At({}, Square(66));
        SceneObject& point = kit::Picture(row, "Point", place, "Kit/star", theme::Sheet.lip.WithAlpha(0.6f)).Object();
        // Lies inside the pale star and 4 beyond it on each side, 74 against 66, so it covers it
        // fully. The controller is given the pale star, with this one as its child.
        kit::Picture(point, "Fill", Fill(-4), "Icons/star");
        league.progressionPoints.emplace_back(point);
    }
    // Overshoots to 2 at 0.55 before it settles at 1.
    league.progressionPointFillCurve = {{0, 0}, {0.55f, 2, Ease::Out}, {1, 1}};
}

void AddExperienceBar(SceneObject& view, LeagueController& league) {
    SceneObject& track = kit::Rounded(view, "Bar", At(anchor::Top, {0, -800}, {720, 72}), theme::Sand, 24).Object();
    SceneObject& fill = kit::Rounded(track, "progressionFill", Fill(6), theme::Amber.face, 18).Object();
    // With the pivot at the left, a change of width or scale leaves the left edge in place. The 6
    // repeats the inset of `Fill(6)`.
    fill.rect.SetPivot(anchor::Left).SetPosition({6, 0});
    kit::Rounded(fill, "Gloss", {{0.03f, 0.66f}, {0.97f, 0.86f}}, theme::White.WithAlpha(0.35f), 6);
    league.progressionFill = fill;
    kit::InReadingOrder(track, {fill});
    league.experience = kit::Caption(track, "experience", Fill(), "", {.size = 42});
}

}  // namespace

LeagueController& AddLeagueView(SceneObject& paper) {
    SceneObject& view = kit::Group(paper, "League");
    LeagueController& league = view.Add<LeagueController>();
    // Keeps the order of `Leagues`, which the medal's animator also counts by.
    for (const League& entry : Leagues) league.leagueNames.emplace_back(entry.name);
    league.medalAnimator = AddMedal(view, At(anchor::Top, {0, -330}, Square(440)));
    league.division = kit::Caption(view, "division", At(anchor::Top, {0, -612}, {820, 100}), "", {.size = 72});
    AddDivisionPoints(view, league);
    AddExperienceBar(view, league);
    return league;
}

}  // namespace zorvan::results
