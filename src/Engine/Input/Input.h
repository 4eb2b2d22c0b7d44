#pragma once

#include <span>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Platform/Window.h"

namespace zorvan {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger in this frame, in pixels from the bottom left. The mouse is finger 0 while its button is down.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// The input of this frame, for those who look for themselves. Taps on the interface go to a `PointerHandler`.
/// A finger's press and its release never fall in the same frame.
class Input {
public:
    static std::span<const Touch> Touches();
    static Vec2 MousePosition();
    static bool MouseWentDown();
    static bool MouseIsDown();
    static bool MouseWentUp();
    static bool BackPressed();
    /// Forgets the fingers that are down, until they are put down again.
    static void Reset();

    /// Typing, for the text field that has the focus.
    static inline Event<const std::string&> OnText;
    static inline Event<platform::KeyInput::Key> OnEditKey;

    /// The engine's steps: events are queued, and then made this frame's input and sent to the interface.
    static void Queue(const platform::InputEvent& event);
    static void BeginFrame();
    static void Clear();

private:
    static void PressKey(platform::KeyInput::Key key);
};

/// While one exists, `Input` reads as idle and the back key goes to the newest capture alone. Ads and the device's
/// dialogs hold one; taps they take with a backdrop.
class InputCapture {
public:
    explicit InputCapture(Action onBack);
    InputCapture(const InputCapture&) = delete;
    ~InputCapture();

private:
    friend class Input;

    Action onBack_;
};

}  // namespace zorvan
