#pragma once

#include <optional>

#include "Engine/Core/Time.h"
#include "Platform/Window.h"

namespace zorvan {

/// Runs the frames of the game on `platform::device`. There is one at a time, and every object goes with it.
class Engine {
public:
    Engine() = default;
    Engine(const Engine&) = delete;
    ~Engine();

    /// One whole frame. Without `draw`, a picture that is due stays due.
    void RunFrame(float realSeconds, bool draw);
    /// Runs the quit hooks, once.
    void Quit();

    /// The player or the game has asked to quit.
    static bool IsQuitRequested() { return quitRequested_; }
    static void RequestQuit() { quitRequested_ = true; }
    static bool HasFocus() { return focused_; }

private:
    void ReadInput();
    void Handle(const platform::InputEvent& event);
    void SetPaused(bool paused);

    static inline bool quitRequested_ = false;
    static inline bool focused_ = true;

    /// Held while the window is minimised.
    std::optional<TimeHold> pause_;
    bool hasQuit_ = false;
};

}  // namespace zorvan
