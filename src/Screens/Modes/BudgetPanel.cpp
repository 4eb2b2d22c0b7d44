/*
 * Draws the budget of a level as a dark pill: a disc with an icon, then the number, then a bar
 * above its caption. The bar's colours and images go to a BudgetGauge, and the number's text is
 * returned empty for the caller to pass on.
 */
#include "Screens/Modes/BudgetPanel.h"

#include "Game/Modes/BudgetGauge.h"
#include "Screens/Kit/Kit.h"

namespace zorvan {
namespace {

constexpr Vec2 BudgetSize{680, 132};
constexpr float BudgetBarHeight = 30;

void AddBudgetBar(SceneObject& panel, Place place, const BudgetLook& look) {
    const kit::ProgressBar bar =
        kit::AddProgressBar(panel, "Gauge", place, theme::White.WithAlpha(0.7f), theme::White.WithAlpha(0.16f));
    auto& gauge = bar.root.Add<BudgetGauge>();
    gauge.calmColor = Lerp(look.tone.face, theme::White, 0.2f);
    gauge.lowColor = theme::Coral.face;
    // The bar's own fill becomes the trail, and "Left" is laid over it as the fill proper.
    gauge.trail = bar.fill;
    gauge.fill = kit::Rounded(bar.root, "Left", Fill(), gauge.calmColor, BudgetBarHeight / 2);
    for (int step = 1; step < look.steps; ++step) {
        // Six steps give five gaps, at 1/6 to 5/6 of the bar, and one step gives none. Without the
        // cast the division would be between integers and yield 0 each time.
        const Vec2 anchor{static_cast<float>(step) / look.steps, 0.5f};
        // Has the colour of the pill and stands out 2 above and below, so the bar looks cut
        // through.
        kit::Plain(bar.root, "Gap", At(anchor, {}, {8, BudgetBarHeight + 4}), theme::Ink);
    }
}

}  // namespace

Text& AddBudgetPanel(SceneObject& stage, const BudgetLook& look) {
    SceneObject& root = kit::Rounded(stage, "Budget", At(anchor::Top, {0, -theme::CornerInset}, BudgetSize), theme::Ink,
                                     BudgetSize.y / 2)
                            .Object();
    SceneObject& disc = kit::Rounded(root, "Disc", At(anchor::Left, {66, 0}, Square(112)), look.tone.face, 56).Object();
    kit::Rounded(disc, "Face", Fill(8), theme::Paper, 48);
    kit::Picture(disc, "Icon", Fill(21), look.icon);

    // The bar gets what the number leaves. A valueWidth of 236 gives left 376, width 260 and
    // middle 506; a valueWidth of 140 gives 280, 356 and 458.
    const float left = 132 + look.valueWidth + 8, width = BudgetSize.x - left - 44, middle = left + width / 2;
    AddBudgetBar(root, At(anchor::Left, {middle, -26}, {width, BudgetBarHeight}), look);
    kit::Caption(root, "Caption", At(anchor::Left, {middle, 26}, {width, 52}), look.caption,
                 {.size = 38, .color = theme::White});
    const Place value = At(anchor::Left, {132 + look.valueWidth / 2, 0}, {look.valueWidth, 100});
    return kit::Caption(root, "Value", value, "", {.size = look.valueSize, .color = theme::White});
}

}  // namespace zorvan
