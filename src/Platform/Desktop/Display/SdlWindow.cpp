/*
 * Polls SDL's event queue and turns what it finds into the program's input events, one for each
 * call of `Poll`. Mouse positions arrive in desktop units and are scaled by `Density` to the
 * renderer's pixels, the same units that `Size` reports. Before `Open` supplies the video, the
 * size asked for stands in and SDL is not polled.
 */
#include "Platform/Desktop/Display/SdlWindow.h"

#include <algorithm>
#include <utility>

namespace zorvan::platform {
namespace {

std::optional<InputEvent> Paste() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    if (!text || !*text) return {};
    return TextInput{text.get()};
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Checked before the repeat test, so that holding the key keeps erasing; the other keys act
    // once for each press. Ordinary characters arrive as `SDL_TEXTINPUT` instead.
    if (key == SDLK_BACKSPACE) return KeyInput{KeyInput::Key::Erase};
    if (event.repeat) return {};
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return KeyInput{KeyInput::Key::Back};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return KeyInput{KeyInput::Key::Enter};
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return Paste();
    return {};
}

}  // namespace

void SdlWindow::Open(std::shared_ptr<SdlVideo> video) {
    constexpr int SmallestSide = 160;
    video_ = std::move(video);
    SDL_SetWindowMinimumSize(video_->window.get(), SmallestSide, SmallestSide);
    // SDL sends `SDL_TEXTINPUT` events only while text input is on.
    SDL_StartTextInput();
    // An earlier `Poll` may already have reported the size asked for, so the real one has to be
    // sent again.
    sizeSent_ = false;
}

std::optional<InputEvent> SdlWindow::Poll() {
    if (!std::exchange(sizeSent_, true)) return Size();
    if (!video_) return {};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events without a translation are skipped; those behind the first match stay queued for
        // the next call.
        if (auto input = Translate(event)) return input;
    }
    return {};
}

// The window stands for a phone whose short side is two and a half inches.
float SdlWindow::DotsPerInch() const {
    const ResizeInput size = Size();
    // A window of 1080 by 1920 pixels gives 1080 / 2.5 = 432.
    return std::min(size.width, size.height) / 2.5f;
}

void SdlWindow::BringToFront() {
    if (!video_) return;
    SDL_RestoreWindow(video_->window.get());
    SDL_RaiseWindow(video_->window.get());
}

void SdlWindow::SetClipboard(const std::string& text) {
    if (!video_) return;
    SDL_SetClipboardText(text.c_str());
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_Event& event) {
    using enum PointerInput::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return Pointer(event.button.state == SDL_PRESSED ? Press : Release, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return Pointer(Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            // Only the position is scaled; the scroll amount is not a distance in desktop units.
            return WheelInput{event.wheel.mouseX * Density(), event.wheel.mouseY * Density(), event.wheel.preciseY};
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return TextInput{event.text.text};
        case SDL_WINDOWEVENT: return Translate(event.window);
        case SDL_QUIT: return QuitInput{};
        default: return {};
    }
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        // An exposed window reports its size even if that has not changed.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Size();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusInput{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusInput{false};
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetMinimised(false);
        default: return {};
    }
}

std::optional<InputEvent> SdlWindow::SetMinimised(bool minimised) {
    // Several window events can mean the same state, so only a change is passed on: minimised and
    // then hidden gives one pause, and maximising a visible window gives nothing.
    if (std::exchange(minimised_, minimised) == minimised) return {};
    return PauseInput{minimised};
}

PointerInput SdlWindow::Pointer(PointerInput::Kind kind, int x, int y) const {
    const float density = Density();
    return {kind, x * density, y * density};
}

ResizeInput SdlWindow::Size() const {
    if (!video_) return asked_;
    ResizeInput size;
    SDL_GetRendererOutputSize(video_->renderer.get(), &size.width, &size.height);
    return size;
}

float SdlWindow::Density() const {
    if (!video_) return 1;
    int width = 0;
    SDL_GetWindowSize(video_->window.get(), &width, nullptr);
    // A window 800 units wide with 1600 pixels of output gives 2, which turns a click at (100, 50)
    // into (200, 100). A width of 0 falls back to 1 and avoids the division.
    return width > 0 ? static_cast<float>(Size().width) / width : 1;
}

}  // namespace zorvan::platform
