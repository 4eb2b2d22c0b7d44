#include "Platform/Desktop/Display/FrontBuffer.h"

#include <algorithm>
#include <string_view>

#include <GL/glx.h>
#include <SDL_syswm.h>

namespace zorvan::platform {
namespace {

/// Through GLX, whose copy of a part of the back buffer a software rasteriser answers with that part alone.
class GlxFrontBuffer : public FrontBuffer {
public:
    using Copy = PFNGLXCOPYSUBBUFFERMESAPROC;

    GlxFrontBuffer(SDL_Window* window, ::Display* display, GLXDrawable drawable, Copy copy)
        : window_(window), display_(display), drawable_(drawable), copy_(copy) {}

    void Show(std::span<const SDL_Rect> areas) const override {
        int height = 0;
        SDL_GL_GetDrawableSize(window_, nullptr, &height);
        // Each copy has the context finish its drawing, but SDL holds back a batch of its own.
        SDL_RenderFlush(SDL_GetRenderer(window_));
        for (const SDL_Rect& area : areas) copy_(display_, drawable_, area.x, height - area.y - area.h, area.w, area.h);
    }

private:
    SDL_Window* window_;
    ::Display* display_;
    GLXDrawable drawable_;
    Copy copy_;
};

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool HasWord(const char* list, std::string_view word) {
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == word) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

std::unique_ptr<FrontBuffer> FrontBuffer::Of(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
    ::Display* const display = system.info.x11.display;
    const auto current = Find<decltype(&glXGetCurrentContext)>("glXGetCurrentContext");
    const auto extensions = Find<decltype(&glXQueryExtensionsString)>("glXQueryExtensionsString");
    const auto copy = Find<GlxFrontBuffer::Copy>("glXCopySubBufferMESA");
    // SDL may have drawn through EGL instead, where GLX has no context.
    if (!current || !extensions || !copy || !current()) return nullptr;
    if (!HasWord(extensions(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::make_unique<GlxFrontBuffer>(window, display, system.info.x11.window, copy);
}

}  // namespace zorvan::platform
