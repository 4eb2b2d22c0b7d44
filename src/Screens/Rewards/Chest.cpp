/*
 * Builds the full-screen chest: a backdrop, and over it the light, title, chest, prizes, buttons
 * and reward panel. The `ChestPopUp` on the root receives the parts it fills or plays, and
 * `AnimateChest` gets the larger groups at the end. Parts added later lie over earlier ones, so
 * the order of the calls in `BuildChestPopUp` is also the order of drawing. The chest itself and
 * the open button both lead to `OpenChest`, and the collect button to `Dismiss`.
 */
#include "Screens/Rewards/Chest.h"

#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Rewards/ChestParts.h"
#include "Screens/Rewards/RewardChoice.h"
#include "Screens/Rewards/RewardPicture.h"
#include "ZorvanPlugins/Rewards/ChestPopUp.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/Rewards/RewardSlate.h"

namespace zorvan {
namespace {

constexpr float ChestSide = 660, ChestFoot = -520;

/// Where a reward comes to rest, and how large it is there.
struct PrizeSpot {
    Vec2 position;
    float scale;
};

// Makes one prize: a glow, a floating picture and an amount on a dark pill. The slate gets two
// texts in the same place, one for ordinary amounts and one for money, and their objects as
// `NormalReward` and `MoneyReward` so that either can be switched off. The prize starts hidden.
PopUpReward_Slate& AddPrize(SceneObject& layout, PrizeSpot spot) {
    SceneObject& root = kit::Group(layout, "Slate", At(spot.position, {380, 420}));
    // Scales the whole prize, so the sizes below are the same for every layout.
    root.rect.SetScale(spot.scale);
    auto& slate = root.Add<PopUpReward_Slate>();
    kit::Picture(root, "Glow", At({0, 70}, Square(520)), "Kit/glow", theme::White.WithAlpha(0.55f));
    SceneObject& floating = kit::Group(root, "Floating", At({0, 70}, Square(280)));
    // Only the picture bobs; the amount hangs on the root and stays still to be read.
    kit::Bob(floating, 8, 1.8f);
    AddRewardPictures(slate, floating, Fill());

    slate.amountBackImage = kit::Rounded(root, "amountBackImage", At({0, -145}, {370, 124}), theme::Ink, 62);
    const Place amount = At({0, -145}, {330, 120});
    slate.myAmountText = kit::Caption(root, "myAmountText", amount, "", {.size = 88, .outline = 6});
    slate.myMoneyAmountText = kit::Headline(root, "myMoneyAmountText", amount, "", 92);
    slate.NormalReward = slate.myAmountText->Object();
    slate.MoneyReward = slate.myMoneyAmountText->Object();
    root.SetActive(false);
    return slate;
}

ChestPopUp::Slates AddPrizeLayout(SceneObject& rewards, std::string name, std::initializer_list<PrizeSpot> spots) {
    SceneObject& layout = kit::Group(rewards, std::move(name));
    ChestPopUp::Slates slates;
    // The slates come back in the order of the spots, so the first reward put into them takes the
    // first spot.
    for (const PrizeSpot spot : spots) slates.emplace_back(AddPrize(layout, spot));
    return slates;
}

// Builds every layout up front, all around the same point: one each for one, three, four and five
// prizes, and two for a pair, one even and one with a larger first prize. For three and five the
// first spot is the middle one, higher and larger than those beside it; for four the spots run
// from left to right. Prizes start hidden, so the layouts do not show through one another.
SceneObject& AddPrizes(ChestPopUp& popUp, SceneObject& parent) {
    SceneObject& rewards = kit::Group(parent, "Rewards", At({0, 370}, {}));
    popUp.Q1_Slates = AddPrizeLayout(rewards, "Q1", {{{}, 1.1f}});
    popUp.Q2_Slates = AddPrizeLayout(rewards, "Q2", {{{-220, 0}, 1}, {{220, 0}, 1}});
    popUp.Q2v_Slates = AddPrizeLayout(rewards, "Q2v", {{{-200, 0}, 1.1f}, {{240, -24}, 0.9f}});
    popUp.Q3_Slates = AddPrizeLayout(rewards, "Q3", {{{0, 50}, 0.9f}, {{-350, -40}, 0.8f}, {{350, -40}, 0.8f}});
    popUp.Q4_Slates = AddPrizeLayout(
        rewards, "Q4", {{{-390, -60}, 0.65f}, {{-132, 40}, 0.65f}, {{132, 40}, 0.65f}, {{390, -60}, 0.65f}});
    popUp.Q5_Slates = AddPrizeLayout(
        rewards, "Q5",
        {{{0, 70}, 0.6f}, {{-225, 20}, 0.55f}, {{225, 20}, 0.55f}, {{-415, -120}, 0.55f}, {{415, -120}, 0.55f}});
    return rewards;
}

SceneObject& AddChestLight(SceneObject& parent) {
    SceneObject& light = kit::Group(parent, "Light", At({0, -130}, {}));
    kit::Sunburst(light, At({}, Square(1500)), theme::Gold.WithAlpha(0.5f));
    kit::Picture(light, "Glow", At({}, Square(1200)), "Kit/glow", theme::Gold.WithAlpha(0.8f));
    return light;
}

// Sets the width of the shine on the image itself, while the duration travels in the returned
// value. A caller that wants another width must set it afterwards.
ShineAnimation ShineOn(Image& image, float seconds) {
    image.SetShineWidth(0.4f);
    return {.ShineImage = image, .Duration = seconds};
}

/// Returns the open chest, with what flies out of it.
SceneObject& AddChestPictures(ChestPopUp& popUp, SceneObject& chest) {
    // The closed and the bursting chest get no sprite here, unlike the open one, which always has
    // the same picture.
    popUp.ChestShineAnim = ShineOn(kit::Picture(chest, "Closed", Fill(), {}), 0.6f);
    popUp.FinalChestShineAnim = ShineOn(kit::Picture(chest, "Bursting", Fill(), {}), 0.5f);
    // Gathers the open chest, sparks and confetti, so that activating one object shows the chest
    // and sets the sparks off. These start with a burst of 36 and go on at a rate of 12.
    SceneObject& opened = kit::Group(chest, "Opened");
    popUp.TopShineAnim = ShineOn(kit::Picture(opened, "Chest", Fill(), "Rewards/chest-open"), 0.7f);
    kit::Group(opened, "Sparks", At({0, 20}, {300, 40}))
        .Add<Particles>(ParticleStyle{.sprite = "Kit/spark",
                                      .colors = {theme::Gold, theme::White, theme::Highlight},
                                      .lifetime = 1.2f,
                                      .size = {40, 100},
                                      .speed = {400, 1700},
                                      .direction = {10, 170},
                                      .drag = 2.4f,
                                      .burst = 36,
                                      .rate = 12,
                                      .playOnEnable = true});
    kit::Confetti(opened, At({}, {200, 20}));
    return opened;
}

SceneObject& AddChestBody(ChestPopUp& popUp, SceneObject& parent) {
    SceneObject& chest = kit::Group(parent, "OpenChest", At({0, ChestFoot}, Square(ChestSide)));
    // Puts the pivot about 53 above the lower edge, 0.08 of 660, so scaling or turning the chest
    // keeps its foot nearly in place.
    chest.rect.SetPivot({0.5f, 0.08f});
    // The graphic has no picture of its own; it makes the whole square catch taps, whichever chest
    // is shown.
    chest.Add<Graphic>().catchesTaps = true;
    TButton& button = chest.Add<TButton>();
    // The button's own movement and sound on a press are switched off for the chest.
    button.Animate_OnDown = button.Sound_OnDown = false;
    button.OnClick.Add(&popUp, &ChestPopUp::OpenChest);
    return chest;
}

TButton& AddChestButton(SceneObject& holder, std::string name, std::string caption, Action action) {
    TButton& button = kit::TextButton(holder, std::move(name), Fill(), theme::Green, std::move(caption));
    button.OnClick.Add(std::move(action));
    // The pop goes on the holder, and the button inside fills it and moves along.
    kit::PopIn(holder);
    return button;
}

}  // namespace

void BuildChestPopUp(SceneObject& root) {
    root.Add<Canvas>(theme::order::Chest);
    ChestPopUp& popUp = root.Add<ChestPopUp>();
    popUp.WaitAfterOpened = 2.4f;
    Image& backdrop = kit::Plain(root, "Backdrop", Fill(), theme::Ink);
    // Keeps taps from reaching what lies under the pop-up. The backdrop is a child of the root and
    // not of the content, so fading the content's `CanvasGroup` leaves it alone.
    backdrop.catchesTaps = true;

    SceneObject& content = kit::Group(kit::Stage(root), "Content");
    SceneObject& light = AddChestLight(content);
    popUp._title = kit::Headline(content, "_title", At({0, 740}, {960, 170}), "", 110);
    SceneObject& chest = AddChestBody(popUp, content);
    SceneObject& opened = AddChestPictures(popUp, chest);
    SceneObject& rewards = AddPrizes(popUp, content);

    // Both holders take this place, so the open and collect buttons are meant to be shown in turn.
    const Place buttonPlace = At({0, -700}, kit::RowSize);
    SceneObject& opening = kit::Group(content, "Opening", buttonPlace);
    AddChestButton(opening, "openButton", "<CHEST_OPEN>", {&popUp, &ChestPopUp::OpenChest});
    SceneObject& collecting = kit::Group(content, "Collecting", buttonPlace);
    popUp._reclaimButton = AddChestButton(collecting, "_reclaimButton", "<COLLECT>", {&popUp, &ChestPopUp::Dismiss});
    popUp.ButtonShineAnim = ShineOn(*kit::FaceOf(*popUp._reclaimButton).Get<Image>(), 0.6f);
    // Narrows the 0.4 that `ShineOn` has just set, so this line has to follow it.
    popUp.ButtonShineAnim.ShineImage->SetShineWidth(0.12f);
    popUp.myRewardPanel = AddRewardPanel(content, anchor::Center, {0, 350});
    popUp.myRewardPanel->Object().SetActive(false);

    // Comes last because it needs all the groups above. They are passed by position, so a change
    // of order here has to match the type that receives them.
    AnimateChest(popUp, {backdrop, content.Add<CanvasGroup>(), popUp._title->Object(), light, opened, chest, rewards,
                         opening, collecting});
}

}  // namespace zorvan
