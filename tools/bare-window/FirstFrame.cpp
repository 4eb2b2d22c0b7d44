// Preloaded into a program, this prints the time at which its first picture has been shown, in microseconds.

#include <chrono>
#include <cstdio>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool first = true;
    present(renderer);
    if (!std::exchange(first, false)) return;
    std::printf("%ld\n", std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
    std::fflush(stdout);
}
