#include "Platform/Desktop/Display/Display.h"

#include "Platform/Desktop/Display/SdlWindow.h"
#include "Platform/Desktop/Display/WindowGraphics.h"
#include "Platform/Desktop/System/Environment.h"

namespace zorvan::platform {
namespace {

/// Left to itself, SDL falls back to a driver that shows nothing.
std::string WantedVideoDrivers() {
    if (std::string chosen = EnvironmentVariable("SDL_VIDEODRIVER"); !chosen.empty()) return chosen;
    if (!EnvironmentVariable("WAYLAND_DISPLAY").empty()) return "wayland,x11";
    return EnvironmentVariable("DISPLAY").empty() ? "" : "x11";
}

void SetIcon(SDL_Window* window, Bitmap& icon) {
    if (icon.pixels.empty()) return;
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Result<Display> OpenDisplay(const char* title, Bitmap icon, int width, int height) {
    const std::string drivers = WantedVideoDrivers();
    if (drivers.empty()) return Failure{"there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    auto video = SdlVideo::Open(drivers.c_str(), title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!video) return Failure{"cannot open a window on the display: " + video.Reason()};
    SetIcon((*video)->window.get(), icon);
    return Display{std::make_unique<SdlWindow>(*video), std::make_unique<WindowGraphics>(*video)};
}

std::unique_ptr<Graphics> OpenOffscreenGraphics() {
    return std::make_unique<OffscreenGraphics>();
}

}  // namespace zorvan::platform
