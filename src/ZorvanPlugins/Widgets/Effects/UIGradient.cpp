#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"

namespace zorvan {

UIGradient::UIGradient(Color top, Color bottom, float angle) {
    m_color1 = top;
    m_color2 = bottom;
    m_angle = angle;
}

void UIGradient::ModifyMesh(Mesh& mesh, const Box& box) {
    const Vec2 size = box.Size();
    if (size.x <= 0 || size.y <= 0) return;
    Vec2 turn = Vec2{1, 0}.Rotated(m_angle);
    if (!m_ignoreRatio) turn = Vec2{turn.x * size.y / size.x, turn.y}.Normalized();
    // How much the gradient's position grows for each unit across and up. It is one half in the middle of the box.
    const Vec2 slope{turn.y / size.x, turn.x / size.y};
    const auto fromOffsetLine = [&](Vec2 point) { return Dot(slope, point - box.Center()) + 0.5f - m_offset; };

    // Colours are blended straight between vertices, so there have to be some wherever the gradient bends.
    for (const float bend : {-1.0f, 0.0f, 1.0f}) {
        const float distance = bend - fromOffsetLine(box.Center());
        const float reach = (std::abs(turn.x) + std::abs(turn.y)) / 2;
        if (std::abs(distance) < reach - 1e-4f)
            mesh.CutAlong(box.Center() + slope * (distance / Dot(slope, slope)), slope.Normalized());
    }
    for (Vertex& vertex : mesh.vertices) {
        const Color color = Lerp(m_color2, m_color1, std::abs(fromOffsetLine(vertex.position)));
        vertex.color = Multiply ? vertex.color * color : color;
    }
}

}  // namespace zorvan
