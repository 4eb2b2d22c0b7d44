#pragma once

#include "Engine/Layout/Layout.h"

namespace zorvan {

enum class ScalerMoverDirectionEnum { Up, Down, Left, Right };

/// Shifts its rectangle by a quarter of what the screen is larger than `OriginalResolution`, and follows the screen.
class UICapsuleScalerMover : public Component {
public:
    ScalerMoverDirectionEnum Direction = ScalerMoverDirectionEnum::Up;
    Vec2 OriginalResolution;

    /// Replaces the earlier shift.
    void Scale();
    void AddXPos(float additive) { Move({additive, 0}); }
    void AddYPos(float additive) { Move({0, additive}); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(Vec2 distance) { GetRect().SetPosition(GetRect().Position() + distance); }

    Vec2 shift_;
};

/// Keeps two masks as wide as the room that `border` leaves on either side in `maskParent`.
class MaskSize : public Component {
public:
    Handle<SceneObject> maskParent, leftMask, rightMask, border;

    void OnFrame() override;
};

/// A size fitter that reports each change of its size.
class ContentSizeSpecial : public SizeFitter {
public:
    using SizeFitter::SizeFitter;

    Action OnChanged;

protected:
    void OnSizeChanged() override { OnChanged(); }
};

}  // namespace zorvan
