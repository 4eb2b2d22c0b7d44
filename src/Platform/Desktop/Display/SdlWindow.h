#pragma once

#include "Platform/Desktop/Display/SdlVideo.h"
#include "Platform/Window.h"

namespace zorvan::platform {

/// Turns the events of a desktop window into those of a phone. Until the window is open, it gives the size asked for.
class SdlWindow : public Window {
public:
    SdlWindow(int width, int height) : asked_{width, height} {}

    /// On the thread that is to poll it from now on. Its first event is the window's true size.
    void Open(std::shared_ptr<SdlVideo> video);

    std::optional<InputEvent> Poll() override;
    float DotsPerInch() const override;
    void SetClipboard(const std::string& text) override;
    void BringToFront() override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> Translate(const SDL_WindowEvent& event);
    std::optional<InputEvent> SetMinimised(bool minimised);
    PointerInput Pointer(PointerInput::Kind kind, int x, int y) const;
    ResizeInput Size() const;
    /// Pixels for each unit of the desktop's coordinates.
    float Density() const;

    ResizeInput asked_;
    std::shared_ptr<SdlVideo> video_;
    bool sizeSent_ = false;
    bool minimised_ = false;
};

}  // namespace zorvan::platform
