/*
 * Builds a reward panel of two slab buttons, one above the other: the upper for watching a video,
 * the lower for declining it or collecting a plain reward. The texts, icons and surfaces that the
 * panel works with are handed to it through its fields, so its own code can change them later.
 */
#include "Screens/Rewards/RewardChoice.h"

#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"

namespace zorvan {
namespace {

/// A button that the panel turns grey itself, and only while a video is loading.
TButton& AddChoice(RewardPanel& panel, std::string name, Vec2 edge, theme::Tone tone) {
    // Moves the button inward from the edge it is anchored to: down from the top, up from the
    // bottom.
    const Vec2 offset = (anchor::Center - edge) * kit::RowSize.y;
    TButton& button = kit::SlabButton(panel.Object(), std::move(name), At(edge, offset, kit::RowSize), tone);
    const kit::Slab& slab = kit::PaintByHand(button);
    // Faces go with GreyColor and lips with GreyColor_Dark, so each button needs an entry in both
    // lists.
    panel.UI_To_greyout.emplace_back(slab.face);
    panel.UI_To_greyout_dark.emplace_back(slab.lip);
    return button;
}

/// What a button says, and at its right how much of what it gives.
struct ChoiceLine {
    Text& amount;
    Image& icon;
};

ChoiceLine AddChoiceLine(SceneObject& parent, float left, std::string caption, std::string amountName) {
    // The caption leaves 284 free at the right: the icon takes 32 to 120 from that edge, the
    // amount 130 to 266.
    kit::Caption(parent, "Caption", Fill({left, 10, 284, 10}), std::move(caption),
                 {.size = 64, .alignment = anchor::Left});
    return {kit::Caption(parent, std::move(amountName), At(anchor::Right, {-198, 0}, {136, 110}), "0",
                         {.size = 64, .alignment = anchor::Right}),
            kit::Picture(parent, "Currency", At(anchor::Right, {-76, 0}, Square(88)), "Icons/coin")};
}

void AddVideoChoice(RewardPanel& panel) {
    panel.RewardedButton = AddChoice(panel, "RewardedButton", anchor::Top, theme::Amber);
    SceneObject& face = kit::FaceOf(*panel.RewardedButton);
    const Place glyph = At(anchor::Left, {84, 0}, Square(92));
    // The picture and the ring share one place, so nothing shifts when one takes over from the
    // other.
    panel.UINotLoading = kit::Picture(face, "UINotLoading", glyph, "Kit/video", theme::Ink).Object();
    panel.UILoadingGO = kit::WaitingRing(face, "UILoadingGO", glyph, theme::Ink);
    panel.UILoadingGO->SetActive(false);

    const ChoiceLine line = AddChoiceLine(face, 144, "<REWARD_WATCH>", "RewardAmountText");
    panel.RewardAmountText = line.amount;
    panel.CurrencyImage_Rewarded = line.icon;
}

void AddPlainChoice(RewardPanel& panel) {
    panel.NormalButton = AddChoice(panel, "NormalButton", anchor::Bottom, theme::Snow);
    SceneObject& face = kit::FaceOf(*panel.NormalButton);
    // Two contents for the same face: a plain refusal, or a collect line with its own amount and
    // icon.
    panel.Normal_Continue_GO =
        kit::Caption(face, "Normal_Continue_GO", Fill({40, 10, 40, 10}), "<REWARD_DECLINE>", {.size = 64}).Object();
    panel.Normal_Claim_GO = kit::Group(face, "Normal_Claim_GO");
    const ChoiceLine line = AddChoiceLine(*panel.Normal_Claim_GO, 44, "<COLLECT>", "NormalAmountText");
    panel.NormalAmountText = line.amount;
    panel.CurrencyImage_Normal = line.icon;
}

}  // namespace

RewardPanel& AddRewardPanel(SceneObject& parent, Vec2 anchor, Vec2 offset) {
    // One row and one pitch reach from the top of the first row to the bottom of the second.
    const Place place = At(anchor, offset, kit::RowSize + Vec2{0, kit::RowPitch});
    RewardPanel& panel = kit::Group(parent, "RewardPanel", place).Add<RewardPanel>();
    panel.GreyColor = theme::Grey.face;
    panel.GreyColor_Dark = theme::Grey.lip;
    AddVideoChoice(panel);
    AddPlainChoice(panel);
    return panel;
}

}  // namespace zorvan
