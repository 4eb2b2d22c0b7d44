#pragma once

#include <memory>

#include "Platform/Graphics.h"
#include "Platform/Window.h"

namespace zorvan::platform {

/// Where input comes from and where pictures go.
struct Display {
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
};

/// A resizable window on the desktop. From now on SIGINT and SIGTERM arrive as its `QuitInput`.
Result<Display> OpenDisplay(const char* title, Bitmap icon, int width, int height);

/// Draws the same pixels into memory, with no display. The renderer starts with the first picture.
std::unique_ptr<Graphics> OpenOffscreenGraphics();

}  // namespace zorvan::platform
