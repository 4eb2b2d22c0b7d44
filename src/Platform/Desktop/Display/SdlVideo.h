#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include <SDL.h>

#include "Platform/Desktop/Owned.h"
#include "Platform/Result.h"

namespace zorvan::platform {

/// SDL's video system with one window and its renderer.
struct SdlVideo {
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;

    static Result<std::shared_ptr<SdlVideo>> Open(const char* drivers, const char* title, int width, int height,
                                                  Uint32 flags);
    ~SdlVideo();
};

/// A window that opens on a thread of its own while the game prepares its first picture, which would otherwise wait
/// for the window system and the graphics driver. The window and renderer are then used from the main thread only.
class OpeningVideo {
public:
    /// `prepare` runs on the video once it is open, on the thread that opened it.
    OpeningVideo(std::string drivers, std::string title, int width, int height, Uint32 flags,
                 std::function<void(SdlVideo&)> prepare);
    ~OpeningVideo();

    /// Null until the window is open; after a wait, null only when it could not open.
    const std::shared_ptr<SdlVideo>& Get(bool wait);
    /// Why the window could not open, or empty.
    const std::string& Problem() const { return problem_; }

    /// The size that was asked for.
    const int width, height;

private:
    std::future<Result<std::shared_ptr<SdlVideo>>> opening_;
    std::shared_ptr<SdlVideo> video_;
    std::string problem_;
};

}  // namespace zorvan::platform
