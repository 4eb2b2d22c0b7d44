#pragma once

#include <memory>
#include <span>

#include <SDL.h>

namespace zorvan::platform {

/// Shows parts of a window's back buffer without swapping it, where the window system can copy them to the front.
/// The back buffer then keeps its pixels from one picture to the next, so a picture that differs a little from the
/// last is painted and shown in that little, with no copy of the whole window.
class FrontBuffer {
public:
    /// Nothing where the window's drawing context cannot copy parts of its back buffer.
    static std::unique_ptr<FrontBuffer> Of(SDL_Window* window);

    virtual ~FrontBuffer() = default;
    /// Areas in the window's pixels, counted from its top, as the window's renderer has drawn them so far.
    virtual void Show(std::span<const SDL_Rect> areas) const = 0;
};

}  // namespace zorvan::platform
