/*
 * Fills the spawner's pools with templates for the wheel's slices. A slice is spread over four
 * slates, a wedge, a spoke, a picture and an amount, each kind in its own group on the disc. As
 * the groups are stacked in that order, no wedge can cover a neighbour's spoke or picture. Wedges
 * and spokes are listed by tier, pictures and amounts by currency.
 */
#include "Screens/Wheel/WheelSlices.h"

#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Rewards/RewardData.h"
#include "ZorvanPlugins/Roulette/RoulettePoolSpawner.h"

namespace zorvan {
namespace {

// The colours repeat after six: slate 6 is violet again like slate 0, so a wheel of 7 would have
// two violet neighbours where the circle closes.
constexpr Color SliceColors[] = {theme::Violet.face, theme::Green.face,    theme::Blue.face,
                                 theme::Coral.face,  Color::Hex(0x14B3B0), Color::Hex(0xE559B4)};

constexpr std::pair<const char*, const char*> PrizePictures[] = {
    {RewardData::COINS_CURR_KEY, "Large/coin"},        {RewardData::HINTS_CURR_KEY, "Large/light-bulb"},
    {RewardData::BULLSEYE_CURR_KEY, "Icons/bullseye"}, {RewardData::ROCKET_CURR_KEY, "Icons/rocket"},
    {RewardData::BEES_CURR_KEY, "Icons/honeybee"},
};

void BuildWedge(SceneObject& slate) {
    slate.rect.Stretch();
    // Neighbours share a tier, so the colour goes by the order in which the slates are made.
    const Color color = SliceColors[slate.SiblingIndex() % std::size(SliceColors)];
    Image& wedge = kit::Picture(slate, "BackImage", Fill(), "Kit/disc", color);
    // A radial fill runs clockwise from the top; upside down, it runs anticlockwise from the bottom.
    wedge.GetRect().SetScale({1, -1});
    wedge.SetFillMethod(FillMethod::Radial);
    slate.Add<RouletteSlate>().BackImage = wedge;
}

void BuildSpoke(SceneObject& slate) {
    slate.rect.Stretch();
    // Runs from the bottom edge to the centre, along the side where the slice's wedge begins, so
    // one spoke for each slice draws every border.
    kit::Rounded(slate, "Spoke", {anchor::Bottom, anchor::Center, {}, {10, 4}}, theme::White, 4);
    kit::Picture(slate, "Peg", At(anchor::Bottom, {0, 10}, Square(30)), "Kit/dot");
    slate.Add<RouletteSlate>();
}

/// In the middle of the slice, and upright when that is under the pointer.
SceneObject& AddSliceContent(SceneObject& slate) {
    SceneObject& content = kit::Group(slate, "Content");
    // The wedge runs anticlockwise from the bottom, so its middle is half a slice past that: for a
    // slice of 40 degrees, content that points up would be turned by 200.
    content.rect.SetRotation(180 + SliceDegrees / 2);
    return content;
}

void BuildPrizePicture(SceneObject& slate, const char* sprite) {
    RouletteSlate_Text& front = slate.Add<RouletteSlate_Text>();
    front.RewardImage = kit::Picture(AddSliceContent(slate), "RewardImage", At({0, 280}, Square(128)), sprite);
    front.CoinsSprites = {"Large/coin", "Large/coin", "Large/money-bag"};
    front.NothingSprite = "Large/empty-nest";
}

void BuildPrizeAmount(SceneObject& slate) {
    // Nearer the centre than the picture: the amount spans 134 to 214 from the middle, the picture
    // 216 to 344.
    slate.Add<RouletteSlate_Text>().RewardText =
        kit::Caption(AddSliceContent(slate), "RewardText", At({0, 174}, {176, 80}), "",
                     {.size = 58, .color = theme::White, .outline = 5});
}

}  // namespace

RoulettePoolSpawner& AddWheelSlices(SceneObject& disc) {
    SceneObject& wedges = kit::Group(disc, "Wedges");
    kit::Picture(disc, "Shade", Fill(-40), "Kit/glow", theme::Ink.WithAlpha(0.35f));
    SceneObject &spokes = kit::Group(disc, "Spokes"), &pictures = kit::Group(disc, "Pictures"),
                &amounts = kit::Group(disc, "Amounts");

    RoulettePoolSpawner& spawner = disc.Add<RoulettePoolSpawner>();
    // The tiers share their builders and parents, so they look alike, and the sibling indexes that
    // choose the colours run on across tiers.
    for (const char* tier : {"T1", "T2", "T3"}) {
        spawner.BackPool.push_back({{Template("Slice", BuildWedge), wedges}, tier});
        spawner.BackTextPool.push_back({{Template("Slice", BuildSpoke), spokes}, tier});
    }
    for (const auto& [currency, sprite] : PrizePictures) {
        // The sprite is captured by value because the template stays in the pool after the loop
        // has moved on.
        const Template picture("Slice", [sprite = sprite](SceneObject& slate) { BuildPrizePicture(slate, sprite); });
        spawner.FrontPool.push_back({{picture, pictures}, currency});
        spawner.FrontTextPool.push_back({{Template("Slice", BuildPrizeAmount), amounts}, currency});
    }
    return spawner;
}

}  // namespace zorvan
