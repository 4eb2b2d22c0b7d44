#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace zorvan {

/// A corner of a triangle, in the local space of its graphic.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
    /// At 1 the colour is added to what lies behind, as light, instead of covering it.
    float glow = 0;
};

/// The triangles of a graphic.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// Around all vertices, as of the last `UpdateBounds`.
    Box bounds;

    void Clear();
    void AddQuad(const Box& box, Color color, const Box& uv = {});
    /// Corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Cuts the triangles that cross the line through `point` at right angles to `normal`, so that it has vertices.
    void CutAlong(Vec2 point, Vec2 normal);
    /// Drops the triangles whose centre fails `test`.
    void KeepWhere(const std::function<bool(Vec2)>& test);
    /// Cuts along that line and keeps the side that `normal` points to.
    void KeepSide(Vec2 point, Vec2 normal);
    void Append(const Mesh& other);
    void UpdateBounds();
};

}  // namespace zorvan
