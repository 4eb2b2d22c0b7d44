/*
 * Brings up the desktop window in stages. Start picks the video drivers, starts SDL and creates
 * the window and graphics objects, which have no real window yet. Open creates that window and
 * keeps it in video_, and Show hands it to both objects. SetIcon and Show therefore need an Open
 * that succeeded.
 */
#include "Platform/Desktop/Display/Display.h"

#include "Platform/Desktop/Display/SdlWindow.h"
#include "Platform/Desktop/Display/WindowGraphics.h"
#include "Platform/Desktop/System/Environment.h"

namespace zorvan::platform {
namespace {

/// Left to itself, SDL falls back to a driver that shows nothing.
std::string WantedVideoDrivers() {
    // A driver chosen in the environment goes first, even where neither display variable is set.
    if (std::string chosen = EnvironmentVariable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    // SDL tries the list in order, so X11 serves where Wayland fails.
    if (!EnvironmentVariable("WAYLAND_DISPLAY").empty()) return "wayland,x11";
    // The empty text tells Start that there is no display to connect to.
    return EnvironmentVariable("DISPLAY").empty() ? "" : "x11";
}

}  // namespace

Result<std::unique_ptr<DesktopDisplay>> DesktopDisplay::Start(int width, int height) {
    const std::string drivers = WantedVideoDrivers();
    if (drivers.empty()) return Failure{"there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    if (const Result<> started = SdlVideo::Start(drivers.c_str()); !started) {
        return Failure{"cannot open a window on the display: " + started.Reason()};
    }
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<DesktopDisplay>(new DesktopDisplay(drivers.c_str(), width, height));
}

DesktopDisplay::DesktopDisplay(const char* drivers, int width, int height)
    : drivers_(drivers),
      window_(std::make_unique<SdlWindow>(width, height)),
      graphics_(std::make_unique<WindowGraphics>()),
      width_(width),
      height_(height) {}

// The window and its renderer go after this, while they still hold the video system.
DesktopDisplay::~DesktopDisplay() {
    SdlVideo::Stop();
}

Window& DesktopDisplay::GetWindow() const {
    return *window_;
}

Graphics& DesktopDisplay::GetGraphics() const {
    return *graphics_;
}

int DesktopDisplay::RepaintedPixels() const {
    return graphics_->RepaintedPixels();
}

Result<> DesktopDisplay::Open(const char* title) {
    auto video =
        SdlVideo::Open(drivers_.c_str(), title, width_, height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!video) return Failure{"cannot open a window on the display: " + video.Reason()};
    // Set on success alone, so a failed Open leaves video_ as it was.
    video_ = *video;
    return {};
}

void DesktopDisplay::SetIcon(Bitmap icon) {
    if (icon.pixels.empty()) return;
    // The surface borrows the icon's pixels, which must last until it is freed at the end of this
    // method; SDL makes its own copy for the window. The pitch is in bytes: 64 pixels of 32 bits
    // make 256.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(video_->window.get(), surface.get());
}

void DesktopDisplay::Show() {
    // Input and drawing must share one video, since the renderer belongs to that very window.
    window_->Open(video_);
    graphics_->Open(video_);
}

std::unique_ptr<Graphics> OpenOffscreenGraphics() {
    return std::make_unique<OffscreenGraphics>();
}

}  // namespace zorvan::platform
