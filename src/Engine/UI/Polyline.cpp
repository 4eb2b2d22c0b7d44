/*
 * Turns points into the mesh of a soft-edged line. `BuildMesh` takes them from `DrawnPoints`,
 * which resamples them if asked and drops a fraction at either end, and strokes them as one line
 * or, in pairs, as dashes. A stroke lays cross-sections of four vertices along its points and
 * joins neighbouring ones with triangles.
 */
#include "Engine/UI/Polyline.h"

#include <span>

namespace zorvan {
namespace {

/// A line that would have more resampled points spaces them wider.
constexpr int MostResampledPoints = 4096;

/// Draws a line as a ribbon of cross-sections, each a solid middle between two fading rims.
class Ribbon {
public:
    // The colour fades between `radius_ - rim_` and `radius_ + rim_`: a thickness of 8 is solid up
    // to 3 and gone at 5. The quarter leaves a solid middle in thin lines too.
    Ribbon(Mesh& mesh, float thickness, Color color)
        : mesh_(mesh), color_(color), radius_(thickness / 2), rim_(std::min(1.0f, thickness / 4)) {}

    void Stroke(std::span<const Vec2> points) {
        joined_ = false;
        Vec2 heading = (points[1] - points[0]).Normalized();
        // At 180 degrees both sides point backwards and the section shrinks to a line behind the
        // point; by 90 it has opened to the full width.
        for (int degrees = 0; degrees <= 90; degrees += CapStep) AddCapSection(points.front(), heading, 180 - degrees);
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec2 next = (points[i + 1] - points[i]).Normalized(), middle = (heading + next).Normalized();
            // The section lies across the bisector of the bend, lengthened to keep the line's
            // width: by about 1.41 at a right angle. The floor of 0.5 stops sharp turns at twice
            // the width.
            const Vec2 left = Vec2{-middle.y, middle.x} / std::max(Dot(middle, next), 0.5f);
            AddSection(points[i], left, -left);
            heading = next;
        }
        for (int degrees = 90; degrees >= 0; degrees -= CapStep) AddCapSection(points.back(), heading, degrees);
    }

private:
    static constexpr int CapStep = 30;

    void AddCapSection(Vec2 center, Vec2 heading, int degrees) {
        AddSection(center, heading.Rotated(degrees), heading.Rotated(-degrees));
    }

    void AddSection(Vec2 center, Vec2 left, Vec2 right) {
        const int first = std::ssize(mesh_.vertices);
        mesh_.vertices.push_back({center + left * (radius_ + rim_), color_.WithAlpha(0)});
        mesh_.vertices.push_back({center + left * (radius_ - rim_), color_});
        mesh_.vertices.push_back({center + right * (radius_ - rim_), color_});
        mesh_.vertices.push_back({center + right * (radius_ + rim_), color_.WithAlpha(0)});
        // The first section of a stroke has nothing to join, which keeps dashes apart.
        if (!std::exchange(joined_, true)) return;
        for (int i = first; i < first + 3; ++i) {
            for (const int corner : {i - 4, i - 3, i + 1, i - 4, i + 1, i}) mesh_.indices.push_back(corner);
        }
    }

    Mesh& mesh_;
    Color color_;
    float radius_, rim_;
    bool joined_ = false;
};

}  // namespace

void Polyline::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Invalidate();
}

std::vector<Vec2> Polyline::Resampled() {
    if (!(distanceCounter > 0)) distanceCounter = 1;
    // A dash and its gap are two distances long, so only then does the pattern repeat.
    distanceCounterOffset = std::min(distanceCounterOffset, distanceCounter * (lineList ? 2 : 1));

    double total = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) total += Distance(points_[i - 1], points_[i]);
    if (!std::isfinite(total)) return {};
    const double spacing = std::max<double>(distanceCounter, total / MostResampledPoints);

    std::vector<Vec2> resampled;
    // `ahead` runs from the start of the current segment to the next sample. For a distance of 10,
    // no offset and a first segment of 25, samples fall at 10 and 20, and the next lies 5 into the
    // second segment.
    double ahead = distanceCounterOffset > 0 ? distanceCounterOffset : distanceCounter;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const float length = Distance(points_[i - 1], points_[i]);
        for (; ahead < length; ahead += spacing) resampled.push_back(Lerp(points_[i - 1], points_[i], ahead / length));
        ahead -= length;
    }
    resampled.push_back(points_.back());
    return resampled;
}

std::vector<Vec2> Polyline::DrawnPoints() {
    const std::vector<Vec2> all = clampOverDistance && points_.size() >= 4 ? Resampled() : points_;
    std::vector<Vec2> drawn;
    for (std::size_t index = 0; index < all.size(); ++index) {
        // The last fraction stays below 1: for eight points they run from 0 to 0.875, so skips of
        // 0.25 keep indices 2 to 6.
        const float fraction = static_cast<float>(index) / all.size();
        if (fraction >= skipAtStart && fraction <= 1 - skipAtEnd) drawn.push_back(all[index]);
    }
    return drawn;
}

void Polyline::BuildMesh(Mesh& mesh, const Box&) {
    std::vector<Vec2> points = DrawnPoints();
    Ribbon ribbon(mesh, thickness, GetColor());
    if (lineList) {
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) ribbon.Stroke(std::span(points).subspan(i, 2));
        return;
    }
    // Equal neighbours would form a segment without a heading.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() > 1) ribbon.Stroke(points);
}

}  // namespace zorvan
