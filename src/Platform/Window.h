#pragma once

#include <optional>
#include <string>
#include <variant>

namespace zorvan::platform {

/// A finger or the mouse, in pixels from the top left.
struct PointerInput {
    enum class Kind { Press, Move, Release };

    Kind kind = Kind::Move;
    float x = 0, y = 0;
    /// The mouse is finger 0.
    int finger = 0;
};

/// The wheel turned over a point; positive notches are away from the user.
struct WheelInput {
    float x = 0, y = 0, notches = 0;
};

struct KeyInput {
    enum class Key { Back, Erase, Enter };

    Key key = Key::Back;
};

/// Typed or pasted UTF-8.
struct TextInput {
    std::string text;
};

struct FocusInput {
    bool focused = true;
};

/// The window was minimised or restored.
struct PauseInput {
    bool paused = false;
};

/// The window has this size in pixels and needs a new picture. Also sent when it was merely uncovered.
struct ResizeInput {
    int width = 0, height = 0;
};

struct QuitInput {};

using InputEvent =
    std::variant<PointerInput, WheelInput, KeyInput, TextInput, FocusInput, PauseInput, ResizeInput, QuitInput>;

/// Where input comes from. The first event gives the size.
class Window {
public:
    virtual ~Window() = default;

    virtual std::optional<InputEvent> Poll() = 0;
    virtual float DotsPerInch() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Asks for the focus.
    virtual void BringToFront() = 0;
};

}  // namespace zorvan::platform
