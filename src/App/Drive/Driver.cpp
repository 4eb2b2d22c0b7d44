/*
 * Drives a Runtime frame by frame under a clock that moves only when told. Input goes through Send
 * or Type, which queue events on the scripted window and then run one frame through Frames, the
 * one loop that advances the engine. Once `hasQuit_` is set, that loop runs no more frames.
 */
#include "App/Drive/Driver.h"

#include <stdexcept>

#include "App/Runtime.h"
#include "Engine/Core/Strings.h"
#include "Engine/Drawing/Renderer.h"
#include "Platform/Device.h"

namespace zorvan {

using platform::KeyInput;
using platform::PointerInput;

Driver::Driver(Options options) {
    // Forced on because the scripted window and the stepped clock, which the methods below rely
    // on, exist only in a driven device.
    options.driven = true;
    runtime_ = std::make_unique<Runtime>(options);
}

// Defined here because Runtime is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

void Driver::OpenGame() {
    runtime_->OpenGame();
    Frames(1);
}

void Driver::Frames(int count, bool draw) {
    constexpr double FrameSeconds = 1.0 / FramesPerSecond;
    for (; count > 0 && !hasQuit_; --count) {
        // Finished work is waited for first, so what a frame sees does not hang on how fast the
        // machine is.
        platform::device.dispatcher->WaitForBackground();
        JumpClock(FrameSeconds);
        runtime_->GetEngine().RunFrame(FrameSeconds, draw);
        if (Engine::IsQuitRequested()) Quit();
    }
}

void Driver::Step(double seconds) {
    // Rounds to whole frames, but a positive time runs at least one: 2.5 seconds make 150 frames,
    // 0.001 makes 1 and 0 makes none.
    Frames(Saturate(std::max(std::round(seconds * FramesPerSecond), seconds > 0 ? 1. : 0.)));
}

void Driver::JumpClock(double seconds) {
    runtime_->Device().Clock().Advance(seconds);
}

void Driver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Press(Vec2 position) {
    SendPointer(PointerInput::Kind::Press, position);
}
void Driver::Move(Vec2 position) {
    SendPointer(PointerInput::Kind::Move, position);
}
// Lets go where the pointer was last sent.
void Driver::Release() {
    SendPointer(PointerInput::Kind::Release, pointer_);
}
void Driver::Back() {
    Send(KeyInput{KeyInput::Key::Back});
}
void Driver::SetFocus(bool focused) {
    Send(platform::FocusInput{focused});
}
void Driver::Resize(int width, int height) {
    Send(platform::ResizeInput{width, height});
}

void Driver::Type(const std::string& text) {
    platform::ScriptedWindow& window = runtime_->Device().Input();
    // Goes by code points, so a character of several bytes stays in one event. All events are
    // queued before the single frame below.
    for (const std::string_view character : CodePoints(text)) {
        if (character == "\n" || character == "\b") {
            window.Push(KeyInput{character == "\n" ? KeyInput::Key::Enter : KeyInput::Key::Erase});
        } else {
            window.Push(platform::TextInput{std::string(character)});
        }
    }
    Frames(1);
}

void Driver::Send(platform::InputEvent event) {
    runtime_->Device().Input().Push(std::move(event));
    Frames(1);
}

void Driver::SendPointer(PointerInput::Kind kind, Vec2 position) {
    pointer_ = position;
    Send(PointerInput{kind, position.x, position.y});
}

void Driver::Shot(const Path& path) {
    const Result<std::string> png = platform::EncodePng(Renderer::Capture());
    const Result<> written = png ? platform::DiskFiles().Write(path, *png) : Failure{png.Reason()};
    if (!written) throw std::runtime_error(written.Reason());
}

// The flag also ends a Frames loop that is calling this.
void Driver::Quit() {
    hasQuit_ = true;
    runtime_->GetEngine().Quit();
}

}  // namespace zorvan
