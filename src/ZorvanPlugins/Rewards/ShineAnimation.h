#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

class Image;

/// A band of light that crosses a picture.
struct ShineAnimation {
    Handle<Image> ShineImage;
    float MinShine = -0.4f, MaxShine = 1.4f;
    /// Game seconds.
    float Duration = 0.6f;
    /// The band's width changes on the way.
    bool AnimWith = false;
    float MinWidth = 0, MaxWidth = 0;

    /// Puts the band where it starts.
    void Reset() const;
    /// One crossing. Without a picture it ends at once.
    Routine Sweep() const;
};

}  // namespace zorvan
