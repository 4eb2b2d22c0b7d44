/*
 * Draws the ground of a map page, one mesh for each band from the back to the front. AddGround
 * turns a band's depth into a height on the page and gives it to a Ridge, which builds columns of
 * four points along the rolling edge and joins each to the one before.
 */
#include "Screens/Map/Ground.h"

#include "Screens/Kit/Kit.h"

namespace zorvan::map {
namespace {

/// Fills its rectangle below a rolling edge, with a gradient that ends at `bottom`.
class Ridge : public Graphic {
public:
    Ridge(const Band& band, float edge, float bottom) : band_(band), edge_(edge), bottom_(bottom) {}

protected:
    void BuildMesh(Mesh& mesh, const Box& box) override {
        const float step = band_.waveLength / 36;
        // Starting on a multiple of the step keeps the points at the same places on the wave when
        // the box changes.
        for (float x = std::floor(box.min.x / step) * step; x < box.max.x + step; x += step)
            AddColumn(mesh, x, box.min.y);
    }

private:
    float EdgeAt(float x) const {
        // The depth shifts the phase, so bands at different depths do not roll in step.
        const float angle = x / band_.waveLength * 360 * RadiansPerDegree + band_.depth * 11;
        return edge_ + band_.waveHeight * (std::sin(angle) + 0.35f * std::sin(angle * 1.7f + 1));
    }

    /// The topmost point fades out, which smooths the edge.
    void AddColumn(Mesh& mesh, float x, float lowest) const {
        const int first = std::ssize(mesh.vertices);
        const auto [top, bottom] = band_.colors;
        mesh.vertices.push_back({{x, EdgeAt(x) + 2.5f}, top.WithAlpha(0)});
        mesh.vertices.push_back({{x, EdgeAt(x)}, top});
        mesh.vertices.push_back({{x, bottom_}, bottom});
        mesh.vertices.push_back({{x, std::min(lowest, bottom_)}, bottom});
        if (first == 0) return;
        // A column has four points, so i - 4 is the same point one column back. Three quads of two
        // triangles join the pair.
        for (int i = first; i < first + 3; ++i)
            mesh.indices.insert(mesh.indices.end(), {i - 4, i, i + 1, i - 4, i + 1, i - 3});
    }

    Band band_;
    float edge_, bottom_;
};

}  // namespace

void AddGround(SceneObject& stage, const Land& land, const PageShape& shape) {
    const float bottom = -shape.size.y / 2;
    for (Band band : land.bands) {
        band.waveHeight *= shape.IsLandscape() ? 0.7f : 1;
        SceneObject& ground = kit::Group(stage, "Ground", Fill(-300));
        ground.Add<Ridge>(band, shape.horizon + (bottom - shape.horizon) * band.depth, bottom);
        if (band.isWater) kit::Bob(ground, 6, 3.6f);
    }
}

}  // namespace zorvan::map
