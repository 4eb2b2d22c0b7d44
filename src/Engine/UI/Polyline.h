#pragma once

#include <vector>

#include "Engine/UI/Graphic.h"

namespace zorvan {

/// A smooth-edged line with round ends through points of its local space, whole or in dashes that can slide along it.
/// Call `Invalidate` after changing a field.
class Polyline : public Graphic {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    float thickness = 8;
    /// The points are taken in pairs, as separate segments.
    bool lineList = false;
    /// Four or more points are replaced by points `distanceCounter` apart, the first at `distanceCounterOffset`.
    bool clampOverDistance = false;
    float distanceCounter = 1;
    float distanceCounterOffset = 0;
    /// The fractions of the points that are left out at either end.
    float skipAtStart = 0, skipAtEnd = 0;

    /// The points that are drawn, after resampling and skipping.
    std::vector<Vec2> DrawnPoints();

protected:
    void BuildMesh(Mesh& mesh, const Box& box) override;

private:
    std::vector<Vec2> Resampled();

    std::vector<Vec2> points_;
};

}  // namespace zorvan
