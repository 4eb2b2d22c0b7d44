// Preloaded into a program, this prints the time at which its first picture has been shown, in microseconds: when it
// is first presented whole, or first copied in part to the front of its window.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

namespace {

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer copySubBuffer = nullptr;

void NoteFirst() {
    static bool first = true;
    if (!std::exchange(first, false)) return;
    std::printf("%ld\n", std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1));
    std::fflush(stdout);
}

void CopyAndNote(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copySubBuffer(display, drawable, x, y, width, height);
    NoteFirst();
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    NoteFirst();
}

void* SDL_GL_GetProcAddress(const char* name) {
    static const auto find =
        reinterpret_cast<decltype(&SDL_GL_GetProcAddress)>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
    void* const found = find(name);
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&CopyAndNote);
}
