#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace zorvan {

class ScrollView;

/// Beside a scroll view: brings an item to the middle of the window, and tells how near the others are to it.
class ScrollRectEnsureVisible : public Component {
public:
    /// Centring leaves the content's x, or y, as it is.
    bool _LockX = true, _LockY = false;
    /// The window; by default the scroll view's own rectangle.
    Handle<SceneObject> _MaskTransform;
    /// The distance, in world units, at which an item's factor reaches 0.
    float alphaMaskSize = 1;

    ScrollView& mScrollRect() const;

    void CenterOnItem(const SceneObject& target);
    /// Visits the content's children but the first and the last, with a factor that is 1 in the middle of the window.
    void CheckAlpha(const std::function<void(int index, SceneObject& child, float factor)>& doForThisChild) const;

private:
    const Rect& Window() const;
    Routine StopMovement();
};

}  // namespace zorvan
