/*
 * Builds lists of indexed triangles and cuts them along lines. Cutting and filtering rebuild
 * `indices` but leave old vertices in place, so some may end up unused, and `UpdateBounds` still
 * counts them. `KeepSide` relies on its cut: once no triangle spans the line, the centre tells
 * which side it is on. Adding, cutting and clearing leave `bounds` as they were, so `UpdateBounds`
 * has to follow the last change.
 */
#include "Engine/Drawing/Mesh.h"

#include <array>
#include <utility>

namespace zorvan {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t), Lerp(a.glow, b.glow, t)};
}

/// What is left of a triangle on one side of a cut.
struct CutPiece {
    // A line leaves at most a quad on one side of a triangle, hence room for four.
    std::array<int, 4> corners{};
    int count = 0;

    void Add(int corner) { corners[count++] = corner; }
    void AppendTo(std::vector<int>& indices) const {
        // A fan around the first corner: four corners give 0 1 2 and 0 2 3, and fewer than three
        // give nothing.
        for (int i = 2; i < count; ++i) indices.insert(indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
};

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const Box& box, Color color, const Box& uv) {
    const auto corner = [&](Vec2 fraction) { return Vertex{box.At(fraction), color, uv.At(fraction)}; };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::CutAlong(Vec2 point, Vec2 normal) {
    const auto height = [&](int index) { return Dot(vertices[index].position - point, normal); };
    // Always from the lower end, so that the two triangles of an edge meet at the very same point.
    const auto addCrossing = [&](int below, int above) {
        // The heights have opposite signs here, so the divisor is not 0. Heights -1 and 3 give a
        // quarter of the way up.
        vertices.push_back(Between(vertices[below], vertices[above], height(below) / (height(below) - height(above))));
        return static_cast<int>(vertices.size()) - 1;
    };
    const std::vector<int> whole = std::exchange(indices, {});
    for (std::size_t first = 0; first + 2 < whole.size(); first += 3) {
        // Corners at heights -1, 1 and 3 give two crossings: the lower piece has three corners and
        // the upper four, so one triangle becomes three.
        CutPiece lower, upper;
        for (int edge = 0; edge < 3; ++edge) {
            const int from = whole[first + edge], to = whole[first + (edge + 1) % 3];
            // A corner on the line belongs to both pieces and needs no crossing. If the rest lies
            // on one side, the other piece has too few corners to add anything.
            if (height(from) <= 0) lower.Add(from);
            if (height(from) >= 0) upper.Add(from);
            if (!(height(from) * height(to) < 0)) continue;
            const int crossing = height(from) < 0 ? addCrossing(from, to) : addCrossing(to, from);
            lower.Add(crossing);
            upper.Add(crossing);
        }
        lower.AppendTo(indices);
        upper.AppendTo(indices);
    }
}

void Mesh::KeepWhere(const std::function<bool(Vec2)>& test) {
    const std::vector<int> all = std::exchange(indices, {});
    for (auto corner = all.begin(); all.end() - corner >= 3; corner += 3) {
        const Vec2 sum = vertices[corner[0]].position + vertices[corner[1]].position + vertices[corner[2]].position;
        if (test(sum / 3)) indices.insert(indices.end(), corner, corner + 3);
    }
}

void Mesh::KeepSide(Vec2 point, Vec2 normal) {
    CutAlong(point, normal);
    // Strictly above, so that flat triangles lying on the line go too.
    KeepWhere([&](Vec2 center) { return Dot(center - point, normal) > 0; });
}

void Mesh::Append(const Mesh& other) {
    // Must come before the vertices are added, because the offset is their number so far.
    for (const int index : other.indices) indices.push_back(index + static_cast<int>(vertices.size()));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::UpdateBounds() {
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    bounds = vertices.empty() ? Box{} : Box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        const auto [x, y] = vertex.position;
        bounds.min = {std::min(bounds.min.x, x), std::min(bounds.min.y, y)};
        bounds.max = {std::max(bounds.max.x, x), std::max(bounds.max.y, y)};
    }
}

}  // namespace zorvan
