/*
 * Builds the statistics pop-up: the league view on top, a ladder of all the medals under it and
 * three figures at the bottom. The `StaticsController` gets the league view, its medal animator,
 * the three texts and the close button. The ladder goes to the league's own controller instead.
 * Last of all, the medals and figures are collected by name and handed to `kit::InReadingOrder`.
 */
#include "Game/Results/StaticsController.h"
#include "Screens/Results/DialogParts.h"
#include "Screens/Results/LeagueView.h"
#include "Screens/Results/ResultPopUps.h"
#include "ZorvanPlugins/Experience/LeagueController.h"

namespace zorvan {

using namespace results;

namespace {

/// All the medals in a row, as shadows until they are won.
void AddLeagueLadder(SceneObject& paper, LeagueController& view) {
    for (float step = -2; const League& league : Leagues) {
        // The five steps run from -2 to 2, so the medals stand at -300, -150, 0, 150 and 300. The
        // start of -2 centres exactly five; another league in the table would need a new one.
        const Place place = At(anchor::Top, {step++ * 150, -945}, Square(140));
        SceneObject& shadow =
            kit::Picture(paper, "Step", place, league.medal, Color::Black().WithAlpha(0.12f)).Object();
        SceneObject& medal = kit::Picture(shadow, "Won", Fill(), league.medal).Object();
        // The first league's medal stays lit and is left out of `leagueGroups`. Entry 0 there is
        // thus the second league, and the list is one shorter than `Leagues`.
        if (&league == Leagues) continue;
        medal.SetActive(false);
        view.leagueGroups.push_back({medal});
    }
}

Text& AddFigure(SceneObject& paper, std::string name, float column, Sprite icon, std::string label) {
    // Columns -1, 0 and 1 lie 282 apart, which leaves 16 between tiles 266 wide.
    const Place place = At(anchor::Bottom, {column * 282, 200}, {266, 300});
    SceneObject& tile = kit::Rounded(paper, "Figure", place, theme::Sand, 40).Object();
    kit::PopIn(tile, 0.2f + column * 0.07f);
    kit::Picture(tile, "Icon", At(anchor::Top, {0, -64}, Square(84)), std::move(icon));
    kit::Caption(tile, "Label", At(anchor::Bottom, {0, 60}, {252, 96}), std::move(label),
                 {.size = theme::SmallestText, .color = theme::SoftInk});
    return kit::Caption(tile, std::move(name), At({0, -2}, {240, 80}), "", {.size = 62});
}

}  // namespace

void BuildStatisticsPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<StaticsController>(root, {"<STATS_TITLE>", 1430});
    popUp.AndroidBackClosable = true;
    popUp.league = AddLeagueView(dialog.paper);
    // Read from the league view, so it must come after `AddLeagueView`.
    popUp.animator = popUp.league->medalAnimator;
    AddLeagueLadder(dialog.paper, *popUp.league);
    popUp.levelsText = AddFigure(dialog.paper, "levelsText", -1, "Icons/trophy", "<STATS_LEVELS>");
    popUp.timeText = AddFigure(dialog.paper, "timeText", 0, "Icons/stopwatch", "<STATS_TIME>");
    popUp.movesText = AddFigure(dialog.paper, "movesText", 1, "Icons/counterclockwise-arrows-button", "<STATS_MOVES>");
    popUp.closeBtn = dialog.AddCloseButton("closeBtn");

    // The medals climb, and the figures are read, in the order of the language.
    std::vector<Handle<SceneObject>> row;
    // The names tie this loop to the two helpers above: a part renamed there drops out of the row.
    // Only direct children count, so it must run once all eight are in place; each won medal
    // follows the shadow it lies in.
    for (SceneObject* part : dialog.paper.Children()) {
        if (part->Name() == "Step" || part->Name() == "Figure") row.emplace_back(part);
    }
    kit::InReadingOrder(dialog.paper, std::move(row));
}

}  // namespace zorvan
