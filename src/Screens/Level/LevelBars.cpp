// The bars above and below a level's board.

#include <fmt/core.h>

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Game/Hud/HintButton.h"
#include "Game/Hud/InGameUIController.h"
#include "Game/Hud/TopPanelUI.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Level/LevelScene.h"

namespace zorvan {
namespace {

// Heights of the bar centres, from the top and the bottom of the stage. BottomBarY is 130 + 104 =
// 234, so the score, 100 high, starts at 184 and stays 54 above the banner.
constexpr float TopBarY = -theme::CornerInset, BottomBarY = theme::BannerHeight + 104, BarMargin = 40;

/// Shows how many pairs were found in a row, from the second on.
class ComboMeter : public Component {
public:
    ComboMeter(Text& count, Animator& animator) : count_(count), animator_(animator) {}

    void OnWake() override { GameController::OnComboUpdate.Add(this, &ComboMeter::Show); }

private:
    // A combo of 1 or less puts the meter out and leaves the old number on it while it shrinks.
    // "burning" is set before "Flare" is played, since that state leaves for "Die" as soon as the
    // bool is false.
    void Show(int combo) {
        animator_->SetBool("burning", combo > 1);
        if (combo <= 1) return;
        if (count_) count_->SetText(fmt::format("×{}", combo));
        animator_->Play("Flare");
    }

    Handle<Text> count_;
    Handle<Animator> animator_;
};

// The animator and the ComboMeter sit on the holder, because "Cold" switches the meter below it
// off and they have to outlast that. "Flare" has no timed exit: the meter stays lit at scale 1
// until "burning" turns false, then "Die" shrinks it and passes to "Cold".
void AddComboMeter(SceneObject& stage) {
    SceneObject& holder = kit::Group(stage, "Combo", At(anchor::Bottom, {60, BottomBarY}, {}));
    SceneObject& meter = kit::Group(holder, "Meter", At({}, {300, 120}));
    // The meter is 300 wide, so the flame covers 8 to 112 from its left edge and the count begins
    // at 116.
    kit::Picture(meter, "Flame", At({-90, 4}, Square(104)), "Icons/fire");
    Text& count = kit::Caption(meter, "Count", Fill({.left = 116}), "",
                               {.size = 80, .color = theme::Gold, .alignment = anchor::Left, .outline = 8});
    Animator& animator = holder.Add<Animator>();
    AnimatorLayer& layer = animator.Layer();
    layer.State("Cold", Clip().Active(meter, 0))
        .State("Flare", Clip().Active(meter, 1).Scale(meter, {{0, 0.7f}, {0.1f, 1.35f, Ease::Out}, {0.32f, 1}}))
        .State("Die", Clip().Scale(meter, {{0, 1}, {0.2f, 0, Ease::In}}));
    layer.Go("Flare", "Die").If("burning", false);
    layer.Go("Die", "Cold").AfterClip();
    holder.Add<ComboMeter>(count, animator);
}

TopPanelUI& AddTopPanel(SceneObject& stage, const LevelBars& bars) {
    SceneObject& bar = kit::Group(stage, "topPanelUI");
    auto& panel = bar.Add<TopPanelUI>();
    // Two pills stand 168 to either side of the middle, which leaves a gap of 28 between their
    // widths of 308. A pill that is alone moves to the middle.
    const float apart = bars.time && bars.moves ? 168 : 0;
    const auto pill = [&](std::string name, float x, Sprite icon) -> Text& {
        return kit::AddPill(bar, std::move(name), At(anchor::Top, {x, TopBarY}, {308, 96}), icon).text;
    };
    if (bars.time) panel.timeText = pill("timeText", -apart, "Icons/stopwatch");
    if (bars.moves) panel.movesText = pill("movesText", apart, "Icons/counterclockwise-arrows-button");
    panel.settingsBtn = kit::IconButton(bar, "settingsBtn", Corner(anchor::TopRight), "Icons/gear");
    panel.defaultColor = theme::White;
    panel.noTimeColor = theme::Gold;
    // Swells to 1.25, is back at 1 by 0.5 and rests there, so that it starts and ends on the same
    // value.
    panel.animationCurve = {{0, 1}, {0.15f, 1.25f, Ease::Out}, {0.5f, 1}, {1, 1}};
    return panel;
}

HintButton& AddHintButton(SceneObject& stage) {
    constexpr float Side = 156;
    // Half the side is added to the margin because the place gives the middle of the button: -118
    // puts its right edge 40 from that of the stage.
    const Place place = At(anchor::BottomRight, {-BarMargin - Side / 2, BottomBarY - 4}, Square(Side));
    const kit::Slab slab = kit::AddSlab(stage, "hintBtn", place, theme::Amber, 44);
    // The root takes the taps, so the area that can be hit stays still while the face moves.
    slab.root.Add<Graphic>().catchesTaps = true;
    SceneObject& face = slab.face.Object();
    auto& button = slab.root.Add<HintButton>();
    // A yellow bulb would be lost on amber.
    kit::Rounded(face, "Window", Fill(12), theme::Violet.lip, 33);
    // The group is on the icon alone, so fading it leaves the window and the badge as they are.
    button.canvasGroup = kit::Picture(face, "Icon", Fill(20), "Icons/light-bulb").Object().Add<CanvasGroup>();
    button.amountText = kit::AddBadge(face, "amountText", "").text;

    AnimatorLayer& layer = slab.root.Add<Animator>().Layer();
    // A pressed face sinks by 11.2 of the lip's 14 and leaves a thin edge of 2.8 in sight.
    layer.State("Raised", Clip().MoveY(face, 0)).State("Pressed", Clip().MoveY(face, -theme::Lip * 0.8f));
    layer.Go("Raised", "Pressed").If("pressed");
    layer.Go("Pressed", "Raised").If("pressed", false);
    return button;
}

}  // namespace

// The buttons and the panel are handed to display_ as they are made. Along the bottom the score
// ends 170 left of the middle, the combo meter reaches from -90 to 210 and the hint button begins
// at 344, so a wider piece has to fit these gaps.
void LevelScene::AddBars(const LevelBars& bars) {
    display_.homeBtn = kit::IconButton(stage_, "homeBtn", Corner(anchor::TopLeft), "Icons/house");
    display_.topPanelUI = AddTopPanel(stage_, bars);
    const Place score = At(anchor::BottomLeft, {BarMargin + 165, BottomBarY}, {330, 100});
    kit::CurrencyCounter(stage_, "Score", score, "Icons/star", bars.score);
    AddComboMeter(stage_);
    display_.hintBtn = AddHintButton(stage_);
}

}  // namespace zorvan
