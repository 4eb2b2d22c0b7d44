#include "Platform/Desktop/Display/SdlVideo.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace zorvan::platform {
namespace {

/// Graphics drivers keep memory in their globals, which a leak check would report once they were unloaded.
[[maybe_unused]] void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) ::dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void SetHints(const char* drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Asks for the renderer's kind of context at once, or SDL would close the window and open another.
void AskForOpenGlEs2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Left alone it would settle for 16-bit colour, and add a depth buffer that nothing uses.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Result<> SdlVideo::Start(const char* drivers) {
    SetHints(drivers);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure{SDL_GetError()};
    return {};
}

void SdlVideo::Stop() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Result<std::shared_ptr<SdlVideo>> SdlVideo::Open(const char* drivers, const char* title, int width, int height,
                                                 Uint32 flags) {
    if (const Result<> started = Start(drivers); !started) return Failure{started.Reason()};
    auto video = std::make_shared<SdlVideo>();
    AskForOpenGlEs2();
    video->window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         flags | SDL_WINDOW_OPENGL));
    if (video->window) video->renderer.reset(SDL_CreateRenderer(video->window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!video->renderer) return Failure{SDL_GetError()};
    return video;
}

SdlVideo::~SdlVideo() {
#ifdef __SANITIZE_ADDRESS__
    KeepLibrariesLoaded();
#endif
    renderer.reset();
    window.reset();
    Stop();
}

}  // namespace zorvan::platform
