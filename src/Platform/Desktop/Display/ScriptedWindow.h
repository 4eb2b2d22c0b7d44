#pragma once

#include <deque>
#include <utility>

#include "Platform/Window.h"

namespace zorvan::platform {

/// A window that nobody sees, whose input is whatever was pushed.
class ScriptedWindow : public Window {
public:
    ScriptedWindow(int width, int height) { Push(ResizeInput{width, height}); }

    void Push(InputEvent event) { events_.push_back(std::move(event)); }

    std::optional<InputEvent> Poll() override {
        if (events_.empty()) return {};
        InputEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    float DotsPerInch() const override { return dotsPerInch; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void BringToFront() override { Push(FocusInput{true}); }

    /// That of the desktop window at its first size.
    float dotsPerInch = 216;
    std::string clipboard;

private:
    std::deque<InputEvent> events_;
};

}  // namespace zorvan::platform
