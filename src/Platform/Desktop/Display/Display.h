#pragma once

#include <memory>
#include <string>

#include "Platform/Graphics.h"
#include "Platform/Window.h"

namespace zorvan::platform {

class SdlWindow;
class WindowGraphics;
struct SdlVideo;

/// Where input comes from and where pictures go.
struct Display {
    std::unique_ptr<Window> window;
    std::unique_ptr<Graphics> graphics;
};

/// A resizable window on the desktop. It opens in steps, so that another thread can prepare the first picture
/// meanwhile: until it is shown, its window gives the size asked for and its graphics keep what they are given.
class DesktopDisplay {
public:
    /// Connects to the display, before the game starts any other thread: SDL may start a process in it. From now on
    /// SIGINT and SIGTERM arrive as the window's `QuitInput`.
    static Result<std::unique_ptr<DesktopDisplay>> Start(int width, int height);
    ~DesktopDisplay();

    Window& GetWindow() const;
    Graphics& GetGraphics() const;
    /// How many pixels the last picture painted anew, where the rest was kept from the picture before.
    int RepaintedPixels() const;

    /// Opens the window for this thread, while another may still be using the window and graphics.
    Result<> Open(const char* title);
    /// After `Open`. An empty icon leaves the window the desktop's own.
    void SetIcon(Bitmap icon);
    /// After `Open`, once no other thread uses the window and graphics: the window's own input comes in, and a
    /// picture that was presented before shows.
    void Show();

private:
    DesktopDisplay(const char* drivers, int width, int height);

    std::string drivers_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<WindowGraphics> graphics_;
    std::shared_ptr<SdlVideo> video_;
    int width_, height_;
};

/// Draws the same pixels into memory, with no display. The renderer starts with the first picture.
std::unique_ptr<Graphics> OpenOffscreenGraphics();

}  // namespace zorvan::platform
