/*
 * Builds one rung of the gift ladder and the template for the rewards on it. A rung has three
 * cards in one body, for a past, an upcoming and the current day. The slate gets each card along
 * with the row that takes its rewards, and fills in the day numbers. The animator scales the body
 * and the holder of today's button.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Rewards/DailyGift.h"
#include "Screens/Rewards/RewardPicture.h"
#include "ZorvanPlugins/DailyGift/DailyGiftSlate.h"

namespace zorvan {
namespace {

constexpr Place GiftDayCard = Fill({.top = 16, .bottom = 16});
constexpr float GiftDayCorner = 70;

void BuildGiftReward(SceneObject& root) {
    // The picture is 190 square and centred 95 from the left, so the amount starts where it ends,
    // at 190. The backing begins at 90, behind the picture, and its corner of 65 is half its
    // height of 190 - 60, which rounds its ends fully.
    root.rect.SetSizeDelta({500, 190});
    auto& slate = root.Add<DailyReward_Slate>();
    slate.amountBackImage = kit::Rounded(root, "amountBackImage", Fill({90, 30, 0, 30}), theme::Ink, 65);
    slate.myAmountText = kit::Caption(root, "myAmountText", Fill({190, 30, 30, 30}), "", {.size = 86});
    AddRewardPictures(slate, root, At(anchor::Left, {95, 0}, Square(190)));
}

SceneObject& AddGiftRewardRow(SceneObject& card, std::string name, Place place) {
    SceneObject& row = kit::Group(card, std::move(name), place);
    row.Add<StackLayout>(Axis::Horizontal, 20);
    return row;
}

void AddDayNumber(DailyGiftSlate& slate, SceneObject& card, Vec2 corner, Vec2 offset, Color color) {
    // Each of the three cards calls this once, so DayTexts ends up with one number text per card.
    // The word sits 72 above the offset and the number 40 below it.
    kit::Caption(card, "Day", At(corner, offset + Vec2{0, 72}, {260, 80}), "<GIFT_DAY>", {.size = 58, .color = color});
    slate.DayTexts.emplace_back(
        kit::Caption(card, "Number", At(corner, offset - Vec2{0, 40}, {260, 170}), "", {.size = 130, .color = color}));
}

void AddPastDay(DailyGiftSlate& slate, SceneObject& body) {
    SceneObject& card = kit::Rounded(body, "PastGO", GiftDayCard, theme::Sand, GiftDayCorner).Object();
    slate.PastGO = card;
    AddDayNumber(slate, card, anchor::Left, {160, 0}, theme::SoftInk);
    slate.Spawn_Past = AddGiftRewardRow(card, "Spawn_Past", Fill());
    // A corner of 75 on a square of 150 makes a circle.
    SceneObject& tick =
        kit::Rounded(card, "Taken", At(anchor::Right, {-160, 0}, Square(150)), theme::Green.face, 75).Object();
    kit::Picture(tick, "Check", Fill(30), "Kit/check");
    kit::InReadingOrder(card);
}

void AddUpcomingDay(DailyGiftSlate& slate, SceneObject& body) {
    const kit::Slab card = kit::AddSlab(body, "UpcomingGO", GiftDayCard, theme::Snow, GiftDayCorner, 16);
    SceneObject& face = card.face.Object();
    slate.UpcomingGO = card.root;
    kit::Frame(face, "Edge", Fill(), theme::Snow.lip.WithAlpha(0.5f), GiftDayCorner);
    AddDayNumber(slate, face, anchor::Left, {160, 0}, theme::Ink);
    slate.Spawn_UpComing = AddGiftRewardRow(face, "Spawn_UpComing", Fill());
    kit::Picture(face, "Lock", At(anchor::Right, {-160, 0}, Square(140)), "Icons/locked");
    kit::InReadingOrder(face);
}

/// The slate makes the sound, and only when the tap counts.
void BindDayButton(DailyGiftSlate& slate, TButton& button) {
    button.Sound_OnDown = false;
    button.OnClick.Add(&slate, &DailyGiftSlate::Clicked);
}

/// Returns what holds its button.
SceneObject& AddToday(DailyGiftSlate& slate, SceneObject& body) {
    const kit::Slab card = kit::AddSlab(body, "CurrentGO", GiftDayCard, theme::Violet, GiftDayCorner, 20);
    SceneObject& face = card.face.Object();
    slate.CurrentGO = card.root;
    // The whole card takes a tap as well as the button below, and both lead to the slate's
    // Clicked. The card itself does not move under a press.
    card.face.catchesTaps = true;
    TButton& whole = card.root.Add<TButton>();
    whole.Animate_OnDown = false;
    BindDayButton(slate, whole);

    SceneObject& present = kit::Group(face, "Present", At(anchor::Right, {-200, 120}, {}));
    kit::Picture(present, "Glow", At({}, Square(400)), "Kit/glow", theme::Gold);
    kit::Bob(kit::Picture(present, "Gift", At({}, Square(250)), "Large/wrapped-gift").Object(), 10, 1.6f);
    AddDayNumber(slate, face, anchor::Left, {160, 120}, theme::White);
    // The lower 240 is left to the button. That centres the row 120 higher, level with the day
    // number and the present.
    slate.Spawn_Current = AddGiftRewardRow(face, "Spawn_Current", Fill({.right = 30, .bottom = 240}));

    SceneObject& holder = kit::Group(face, "Collect", At(anchor::Bottom, {0, 150}, {860, 210}));
    BindDayButton(slate, kit::TextButton(holder, "collectButton", Fill(), theme::Amber, "<COLLECT>"));
    kit::InReadingOrder(face);
    // The animator scales this holder, which leaves the button's own scale alone.
    return holder;
}

/// One after the other the days give a hop, and today's button arrives when it can be used.
Animator& AnimateGiftDay(SceneObject& root, SceneObject& body, SceneObject& collect) {
    Animator& animator = root.Add<Animator>();
    AnimatorLayer& layer = animator.Layer();
    // Asleep keeps the button at scale 0. Hop brings it in between 0.1 and 0.35, while the body
    // swells to 1.04 and is back at 1 by 0.25. No transition leads back to Asleep.
    layer.State("Asleep", Clip().Scale(body, 1).Scale(collect, 0))
        .State("Hop", Clip()
                          .Scale(body, {{0, 1}, {0.1f, 1.04f}, {0.25f, 1}})
                          .Scale(collect, {{0.1f, 0}, {0.35f, 1, Ease::OutBack}}));
    layer.Go("Asleep", "Hop").If("active");
    return animator;
}

}  // namespace

void BuildGiftDay(SceneObject& root) {
    root.rect.SetSizeDelta({GiftDayWidth, DailyGiftSlate::OtherDayHeight});
    auto& slate = root.Add<DailyGiftSlate>();
    slate.Original_Reward = Template("Reward", BuildGiftReward);
    SceneObject& body = kit::Group(root, "Body");
    AddPastDay(slate, body);
    AddUpcomingDay(slate, body);
    // AddToday runs first, as an argument, so today's card is the last of the three in the body
    // and its holder exists before the animator needs it.
    slate.myAnimator = AnimateGiftDay(root, body, AddToday(slate, body));
}

}  // namespace zorvan
