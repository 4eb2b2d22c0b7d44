/*
 * Assembles one page of the map from two layers. The backdrop, on a lower canvas of its own, holds
 * the sky and the scenery; the front holds the road, the tiles and the title. Both layers get a
 * stage fitted to the same shape, so one set of coordinates serves both. AddPage builds the road
 * first, because the scenery is planted around its sampled points, and hands the plain route to
 * the tiles.
 */
#include "Screens/Map/Page.h"

#include "Engine/Core/Strings.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Polyline.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/Lines/MapLine.h"
#include "Game/Map/TileButtonSlate.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Map/Scenery.h"
#include "Screens/Map/Tile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"

namespace zorvan::map {
namespace {

/// A page's width is rounded down, so its layers reach a little past it.
constexpr Place PageLayer = Fill({.left = -1, .right = -1});

/// The route, with a way in from the page before and a way out to the next.
std::vector<Vec2> WithWaysInAndOut(std::vector<Vec2> route, int index) {
    // Copied before the loop, because each insertion changes what front() and back() would return.
    const Vec2 first = route.front(), last = route.back();
    // Outskirts is 2000, so the steps run from 1 to 8 and the road goes on for 2880 units past the
    // end tile.
    for (int step = 1; step * 360 < Outskirts + 1000; ++step) {
        // Odd steps are shifted by 60 and even ones are not, which makes the road wave instead of
        // running straight.
        const Vec2 away{step * 360.0f, step % 2 ? -60.0f : 0};
        // The first land has no way in and the last has no way out, so the road ends at their
        // outermost tiles.
        if (index > 0) route.insert(route.begin(), first - away);
        if (index + 1 < std::ssize(Lands())) route.push_back(last + away);
    }
    return route;
}

Polyline& AddStroke(SceneObject& stage, std::string name, Place place, Color color, float thickness) {
    Polyline& line = kit::Group(stage, std::move(name), place).Add<Polyline>();
    line.SetColor(color);
    line.thickness = thickness;
    return line;
}

/// A road with dashes that drift towards the next tile.
CatmullRomSpline& AddPath(SceneObject& stage, const Land& land, const PageShape& shape, std::vector<Vec2> through) {
    // On a level stretch it reaches 11 units below the road (35 + 8 - 32) and stays hidden above
    // it, like a soft shadow. It is added first so that the road covers it.
    Polyline& verge = AddStroke(stage, "Verge", At({0, -8}, shape.size), theme::Ink.WithAlpha(0.12f), 70);
    Polyline& road = AddStroke(stage, "Road", At({}, shape.size), land.road, 64);
    Polyline& dashes = AddStroke(stage, "Path", At({}, shape.size), land.dashes, 12);
    dashes.lineList = dashes.clampOverDistance = true;
    dashes.distanceCounter = dashes.distanceCounterOffset = 26;

    auto& spline = dashes.Object().Add<CatmullRomSpline>();
    spline.positions = std::move(through);
    spline.resolution = 12;
    // Must come before the points are read, by the two strokes below and by the caller through the
    // returned spline.
    spline.Sample();
    verge.SetPoints(spline.points);
    road.SetPoints(spline.points);
    dashes.Object().Add<MapLine>().OriginalResolution = shape.size;
    auto& drift = dashes.Object().Add<MapLineAnimated>();
    drift.Animate = true;
    drift.speed = 12;
    return spline;
}

// Fills the page with tiles from firstTile on. The route needs a point for each of them, since it
// is indexed by the tile's place on the page.
void AddTiles(SceneObject& stage, int firstTile, const std::vector<Vec2>& route) {
    SceneObject& tiles = kit::Group(stage, "Tiles");
    auto& layout = tiles.Add<TileButtonsPanel_EditorHelper>();
    layout.StartNumber = firstTile;
    // With 36 tiles in all, a page that starts at 33 gets 4; a page that starts past the last tile
    // gets 0 rather than a negative number.
    layout.NumberOfTiles = std::clamp(DBReader::GetMaxTile() - firstTile + 1, 0, TilesOnAPage);
    // Last to first, so that the marker over a tile is drawn over the tiles beyond it.
    for (int index = layout.NumberOfTiles - 1; index >= 0; --index) {
        // Inserting at the front undoes the reversed loop, so the list still runs from the lowest
        // tile to the highest.
        layout.TileList().emplace(layout.TileList().begin(), AddTile(tiles, firstTile + index, route[index]));
    }
}

void AddTitle(SceneObject& stage, const Land& land, int firstTile) {
    kit::Caption(stage, "Title", At(anchor::Top, {0, -76}, {640, 110}), land.title,
                 {.size = 78, .color = theme::White, .outline = 8});
    // The range runs from the first level of the page's first tile to the last level of its last
    // one, which is capped at the last tile there is.
    const std::vector<int> first = DBReader::GetLevelsAtTile(firstTile);
    const std::vector<int> last =
        DBReader::GetLevelsAtTile(std::min(firstTile + TilesOnAPage - 1, DBReader::GetMaxTile()));
    // A page without levels keeps its title and goes without the range.
    if (first.empty() || last.empty()) return;
    const std::string range =
        Localization::Translate("<MAP_LEVELS>", {std::to_string(first.front()), std::to_string(last.back())});
    Image& pill = kit::Rounded(stage, "Range", At(anchor::Top, {0, -164}, {400, 60}), theme::Ink.WithAlpha(0.6f), 30);
    kit::Caption(pill.Object(), "Levels", Fill({.left = 12, .right = 12}), range, {.size = 36, .color = theme::White});
}

SceneObject& AddBackdrop(SceneObject& page, const Land& land, const PageShape& shape) {
    // The plain colour fills the whole layer, so whatever the gradient strip leaves bare still has
    // the colour of the upper sky.
    SceneObject& backdrop = kit::Plain(page, "Image", PageLayer, land.sky.top).Object();
    backdrop.Add<Canvas>(TileCanvas::RestingOrder - 2);
    backdrop.Add<Mask>();
    SceneObject& stage = FittedStage(backdrop, shape);
    // The sky is at its lightest on the horizon.
    const float top = shape.size.y / 2, bottom = land.isWeightless ? -top : shape.horizon - 60;
    // In portrait the strip runs from 960 down to 560, 60 below the horizon, so its middle is at
    // 760 and its height is 400. A weightless land has no ground, and its strip spans the full
    // 1920.
    const Place sky{anchor::Left, anchor::Right, {0, (top + bottom) / 2}, {600, top - bottom}};
    kit::Plain(stage, "Sky", sky, theme::White).Object().Add<UIGradient>(land.sky.top, land.sky.bottom);
    return stage;
}

}  // namespace

// The index must be that of an existing land. Routes are picked by remainder, so with two of them
// the pages 0, 2 and 4 share the first.
TileCanvas& AddPage(SceneObject& parent, int index, const PageShape& shape) {
    const Land& land = Lands()[index];
    const std::vector<Vec2>& route = shape.routes[index % shape.routes.size()];
    const int firstTile = index * TilesOnAPage + 1;

    // Keeps the shape's proportions at a height of pageHeight. The scale set below then brings
    // that height to PAGE_HEIGHT_WIDTH in either orientation.
    const Vec2 size = shape.size * (shape.pageHeight / shape.size.y);
    SceneObject& page = kit::Group(parent, Format("Page{0}", index + 1), At({}, size));
    page.rect.SetScale(LevelsMenuScrollManager::PAGE_HEIGHT_WIDTH / shape.pageHeight);
    page.Add<Canvas>(TileCanvas::RestingOrder, CanvasSpace::World);

    SceneObject& scenery = AddBackdrop(page, land, shape);
    SceneObject& stage = FittedStage(kit::Group(page, "Front", PageLayer).Add<Mask>().Object(), shape);
    const CatmullRomSpline& path = AddPath(stage, land, shape, WithWaysInAndOut(route, index));
    // The scenery goes onto the backdrop's stage, so adding it after the road does not paint over
    // the road.
    AddScenery(scenery, land, shape, path.points, route);
    AddTiles(stage, firstTile, route);
    AddTitle(stage, land, firstTile);
    return page.Add<TileCanvas>();
}

}  // namespace zorvan::map
