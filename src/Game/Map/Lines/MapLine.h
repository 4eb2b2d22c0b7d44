#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Canvas;
class Polyline;

/// A smooth path through control points.
class CatmullRomSpline : public Component {
public:
    /// The number of points from one control point to the next.
    int resolution = 5;
    std::vector<Vec2> positions;
    /// The path as it is drawn, in the line's rectangle at the size it was laid out for.
    std::vector<Vec2> points;
    float myDistance = 0;

    /// Works out `points` and `myDistance` from `positions`.
    void Sample();
    /// The length of the line through these points.
    static float GetDistance(const std::vector<Vec2>& list);
};

/// Draws the spline on its object with the polyline beside it, scaled to the size that the object has now.
class MapLine : public Component {
public:
    float CustomZPointForLine = 0;
    /// The size that the points were laid out for. Zero stands for the reference size, turned like the screen.
    Vec2 OriginalResolution{1080, 1920};
    Handle<CatmullRomSpline> myLine;
    /// The canvas of the top-level object.
    Handle<Canvas> rootCanvas;
    /// Points have been fed.
    bool resSet = false;

    Polyline& myRend();
    /// Redraws the line.
    void ResetTheLineOnEnable();
    void AddPointsLineRenderer(const std::vector<Vec2>& list, float /*distance*/ = 0) { FeedMyRenderr(list); }
    void FeedMyRenderr(std::vector<Vec2> list);
    void ResetLineRenderer() { FeedMyRenderr({}); }
    std::vector<std::array<float, 3>> Vector2ToVector3ListArray(const std::vector<Vec2>& list) const;
    void SetResolution() {}
    void FillMeOriginalRes() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Polyline> _myRend;
};

enum class AnimateLine2DDirection { Forward, Backwards };

/// Slides the dashes of the polyline on its object along their path, in real time.
class MapLineAnimated : public Component {
public:
    Handle<Polyline> line;
    bool Animate = false;
    /// In units a second; twice that for a line of separate dashes.
    float speed = 0;
    AnimateLine2DDirection direction = AnimateLine2DDirection::Forward;

    float offset() const;
    void Setoffset(float offset);
    void StartAnimating();
    void StopAnimating() { AnimRoutine.Stop(); }

    void OnEnable() override;

private:
    Routine Slide(float period, float velocity);

    RoutineHandle AnimRoutine;
};

}  // namespace zorvan
