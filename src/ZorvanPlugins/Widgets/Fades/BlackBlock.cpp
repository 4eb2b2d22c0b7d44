#include "ZorvanPlugins/Widgets/Fades/BlackBlock.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"

namespace zorvan {

void BlackBlock::Block(Action action) {
    Play("Show");
    action_ = std::move(action);
    blocking_ = true;
    if (!dimensionsReference) return;
    GetRect().SetSize(dimensionsReference->rect.Size()).SetWorldPosition(dimensionsReference->rect.WorldPosition());
}

void BlackBlock::Unblock() {
    Play("Hide");
    action_ = {};
    blocking_ = false;
}

void BlackBlock::OnStart() {
    if (auto* button = Object().Get<Button>()) button->OnClick.Add(this, &BlackBlock::OnTap);
}

void BlackBlock::OnTap() {
    if (!std::exchange(blocking_, false)) return;
    action_.RunOnce();
    // Unless the action has blocked again.
    if (!blocking_) Unblock();
}

void BlackBlock::Play(std::string_view state) {
    if (auto* animator = Object().Get<Animator>()) animator->Play(state);
}

}  // namespace zorvan
