#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

namespace zorvan {

/// A corner of a triangle, in the local space of its graphic.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// The triangles of a graphic.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    void AddQuad(const Box& box, Color color, const Box& uv = {});
    /// Corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Cuts the triangles that cross the line through `point` at right angles to `normal`, so that it has vertices.
    void CutAlong(Vec2 point, Vec2 normal);
};

}  // namespace zorvan
