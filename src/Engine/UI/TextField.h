#pragma once

#include <string>

#include "Engine/Input/Pointer.h"
#include "Engine/UI/Text.h"
#include "Platform/Window.h"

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
    void OnStart() override { Show(); }
    void OnDisable() override;

private:
    void Blur();
    void Type(const std::string& text);
    void OnKey(platform::KeyInput::Key key);
    void Show();

    static inline Handle<TextField> focused_;

    std::string value_;
};

}  // namespace zorvan
