/*
 * Brings a scrolled list to rest on a row. The end of a drag sets coasting_, and once the list is
 * slow enough OnFrame takes the nearest row as target_ and moves the content towards it; GlideTo
 * sets target_ directly and joins there. A new drag, arrival or disabling clears both.
 */
#include "Screens/Settings/RowSnap.h"

#include <cmath>

#include "Engine/UI/ScrollView.h"

namespace zorvan {

void RowSnap::OnWake() {
    view_ = Object().Get<ScrollView>();
    view_->OnDragBegan.Add(this, &RowSnap::LetGo);
    view_->OnDragEnded.Add(this, [this] { coasting_ = true; });
}

void RowSnap::OnFrame() {
    // Units a second, and the rate at which the way left dies away.
    constexpr float SnappingSpeed = 350, Decay = 14;
    if (coasting_ && !target_ && view_->velocity.Length() < SnappingSpeed) target_ = NearestRow();
    if (!target_) return;

    view_->StopMovement();
    const float way = WayTo(*target_);
    const bool arrives = std::abs(way) < 0.5f;
    Rect& content = view_->content->rect;
    // The decay follows real time, so the frame rate hardly matters: at 60 frames a second each
    // frame covers 1 - exp(-14/60), about 21% of the way left.
    content.SetPosition(content.Position() + Vec2{0, arrives ? way : way * (1 - std::exp(-Decay * Time::RealDelta()))});
    if (arrives) LetGo();
}

void RowSnap::LetGo() {
    target_ = nullptr;
    coasting_ = false;
}

float RowSnap::WayTo(const SceneObject& row) const {
    return GetRect().LocalBox().Center().y - view_->content->rect.LocalPosition().y - row.rect.LocalPosition().y;
}

SceneObject* RowSnap::NearestRow() const {
    const std::vector<SceneObject*> children = view_->content->Children();
    // Two children or fewer are only the spacers.
    if (children.size() <= 2) return nullptr;
    const auto distance = [this](const SceneObject* row) { return std::abs(WayTo(*row)); };
    return *std::ranges::min_element(children.begin() + 1, children.end() - 1, {}, distance);
}

}  // namespace zorvan
