#pragma once

#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Color.h"

namespace zorvan {

class CanvasGroup;
class Graphic;
class SceneObject;

/// Curves that drive properties, and events at points in time, put together by chaining:
///
///     Clip().Scale(panel, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}).AtEnd({&popUp, &PopUp::OnOpened})
///
/// It lasts until its last key or event, and at least the length it is given. A target that is gone is skipped.
class Clip {
public:
    explicit Clip(float length = 0) : length_(length) {}

    Clip& Loop();

    /// Drives anything.
    Clip& Track(Callback<float> set, Curve curve);
    Clip& Scale(SceneObject& object, Curve curve);
    Clip& ScaleX(SceneObject& object, Curve curve);
    Clip& ScaleY(SceneObject& object, Curve curve);
    Clip& Rotation(SceneObject& object, Curve degrees);
    /// From where the object is as the clip is being put together.
    Clip& MoveX(SceneObject& object, Curve offset);
    Clip& MoveY(SceneObject& object, Curve offset);
    Clip& Alpha(CanvasGroup& group, Curve curve);
    Clip& Alpha(Graphic& graphic, Curve curve);
    /// The curve goes from 0 for `from` to 1 for `to`.
    Clip& Tint(Graphic& graphic, Color from, Color to, Curve curve);
    /// The object is active while the curve is above one half.
    Clip& Active(SceneObject& object, Curve curve);

    /// An event fires once in each pass, also when a long frame jumps over it.
    Clip& At(float time, Action event);
    Clip& AtEnd(Action event);

    float Length() const { return length_; }
    bool Loops() const { return loops_; }

private:
    friend class AnimatorLayer;

    struct Driven {
        Callback<float> set;
        Curve curve;
    };
    struct Cue {
        float time;
        Action event;
    };

    std::vector<Driven> tracks_;
    /// By rising time; those at the end have an infinite one, as the clip may yet grow.
    std::vector<Cue> cues_;
    float length_;
    bool loops_ = false;
};

}  // namespace zorvan
