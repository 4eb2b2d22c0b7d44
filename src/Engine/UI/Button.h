#pragma once

#include "Engine/Input/Pointer.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

/// The plainest tap target: no look, no sound, no delay. It needs a graphic that catches taps, on or below its object.
class Button : public Component, public PointerHandler {
public:
    Event<> OnClick;
    bool interactable = true;

    void OnPointerClick(const PointerEvent&) override {
        if (interactable) OnClick.Raise();
    }
};

}  // namespace zorvan
