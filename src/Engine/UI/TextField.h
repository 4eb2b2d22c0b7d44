#pragma once

#include <string>

#include "Engine/Input/Pointer.h"
#include "Engine/UI/Text.h"

namespace zorvan {

/// One line that the player types. A tap gives it the focus, which one field has at a time.
class TextField : public Component, public PointerHandler {
public:
    /// Shows the value, with a caret while the field has the focus.
    Handle<Text> label;
    /// Active while the value is empty.
    Handle<SceneObject> placeholder;
    /// In code points.
    int maxLength = 64;

    Event<> OnChanged, OnSubmitted;

    const std::string& Value() const { return value_; }
    void SetValue(std::string value);
    void Focus();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void OnDisable() override;

private:
    std::string value_;
};

}  // namespace zorvan
