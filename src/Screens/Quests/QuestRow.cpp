/*
 * Builds one row of the quest list as four cards laid over one another, each filling the row:
 * under way with a bar, under way without one, ready to collect, and collected. `BuildQuestRow`
 * sizes the row and adds its `QuestSlate`; each look then makes its parts and stores them in the
 * slate's fields. The titles and rewards start empty and nothing here hides a look, so filling and
 * switching them is left to the slate.
 */
#include "Screens/Quests/QuestRow.h"

#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Quests/UI/QuestSlate.h"

namespace zorvan {
namespace {

// Shared by the four looks, so the row keeps its outline when one look takes the place of another.
constexpr float RowCorner = 36;
/// Taken by the reward at the right of a quest under way.
constexpr float RewardWidth = 215;

Text& AddRowTitle(SceneObject& view, Insets insets, Color color = theme::Ink) {
    return kit::Caption(view, "Title", Fill(insets), "", {.size = 40, .color = color, .alignment = anchor::Left});
}

kit::Slab AddRowCard(SceneObject& row, std::string name) {
    return kit::AddSlab(row, std::move(name), Fill(), {theme::White, theme::Sand}, RowCorner, 8);
}

// Both parts stay inside `RewardWidth`: the coin spans 207 to 143 from the right edge and the text
// 136 to 12. The title's right inset is the same 215, so a wider reward needs a change to both.
Text& AddRowReward(SceneObject& face) {
    kit::Picture(face, "Coin", At(anchor::Right, {-RewardWidth + 40, 0}, Square(64)), "Icons/coin");
    return kit::Caption(face, "Reward", At(anchor::Right, {-74, 0}, {124, 70}), "", {.size = 48});
}

void AddCountedLook(QuestSlate& slate) {
    const kit::Slab card = AddRowCard(slate.Object(), "Active_Progress_GO");
    SceneObject& face = card.face.Object();
    slate.Active_Progress_GO = card.root;
    slate.Active_Progress_TitleText = AddRowTitle(face, {32, 8, RewardWidth, 62});
    // The position is the bar's centre: 32 + 280 puts its left edge at 32, under the title's. It
    // reaches up to 36 + 22 = 58, just below the title's bottom inset of 62.
    const kit::ProgressBar bar = kit::AddProgressBar(face, "Bar", At(anchor::BottomLeft, {32 + 280, 36}, {560, 44}));
    slate.Active_Progress_Bar = bar.fill;
    slate.Active_Progress_ProgressText = kit::Caption(bar.root, "Progress", Fill(), "", {.size = theme::SmallestText});
    slate.Active_Progress_MoneyRewardText = AddRowReward(face);
}

void AddUncountedLook(QuestSlate& slate) {
    const kit::Slab card = AddRowCard(slate.Object(), "Active_NoProgress_GO");
    slate.Active_NoProgress_GO = card.root;
    slate.Active_NoProgress_TitleText = AddRowTitle(card.face.Object(), {32, 8, RewardWidth, 8});
    slate.Active_NoProgress_MoneyRewardText = AddRowReward(card.face.Object());
}

/// The whole row is the button.
void AddReadyLook(QuestSlate& slate) {
    // `Collect_GO` is the button's own object, so hiding this look takes the button away with it.
    TButton& button =
        kit::SlabButton(slate.Object(), "myButton", Fill(), {theme::Highlight, theme::Amber.face}, RowCorner);
    button.OnClick.Add(&slate, &QuestSlate::Click);
    slate.myButton = button;
    slate.Collect_GO = button.Object();
    SceneObject& face = kit::FaceOf(button);
    slate.Collect_TitleText = AddRowTitle(face, {32, 6, 410, 6});

    // Spans 398 to 18 from the right edge, which is why the title above keeps an inset of 410.
    const kit::Slab call = kit::AddSlab(face, "Call", At(anchor::Right, {-208, 0}, {380, 96}), theme::Green, 30, 8);
    kit::Breathe(call.root, 0.035f);
    kit::Picture(call.face.Object(), "Coin", At(anchor::Right, {-46, 0}, Square(58)), "Icons/coin");
    slate.Collect_MoneyRewardText =
        kit::Caption(call.face.Object(), "Reward", Fill({14, 2, 80, 2}), "", {.size = 42, .color = theme::White});
}

void AddCollectedLook(QuestSlate& slate) {
    SceneObject& card = kit::Rounded(slate.Object(), "Completed_GO", Fill(), theme::Sand, RowCorner).Object();
    slate.Completed_GO = card;
    slate.Completed_TitleText = AddRowTitle(card, {32, 4, 120, 4}, theme::SoftInk);
    Image& tick = kit::Picture(card, "Done", At(anchor::Right, {-62, 0}, Square(64)), "Kit/disc", theme::Green.face);
    kit::Picture(tick.Object(), "Check", Fill(12), "Kit/check");
}

}  // namespace

void BuildQuestRow(SceneObject& row) {
    row.rect.SetSize({QuestRowWidth, 140});
    QuestSlate& slate = row.Add<QuestSlate>();
    AddCountedLook(slate);
    AddUncountedLook(slate);
    AddReadyLook(slate);
    AddCollectedLook(slate);
}

}  // namespace zorvan
