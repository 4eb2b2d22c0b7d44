#pragma once

#include "Engine/Scene/Component.h"

namespace zorvan {

/// A dimming blocker that catches one tap. Its object has a `Button`, and an animator with "Show" and "Hide".
class BlackBlock : public Component {
public:
    /// The rectangle to cover.
    Handle<SceneObject> dimensionsReference;

    /// The next tap runs `action` and unblocks.
    void Block(Action action);
    void Unblock();

    void OnStart() override;

private:
    void OnTap();
    void Play(std::string_view state);

    Action action_;
    bool blocking_ = false;
};

}  // namespace zorvan
