/*
 * Builds the triangles of an image as a grid of slices, cuts them to the fill amount and lays the
 * band of light on top. The band is made from the mesh as it stands by then, so it ends where the
 * fill does.
 */
#include <array>

#include "Engine/UI/Image.h"

namespace zorvan {
namespace {

constexpr float ShineSlantDegrees = -25;
constexpr float ShineStrength = 0.6f;

/// The lines between the slices of a picture, along one axis.
struct SliceLines {
    struct Line {
        float position, uv, alpha;
    };

    // With a border of 4 from 0 to 20, the lines lie at 0, 4, 16 and 20. A feather of 1 makes them
    // -0.5, 0.5, 4, 16, 19.5 and 20.5, the outer two transparent. Six is the most there can be,
    // which is the size of the array.
    SliceLines(float min, float max, float uvMin, float uvMax, float border, float uvBorder, float feather) {
        // A feathered edge fades from half a pixel inside to half a pixel outside.
        const float inset = std::min(feather / 2, border > 0 ? border : (max - min) / 2);
        const float uvInset = border > 0 ? uvBorder * inset / border : 0;
        if (feather > 0) Add({min - feather / 2, uvMin, 0});
        Add({min + inset, uvMin + uvInset, 1});
        if (border > 0) Add({min + border, uvMin + uvBorder, 1});
        if (border > 0) Add({max - border, uvMax - uvBorder, 1});
        Add({max - inset, uvMax - uvInset, 1});
        if (feather > 0) Add({max + feather / 2, uvMax, 0});
    }

    void Add(Line line) { lines[count++] = line; }

    std::array<Line, 6> lines{};
    int count = 0;
};

}  // namespace

void Image::BuildMesh(Mesh& mesh, const Box& box) {
    if (box.IsEmpty() || fillAmount_ <= 0) return;
    const Box picture = PictureBox(box);
    // A bar in slices grows instead of being cut, so that its far end keeps its shape.
    const bool grows = sprite_.Border() > 0 && fillMethod_ == FillMethod::Horizontal;
    // Filled to 0.25, a picture 200 wide is drawn 50 wide, and a border of 30 shrinks to 25 to
    // fit.
    AddSlices(mesh, grows ? Box{picture.min, picture.At({fillAmount_, 1})} : picture);
    // A full picture is not cut, which also spares the outer half of its feathered edges.
    if (fillAmount_ < 1 && !grows) CutToFill(mesh, picture);
    // The band has to overlap the picture: with a width of 0.2, its middle must lie between -0.1
    // and 1.1.
    if (shineWidth_ > 0 && std::abs(shineLocation_ - 0.5f) < 0.5f + shineWidth_ / 2) AddShine(mesh, picture);
}

void Image::AddSlices(Mesh& mesh, const Box& box) const {
    const Box uv = sprite_.Uv();
    const float border = BorderIn(box.Size());
    const Vec2 uvBorder =
        border > 0 ? uv.Size() * Vec2{1 / sprite_.Size().x, 1 / sprite_.Size().y} * sprite_.Border() : Vec2{};
    const SliceLines columns(box.min.x, box.max.x, uv.min.x, uv.max.x, border, uvBorder.x, feather_);
    const SliceLines rows(box.min.y, box.max.y, uv.min.y, uv.max.y, border, uvBorder.y, feather_);
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const SliceLines::Line &x = columns.lines[column], &y = rows.lines[row];
            const int here = static_cast<int>(mesh.vertices.size()), below = here - columns.count;
            mesh.vertices.push_back(
                {{x.position, y.position}, GetColor().WithAlpha(Alpha() * x.alpha * y.alpha), {x.uv, y.uv}});
            // The first row and column only add vertices; each later vertex closes the quad to its
            // lower left. Six lines each way give 36 vertices and 25 quads.
            if (row > 0 && column > 0)
                mesh.indices.insert(mesh.indices.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
}

void Image::CutToFill(Mesh& mesh, const Box& box) const {
    if (fillMethod_ != FillMethod::Radial) {
        const Vec2 backwards = fillMethod_ == FillMethod::Horizontal ? Vec2{-1, 0} : Vec2{0, -1};
        return mesh.KeepSide(box.At({fillAmount_, fillAmount_}), backwards);
    }
    // Both normals point into the filled part. At 0.25 the end normal is (0, 1), which leaves the
    // upper right quarter.
    const Vec2 center = box.Center(), startNormal{1, 0}, endNormal = -startNormal.Rotated(-360 * fillAmount_);
    // Cutting along both lines first lets the test below go by single points, with no triangle
    // reaching across a line.
    mesh.CutAlong(center, startNormal);
    mesh.CutAlong(center, endNormal);
    mesh.KeepWhere([&](Vec2 point) {
        const bool afterStart = Dot(point - center, startNormal) > 0, beforeEnd = Dot(point - center, endNormal) > 0;
        // Past half, the filled part is wider than either side alone, so one side is enough. At
        // 0.75 the end normal is (0, -1), and only the upper left quarter fails both tests.
        return fillAmount_ <= 0.5f ? afterStart && beforeEnd : afterStart || beforeEnd;
    });
}

/// The band is the picture itself, drawn again as light, so it keeps to the picture's shape.
void Image::AddShine(Mesh& mesh, const Box& box) const {
    const Vec2 across = Vec2{1, 0}.Rotated(ShineSlantDegrees);
    // The box's extent along the slanted direction, so that locations 0 and 1 lie at opposite
    // corners. A box of 100 by 100 spans about 91 + 42 = 133.
    const float span = Dot(box.Size(), {std::abs(across.x), std::abs(across.y)});
    const Vec2 middle = box.Center() + across * (span * (shineLocation_ - 0.5f));
    const float reach = span * shineWidth_ / 2;

    Mesh band = mesh;
    band.KeepSide(middle - across * reach, across);
    band.KeepSide(middle + across * reach, -across);
    // Puts vertices on the middle line, where the light peaks. Without them, a triangle from one
    // edge of the band to the other would be dark throughout.
    band.CutAlong(middle, across);
    for (Vertex& vertex : band.vertices) {
        const float light = Clamp01(1 - std::abs(Dot(vertex.position - middle, across)) / reach);
        // Halfway from the middle to the edge, the light is 0.5 * 0.6 = 0.3 of the picture's
        // alpha, so feathered edges fade here too.
        vertex.color = Color::White().WithAlpha(vertex.color.a * light * ShineStrength);
        vertex.glow = 1;
    }
    mesh.Append(band);
    // A picture in colours of its own gives back less light than a white one that is tinted.
    if (GetColor().WithAlpha(1) == Color::White()) mesh.Append(band);
}

}  // namespace zorvan
