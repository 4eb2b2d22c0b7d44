#pragma once

#include "Engine/UI/Graphic.h"

namespace zorvan {

/// A gradient whose offset line and angle, in degrees, can be animated.
class IUI_GrandientAnimable {
public:
    virtual ~IUI_GrandientAnimable() = default;

    float m_offset = 0;
    float m_angle = 0;
};

/// One that has two colours as well.
class IUI_GrandientAnimable_HasColors {
public:
    virtual ~IUI_GrandientAnimable_HasColors() = default;

    Color m_color1, m_color2;
};

/// Colours the graphic on its object from `m_color2` to `m_color1`: upwards at angle 0, to the right at 90. An offset
/// mirrors the gradient about the line at that fraction of the way. Changing a field does not redraw the graphic.
class UIGradient : public MeshEffect, public IUI_GrandientAnimable, public IUI_GrandientAnimable_HasColors {
public:
    explicit UIGradient(Color top = {}, Color bottom = {}, float angle = 0);

    /// Off: the angle is corrected for the rectangle's shape.
    bool m_ignoreRatio = true;
    /// Off: the gradient replaces the graphic's colours.
    bool Multiply = true;

    void ModifyMesh(Mesh& mesh, const Box& box) override;
};

}  // namespace zorvan
