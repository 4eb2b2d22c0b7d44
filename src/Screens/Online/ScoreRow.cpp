/*
 * Builds one row of a board: the place, a round photo, the name, the score and a mark for the
 * player's own row. The parts are handed to the row's ScoresUI, and the texts start empty. The
 * background comes first, because the other parts lie on it and the photo's stencil takes its
 * colour from it.
 */
#include "Screens/Online/ScoreRow.h"

#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Leaderboards/ScoresUI.h"

namespace zorvan {
namespace {

constexpr float RowCorner = 32;

/// Keeps its image in the colour of another.
class SameColor : public Component {
public:
    explicit SameColor(const Image& model) : model_(model) {}

    void OnStart() override { OnFrame(); }
    // Copied each frame, since the row has one colour for the player and another for everyone
    // else, and the stencil would stand out if it kept the old one.
    void OnFrame() override { Object().Get<Image>()->SetColor(model_->GetColor()); }

private:
    Handle<const Image> model_;
};

/// Photos are square. A stencil in the colour of the row makes them round.
void AddRoundPhoto(SceneObject& root, ScoresUI& row) {
    constexpr float Side = 104;
    SceneObject& frame = kit::Group(root, "Portrait", At(anchor::Left, {180, 0}, Square(Side)));
    // Lies under the photo, which starts without a picture.
    kit::Picture(frame, "Nobody", Fill(3), "Players/anonymous");
    row.photo = kit::Picture(frame, "photo", Fill(3), {});
    SceneObject& stencil = kit::Group(frame, "Stencil");
    // The border is half the side, 52, so the hole is as wide as the frame. The photo is inset by
    // 3, which puts its edge under the stencil.
    stencil.Add<Image>("Kit/hole").SetBorderWidth(Side / 2);
    stencil.Add<SameColor>(*row.scoreBG);
}

void AddPlace(SceneObject& root, ScoresUI& row) {
    const Place place = At(anchor::Left, {68, 0}, Square(100));
    row.positionText = kit::Caption(root, "positionText", place, "", {.size = 46});
    // The three medals share one spot with the number. Icons and colours are filled in the same
    // order, so an index stands for the same place in both.
    for (const char* medal : {"Icons/1st-place-medal", "Icons/2nd-place-medal", "Icons/3rd-place-medal"}) {
        row.positionIcons.push_back(kit::Picture(root, "Medal", place, medal).Object());
        // A medal has its number on it.
        row.positionColors.push_back(theme::Ink.WithAlpha(0));
    }
    // The fourth colour has no medal beside it: here the number itself is visible.
    row.positionColors.push_back(theme::Ink);
}

SceneObject& AddPlayerMark(SceneObject& root) {
    SceneObject& mark = kit::Frame(root, "playerMark", Fill(), theme::Amber.face, RowCorner).Object();
    // Sits on the upper edge of the row and stands out 19 above it.
    Image& tag = kit::Rounded(mark, "Tag", At(anchor::TopRight, {-108, -4}, {150, 46}), theme::Amber.face, 23);
    kit::Caption(tag.Object(), "Caption", Fill({10, 0, 10, 0}), "<RANKING_YOU>", {.size = theme::SmallestText});
    return mark;
}

}  // namespace

void BuildScoreRow(SceneObject& root) {
    root.rect.SetSizeDelta(ScoreRowSize);
    ScoresUI& row = root.Add<ScoresUI>();
    row.normalColor = theme::White;
    row.playerColor = theme::Highlight;
    // Must be set before AddRoundPhoto, which uses it as the stencil's model.
    row.scoreBG = kit::Rounded(root, "scoreBG", Fill(), row.normalColor, RowCorner);
    AddPlace(root, row);
    AddRoundPhoto(root, row);

    // Stacked accents could reach far above and below a name's one line.
    SceneObject& name = kit::Group(root, "Name", Fill({250, 20, 210, 20}));
    name.Add<Mask>();
    row.username = kit::Caption(name, "username", Fill({4, 0, 4, 0}), "",
                                {.size = 42, .alignment = anchor::Left, .literal = true});
    // Spans from 208 to 28 before the row's right edge, just clear of the name, which is cut off
    // at 210.
    row.score = kit::Caption(root, "score", At(anchor::Right, {-118, 0}, {180, 76}), "");
    // A score may have nineteen digits.
    row.score->SetStyle({.size = 48, .minSize = 12, .alignment = anchor::Right, .wrap = false});
    row.playerMark = AddPlayerMark(root);
}

}  // namespace zorvan
