#pragma once

#include <memory>
#include <string>

#include "App/Options/Options.h"
#include "Engine/Core/Math.h"
#include "Platform/Window.h"

namespace zorvan {

class Runtime;

/// Plays the game with no window, on a stepped clock. Positions are pixels from the top left, and each input runs
/// only the frames that it needs. `ScreenView::Now` tells what there is to see.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;

    /// Starts on an empty scene, with no modules.
    explicit Driver(Options options);
    /// Runs no quit hooks.
    ~Driver();

    /// Starts the whole game; the splash is open when this returns.
    void OpenGame();

    /// Each frame first waits for background work. With `draw`, it also draws as a window's frame would.
    void Frames(int count, bool draw = false);
    void Step(double seconds);
    /// Moves the wall clock alone.
    void JumpClock(double seconds);

    void Tap(Vec2 position);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Back();
    /// A line feed is the enter key, and a backspace character erases.
    void Type(const std::string& text);
    void SetFocus(bool focused);
    void Resize(int width, int height);
    /// Any event of a window, and one frame.
    void Send(platform::InputEvent event);

    /// Writes the screen as a PNG, or throws.
    void Shot(const Path& path);

    /// A clean quit, as when the game asks for one. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return hasQuit_; }

private:
    void SendPointer(platform::PointerInput::Kind kind, Vec2 position);

    std::unique_ptr<Runtime> runtime_;
    Vec2 pointer_;
    bool hasQuit_ = false;
};

}  // namespace zorvan
