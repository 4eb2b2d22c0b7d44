#pragma once

#include "Engine/Core/Color.h"
#include "Platform/Bitmap.h"

namespace zorvan {

/// Turns the canvases into as few draw calls as their overlaps allow.
class Renderer {
public:
    /// What shows where nothing is drawn.
    static inline Color background = Color::Black();

    /// Draws and shows a picture when anything visible has changed since the last one.
    static void DrawIfChanged();
    /// The screen as it is now.
    static platform::Bitmap Capture();
    /// Frees what the engine holds on the graphics device.
    static void ReleaseTextures();
};

}  // namespace zorvan
