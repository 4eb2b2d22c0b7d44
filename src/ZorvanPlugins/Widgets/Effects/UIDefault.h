#pragma once

#include "Engine/UI/Graphic.h"

namespace zorvan::Shaders {

/// Tunes the colours of the graphic on its object. The renderer has no shaders, so the two pairs that a material
/// would read are applied to the vertices' colours.
class UIDefault : public MeshEffect {
public:
    /// How far towards white, from 0 to 1, and the turn of the hue in degrees.
    float _white = 0, _matiz = 0;
    /// Percentages: the saturation that is kept, and the light that is added.
    float _saturacion = 100, _luminosidad = 0;

    Vec2 WhiteAndHue() const { return {_white, _matiz}; }
    Vec2 SaturationAndLuminosity() const { return Vec2{_saturacion, _luminosidad} / 100; }

    void ModifyMesh(Mesh& mesh, const Box& box) override;
};

}  // namespace zorvan::Shaders
