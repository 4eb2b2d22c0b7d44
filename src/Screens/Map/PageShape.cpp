/*
 * Holds the measures of the two orientations and keeps a stage fitted to the safe area. Both
 * shapes are built once and shared by reference, and each has two routes of eight points.
 */
#include "Screens/Map/PageShape.h"

#include "Engine/Input/Screen.h"
#include "Engine/Layout/Layout.h"
#include "Game/Map/Camera/ScrollSettings.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"

namespace zorvan::map {
namespace {

// Lays its object out so that a shape of the given size fits whole into the safe area.
class ShapeFitter : public Layout {
public:
    explicit ShapeFitter(Vec2 size) : size_(size) {}

    void Apply() override {
        const Box safe = SafeAreaHelper::GetSafeArea();
        // Turns pixels into the parent's units by height, which holds as long as the parent is as
        // tall as the screen.
        const float unitsToAPixel = Object().Parent()->rect.Size().y / Screen::Size().y;
        const Vec2 room = safe.Size() * unitsToAPixel;
        const float scale = std::min(room.x / size_.x, room.y / size_.y);
        // Written as a negation so that NaN is caught too; the rectangle then stays as it was.
        if (!(scale > 0)) return;
        // Dividing by the scale makes the stage fill the room exactly. With room for 1080 by 1800
        // a portrait shape gets a scale of 0.9375 and a stage of 1152 by 1920, so the spare width
        // is usable.
        GetRect().SetScale(scale).SetSizeDelta(room / scale);
        GetRect().SetPosition((safe.Center() - Screen::Size() / 2) * unitsToAPixel);
    }

private:
    Vec2 size_;
};

}  // namespace

const PageShape& PortraitShape() {
    static const PageShape shape{
        .size = {1080, 1920},
        .pageHeight = ScrollSettings::PortraitPageHeight,
        .horizon = 620,
        .floor = -660,
        .banner = theme::BannerHeight,
        .routes = {
            {{-320, -500}, {10, -520}, {320, -340}, {90, -120}, {-240, -70}, {-330, 260}, {-10, 330}, {320, 440}},
            {{-330, -470}, {0, -510}, {330, -400}, {270, -70}, {-50, -60}, {-330, 130}, {-90, 390}, {270, 420}}}};
    return shape;
}

const PageShape& LandscapeShape() {
    static const PageShape shape{
        .size = {1920, 1080},
        .pageHeight = ScrollSettings::LandscapePageHeight,
        .horizon = 250,
        .floor = -350,
        .banner = theme::BannerHeight * 1080 / 1920,
        .routes = {
            {{-800, -120}, {-580, 70}, {-350, -50}, {-130, -210}, {110, -90}, {320, 90}, {560, -70}, {800, 20}},
            {{-800, 50}, {-580, -130}, {-330, -190}, {-130, 30}, {110, 90}, {320, -130}, {570, -170}, {790, 50}}}};
    return shape;
}

SceneObject& FittedStage(SceneObject& parent, const PageShape& shape) {
    return kit::Group(parent, "Stage", At({}, shape.size)).Add<ShapeFitter>(shape.size).Object();
}

}  // namespace zorvan::map
