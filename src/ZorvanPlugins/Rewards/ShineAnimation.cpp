/*
 * Moves a picture's shine between two locations, and optionally its width, with a tween.
 */
#include "ZorvanPlugins/Rewards/ShineAnimation.h"

#include "Engine/UI/Image.h"

namespace zorvan {

void ShineAnimation::Reset() const {
    if (ShineImage) ShineImage->SetShineLocation(MinShine);
}

Routine ShineAnimation::Sweep() const {
    // The tween keeps its own copy, so it doesn't depend on this object's lifetime.
    return Tween(ShineImage ? Duration : 0, [shine = *this](float t) {
        if (!shine.ShineImage || !shine.ShineImage->IsEnabled()) return;
        shine.ShineImage->SetShineLocation(Lerp(shine.MinShine, shine.MaxShine, t));
        if (shine.AnimWith) shine.ShineImage->SetShineWidth(Lerp(shine.MinWidth, shine.MaxWidth, t));
    });
}

}  // namespace zorvan
