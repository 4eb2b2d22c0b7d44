#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

class ScrollView;

/// Beside a vertical scroll view whose content has a spacer first and last: as the list slows down after a drag, it
/// eases the nearest row into the middle.
class RowSnap : public Component {
public:
    void GlideTo(SceneObject& row) { target_ = row; }

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override { LetGo(); }

private:
    void LetGo();
    /// How far the content has to rise for `row` to be in the middle.
    float WayTo(const SceneObject& row) const;
    SceneObject* NearestRow() const;

    Handle<ScrollView> view_;
    Handle<SceneObject> target_;
    bool coasting_ = false;
};

}  // namespace zorvan
