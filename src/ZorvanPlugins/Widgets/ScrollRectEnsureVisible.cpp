#include "ZorvanPlugins/Widgets/ScrollRectEnsureVisible.h"

#include "Engine/Layout/Layout.h"
#include "Engine/UI/ScrollView.h"

namespace zorvan {

ScrollView& ScrollRectEnsureVisible::mScrollRect() const {
    return *Handle(Object().Get<ScrollView>());
}

void ScrollRectEnsureVisible::CenterOnItem(const SceneObject& target) {
    Layout::Update();
    Rect& content = mScrollRect().content->rect;
    const Vec2 shift = Window().WorldBox().Center() - target.rect.WorldPosition();
    content.SetWorldPosition(content.WorldPosition() + Vec2{_LockX ? 0 : shift.x, _LockY ? 0 : shift.y});
    Start(StopMovement());
}

void ScrollRectEnsureVisible::CheckAlpha(const std::function<void(int, SceneObject&, float)>& doForThisChild) const {
    if (!doForThisChild) return;
    const SceneObject& content = *mScrollRect().content;
    const float middle = Window().WorldPosition().y;
    for (int index = 1; index < content.ChildCount() - 1; ++index) {
        SceneObject& child = content.Child(index);
        doForThisChild(index, child, 1 - Fraction(std::abs(middle - child.rect.WorldPosition().y), alphaMaskSize));
    }
}

const Rect& ScrollRectEnsureVisible::Window() const {
    return _MaskTransform ? _MaskTransform->rect : GetRect();
}

Routine ScrollRectEnsureVisible::StopMovement() {
    co_await EndOfFrame();
    mScrollRect().StopMovement();
    co_await NextFrame();
    mScrollRect().StopMovement();
}

}  // namespace zorvan
