/*
 * Builds the prize wheel from layers stacked back to front: rim, turning disc, spotlight, bulbs,
 * hub and pointer. Only the disc is given to the Roulette as its Rotator, so the other layers
 * don't turn with the slices. The pointer reads the disc's rotation to swing as the pegs pass.
 */
#include "Screens/Wheel/PrizeWheel.h"

#include "Screens/Kit/Kit.h"
#include "Screens/Wheel/WheelPointer.h"
#include "Screens/Wheel/WheelSlices.h"
#include "ZorvanPlugins/Roulette/Roulette.h"
#include "ZorvanPlugins/Roulette/RouletteLight.h"
#include "ZorvanPlugins/Roulette/RouletteLootManager.h"

namespace zorvan {
namespace {

constexpr float RimWidth = 62;
constexpr int BulbCount = 18;

Image& Disc(SceneObject& parent, std::string name, Place place, Color color) {
    return kit::Picture(parent, std::move(name), place, "Kit/disc", color);
}

void AddRim(SceneObject& wheel) {
    Disc(wheel, "Shadow", At({0, -34}, Square(PrizeWheelSize + 12)), theme::Ink.WithAlpha(0.45f));
    Disc(wheel, "Lip", At({0, -18}, Square(PrizeWheelSize)), theme::Amber.lip);
    // Each disc covers the middle of the one before, which leaves rings: amber for the outer 54,
    // the groove from 54 to 62, and white from 62 to 70, where the turning disc begins.
    Disc(wheel, "Rim", Fill(), theme::Amber.face);
    Disc(wheel, "Groove", Fill(RimWidth - 8), theme::Amber.lip);
    Disc(wheel, "Edge", Fill(RimWidth), theme::White);
}

void AddBulbs(Roulette& roulette) {
    SceneObject& lights = kit::Group(roulette.Object(), "Lights");
    for (int index = 0; index < BulbCount; ++index) {
        // The radius is (940 - 62 + 8) / 2 = 443, the middle of the amber ring between 416 and
        // 470. The half step puts the bulbs at 10, 30 and so on to 350 degrees, so none is hidden
        // behind the pointer at 0.
        const Vec2 position = Vec2{0, (PrizeWheelSize - RimWidth + 8) / 2}.Rotated((index + 0.5f) * 360 / BulbCount);
        SceneObject& bulb = kit::Group(lights, "Light", At(position, Square(28)));
        RouletteLight& light = bulb.Add<RouletteLight>();
        light.FrontLight = kit::Picture(bulb, "FrontLight", Fill(-38), "Kit/glow", Color::Hex(0xFFFBD6));
        light.BackLight = kit::Picture(bulb, "BackLight", Fill(), "Kit/dot");
        light.offColor = Color::Hex(0xFFE29A);
        light.onColor = theme::White;
        roulette.Lights.emplace_back(light);
    }
}

SceneObject& AddSpotlight(SceneObject& wheel) {
    Image& shade = Disc(wheel, "Spotlight", Fill(RimWidth), theme::Ink.WithAlpha(0.6f));
    shade.SetFillMethod(FillMethod::Radial);
    // The gap in the shade is one slice wide. The fill runs clockwise from the top, so turning the
    // image clockwise by half a slice centres the gap there: for a slice of 40 degrees, the shade
    // would run from 20 to 340.
    shade.SetFillAmount(1 - SliceDegrees / 360);
    shade.GetRect().SetRotation(-SliceDegrees / 2);
    shade.Object().SetActive(false);
    return shade.Object();
}

void AddHub(SceneObject& wheel) {
    Disc(wheel, "HubLip", At({0, -9}, Square(156)), theme::Snow.lip);
    SceneObject& hub = Disc(wheel, "Hub", At({}, Square(156)), theme::White).Object();
    kit::Picture(hub, "Star", Fill(26), "Icons/star");
}

void AddPointer(SceneObject& wheel, SceneObject& disc) {
    Image& pointer = kit::Picture(wheel, "Pointer", At(anchor::Top, {0, 16}, {128, 168}), "Kit/pointer");
    // It swings about the pin in its picture.
    pointer.GetRect().SetPivot({0.5f, 0.73f});
    pointer.Object().Add<WheelPointer>(disc, SliceDegrees);
}

/// Brakes hard at first, and creeps over the last slices.
Curve SlowDown() {
    // Halfway through the time, 1 - 0.5^2.8 = 86% of the turn is done. The power curve is sampled
    // into a hundred straight pieces, so the keys need no easing of their own.
    constexpr int Steps = 100;
    Curve curve;
    for (int step = 0; step <= Steps; ++step) {
        const float time = static_cast<float>(step) / Steps;
        curve.keys.push_back({time, 1 - std::pow(1 - time, 2.8f), Ease::Linear});
    }
    return curve;
}

}  // namespace

PrizeWheel AddPrizeWheel(SceneObject& parent, Vec2 offset) {
    SceneObject& wheel = kit::Group(parent, "Wheel", At(offset, Square(PrizeWheelSize)));
    wheel.Add<RouletteLootManager>();
    Roulette& roulette = wheel.Add<Roulette>();
    roulette.Curves = {SlowDown()};
    roulette.AmountOfSpins = {3, 3};
    roulette.TimeToSpin = {4.2f, 4.8f};
    // Clockwise.
    roulette.default_SpinDirection = Roulette::RouletteDirection_internal::Left;
    roulette.InfiniteSpin = true;

    AddRim(wheel);
    SceneObject& disc = kit::Group(wheel, "Rotator", Fill(RimWidth + 8));
    roulette.Rotator = disc;
    roulette.spawner = AddWheelSlices(disc);
    SceneObject& spotlight = AddSpotlight(wheel);
    AddBulbs(roulette);
    AddHub(wheel);
    AddPointer(wheel, disc);
    return {roulette, spotlight};
}

}  // namespace zorvan
