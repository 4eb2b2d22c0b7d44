#pragma once

#include "Engine/UI/Canvas.h"
#include "Support/EngineTest.h"

namespace zorvan {

/// An engine with one screen canvas, of two units to a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { root.Add<Canvas>(); }

    /// A child with its centre at `position`, from the centre of its parent.
    static SceneObject& Place(SceneObject& parent, Vec2 position = {}, Vec2 size = {200, 200}) {
        SceneObject& object = parent.AddChild("Object");
        object.rect.SetPosition(position).SetSizeDelta(size);
        return object;
    }
    /// The pixel, from the top left, of a point of the canvas.
    static Vec2 PixelOf(Vec2 point) { return {270 + point.x / 2, 480 - point.y / 2}; }

    SceneObject& root = SceneObject::Create("Canvas");
};

}  // namespace zorvan
