/*
 * Turns control points into a smooth path and draws it at the present size of its rectangle.
 * Sample fills the spline's points, and MapLine only reads them, so a change to the positions
 * shows after a new Sample and a redraw. The scaling works on a copy, so redrawing after each
 * change of screen or page size does not add up.
 */
#include "Game/Map/Lines/MapLine.h"

#include "Engine/Input/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Polyline.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {

// The end points stand in for the missing neighbours at both ends. Three positions at resolution 5
// give 2 * 5 + 1 = 11 points; one position gives one point and length 0, and none gives an empty
// path.
void CatmullRomSpline::Sample() {
    const int count = std::ssize(positions);
    const auto control = [&](int index) { return positions[std::clamp(index, 0, count - 1)]; };
    points.clear();
    for (int index = 0; index + 1 < count; ++index) {
        const Vec2 a = control(index - 1), b = control(index), c = control(index + 1), d = control(index + 2);
        for (int step = 0; step < resolution; ++step) {
            const float t = static_cast<float>(step) / resolution;
            // A Catmull-Rom cubic: t = 0 gives b, and t = 1 would give c, which the next stretch
            // adds as its own start. With a = b = 0, c = 10, d = 20 and t = 0.4 the result is
            // 3.28.
            points.push_back(b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
        }
    }
    // Each stretch stops short of its end, so the last position is still to be added.
    if (count > 0) points.push_back(positions.back());
    myDistance = GetDistance(points);
}

float CatmullRomSpline::GetDistance(const std::vector<Vec2>& list) {
    float length = 0;
    for (std::size_t index = 1; index < list.size(); ++index) length += Distance(list[index - 1], list[index]);
    return length;
}

Polyline& MapLine::myRend() {
    if (!_myRend) _myRend = Object().Get<Polyline>();
    return *_myRend;
}

void MapLine::ResetTheLineOnEnable() {
    if (!myLine) myLine = Object().Get<CatmullRomSpline>();
    AddPointsLineRenderer(myLine->points);
}

void MapLine::FeedMyRenderr(std::vector<Vec2> list) {
    if (!rootCanvas) rootCanvas = Object().TopLevel().Get<Canvas>();
    if (OriginalResolution == Vec2{}) {
        OriginalResolution = Screen::Width() > Screen::Height() ? Vec2{1920, 1080} : Vec2{1080, 1920};
    }
    resSet = true;

    const Vec2 size = GetRect().Size();
    // Each axis scales by itself: a line laid out for 1080 by 1920 in a rectangle of 1215 by 2160
    // gets 1.125 on both. In world units with a height of 1920, the further factor is 192, so y =
    // 5 lands at 960, half the height.
    Vec2 scale{size.x / OriginalResolution.x, size.y / OriginalResolution.y};
    // On a canvas with a camera of its own the points are in world units, ten to the rectangle's height.
    if (rootCanvas && rootCanvas->GetCamera()) scale *= size.y / 10;
    for (Vec2& point : list) point = point * scale;
    myRend().SetPoints(std::move(list));
}

std::vector<std::array<float, 3>> MapLine::Vector2ToVector3ListArray(const std::vector<Vec2>& list) const {
    std::vector<std::array<float, 3>> inDepth;
    for (const Vec2 point : list) inDepth.push_back({point.x, point.y, CustomZPointForLine});
    return inDepth;
}

void MapLine::OnEnable() {
    ResetTheLineOnEnable();
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &MapLine::ResetTheLineOnEnable);
    if (auto* camera = LevelsMenuScrollManager::i()) {
        camera->OnStretchFinished.Add(this, &MapLine::ResetTheLineOnEnable);
    }
}

void MapLine::OnDisable() {
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
    if (auto* camera = LevelsMenuScrollManager::i()) camera->OnStretchFinished.RemoveAll(this);
}

}  // namespace zorvan
