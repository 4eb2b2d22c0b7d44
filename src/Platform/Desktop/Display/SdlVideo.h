#pragma once

#include <memory>

#include <SDL.h>

#include "Platform/Desktop/Owned.h"
#include "Platform/Result.h"

namespace zorvan::platform {

/// SDL's video system with one window and its renderer.
struct SdlVideo {
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;

    /// Starts SDL's video system for the `Open`s to come, until as many `Stop`s. On X11 SDL may start a process
    /// meanwhile, which is only safe while no other thread could be holding a lock.
    static Result<> Start(const char* drivers);
    static void Stop();
    static Result<std::shared_ptr<SdlVideo>> Open(const char* drivers, const char* title, int width, int height,
                                                  Uint32 flags);
    ~SdlVideo();
};

}  // namespace zorvan::platform
