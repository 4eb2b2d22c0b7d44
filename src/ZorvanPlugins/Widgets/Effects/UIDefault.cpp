/*
 * Recolours each vertex by scaling and turning its distance from grey, then adding light and
 * blending towards white. Alpha is kept.
 */
#include "ZorvanPlugins/Widgets/Effects/UIDefault.h"

namespace zorvan::Shaders {

void UIDefault::ModifyMesh(Mesh& mesh, const Box&) {
    const auto [white, hue] = WhiteAndHue();
    const auto [saturation, light] = SaturationAndLuminosity();
    // A hue turns about the line of greys.
    const Vec2 turn = Vec2{saturation, 0}.Rotated(hue) * Vec2{1, std::numbers::inv_sqrt3_v<float>};
    for (Vertex& vertex : mesh.vertices) {
        const Color old = vertex.color;
        const float grey = (old.r + old.g + old.b) / 3;
        const auto tuned = [&](float own, float across) {
            // At full saturation, a hue of 120 makes turn.x -0.5 and turn.y 0.5, so pure red
            // becomes pure green. Clamping comes before the blend, so a white of 1 gives pure
            // white.
            return Lerp(Clamp01(grey + (own - grey) * turn.x + across * turn.y + light), 1.0f, white);
        };
        vertex.color = {tuned(old.r, old.b - old.g), tuned(old.g, old.r - old.b), tuned(old.b, old.g - old.r), old.a};
    }
}

}  // namespace zorvan::Shaders
