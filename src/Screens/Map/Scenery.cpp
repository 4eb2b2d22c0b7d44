/*
 * Paints the backdrop from back to front, since what is added later is drawn on top. Landmarks
 * have positions given by the land, while specks and planted props get theirs from Planting. They
 * all go through AddProp, which also gives a prop its idle motion. Weather comes last and lies
 * over everything else.
 */
#include "Screens/Map/Scenery.h"

#include "Engine/Animation/Animator.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Map/Ground.h"
#include "Screens/Map/Planting.h"

namespace zorvan::map {
namespace {

/// `pace` differs from prop to prop, so that they do not move in step.
Clip LifeOf(SceneObject& body, Life life, float pace) {
    // One full swing takes seconds * pace and ends where it began, so the loop has no jump. At a
    // pace of 0.8 a sway lasts 2.88 seconds.
    const auto toAndFro = [pace](float reach, float seconds) {
        return Curve{{0, -reach}, {seconds * pace / 2, reach}, {seconds * pace, -reach}};
    };
    // A hopper stays on the ground this long, then goes 26 units up and down again within 0.4
    // seconds.
    const float rest = 2.4f * pace;
    switch (life) {
        case Life::Sways: return Clip().Rotation(body, toAndFro(2.2f, 3.6f));
        case Life::Floats: return Clip().MoveY(body, toAndFro(8, 3.2f));
        case Life::Drifts: return Clip().MoveX(body, toAndFro(46, 14));
        case Life::Hops:
            return Clip().MoveY(body, {{rest, 0}, {rest + 0.2f, 26, Ease::Out}, {rest + 0.4f, 0, Ease::In}});
        case Life::Still: break;
    }
    return Clip();
}

// The position is the middle of the prop. The picture is placed half its size lower and then
// pivoted at its bottom edge, which brings the middle back to that position.
void AddProp(SceneObject& stage, const Prop& prop, Vec2 position) {
    // It sways about its foot.
    const Place foot = At(position - Vec2{0, prop.size / 2}, Square(prop.size));
    SceneObject& body = kit::Picture(stage, "Prop", foot, prop.sprite, prop.tint).Object();
    body.rect.SetPivot(anchor::Bottom);
    if (prop.life == Life::Still) return;
    // The count of children gives seven paces, from 0.8 to 1.4, so props added one after another
    // differ.
    const float pace = 0.8f + 0.1f * (stage.ChildCount() % 7);
    body.Add<Animator>().Layer().State("Life", LifeOf(body, prop.life, pace).Loop());
}

// A landmark's x is a share of half the page's width and its y is a height above the horizon,
// squeezed in landscape.
void AddLandmarks(SceneObject& stage, const std::vector<Landmark>& landmarks, const PageShape& shape) {
    const float squeeze = shape.IsLandscape() ? 0.6f : 1;
    for (const auto& [prop, x, y] : landmarks) {
        AddProp(stage, prop, {x * shape.size.x / 2, shape.horizon + y * squeeze});
        // The ranges and the clouds go on beside the page.
        if (!std::string_view(prop.sprite).starts_with("Tiles/")) continue;
        // The copies stand one page width to either side: with x at 0.5 in portrait the prop is at
        // 270 and its copies at -810 and 1350.
        for (const float side : {-1.0f, 1.0f}) {
            AddProp(stage, prop, {(x / 2 + side) * shape.size.x, shape.horizon + y * squeeze});
        }
    }
}

void AddShadow(SceneObject& stage, const Planted& planted) {
    const float size = planted.prop.size;
    const Place place = At(planted.position - Vec2{0, size * 0.45f}, {size * 0.76f, size * 0.2f});
    // Without this the disc would keep its round shape instead of being flattened to the place's
    // proportions.
    kit::Picture(stage, "Shadow", place, "Kit/disc", theme::Ink.WithAlpha(0.13f)).SetPreserveAspect(false);
}

/// Snow that falls, or stars that twinkle.
void AddWeather(SceneObject& stage, const Land& land) {
    const ParticleStyle snow{.sprite = "Kit/dot",
                             .lifetime = 5,
                             .size = {12, 26},
                             .speed = {60, 130},
                             .direction = {245, 275},
                             .burst = 40,
                             .rate = 14,
                             .playOnEnable = true};
    const ParticleStyle stars{.sprite = "Kit/spark",
                              .colors = {theme::White, theme::Gold},
                              .lifetime = 2.5f,
                              .size = {24, 52},
                              .speed = {0, 6},
                              .spin = {-40, 40},
                              .rate = 5,
                              .playOnEnable = true};
    // Snow wins if a land both snows and is weightless; a land that does neither gets no
    // particles.
    if (land.snows || land.isWeightless) kit::Group(stage, "Weather").Add<Particles>(land.snows ? snow : stars);
}

}  // namespace

void AddScenery(SceneObject& stage, const Land& land, const PageShape& shape, const std::vector<Vec2>& path,
                const std::vector<Vec2>& tiles) {
    const auto strew = [&] {
        for (const Planted& speck : Strew(land, shape)) AddProp(stage, speck.prop, speck.position);
    };
    // In a weightless land the specks lie behind the skyline. Elsewhere they wait until the ground
    // is painted, which would otherwise cover them.
    if (land.isWeightless) strew();
    AddLandmarks(stage, land.skyline, shape);
    AddGround(stage, land, shape);
    if (!land.isWeightless) strew();
    AddLandmarks(stage, land.landmarks, shape);
    for (const Planted& planted : Plant(land, shape, path, tiles)) {
        // Each shadow goes in just before its own prop, so it falls over the props behind and
        // stays under the one that casts it.
        if (!land.isWeightless) AddShadow(stage, planted);
        AddProp(stage, planted.prop, planted.position);
    }
    AddWeather(stage, land);
}

}  // namespace zorvan::map
