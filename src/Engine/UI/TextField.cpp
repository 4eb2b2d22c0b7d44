/*
 * Keeps a line of typed text, filtering each change and showing the result in a label. Focus
 * subscribes the field to the input events; typed text and erasures then pass through SetValue,
 * which redraws and raises OnChanged. The static `focused_` names the one field that listens.
 */
#include "Engine/UI/TextField.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Strings.h"
#include "Engine/Input/Input.h"

namespace zorvan {
namespace {

/// What is being typed has to stay in view.
std::string EndThatFits(const Text& label, const std::string& text) {
    // `text` must not be empty, which the caret added by Show ensures. The search leaves out the
    // last character, so that one is returned even if it does not fit.
    const std::vector<std::string_view> characters = CodePoints(text);
    const auto start = std::partition_point(characters.begin(), characters.end() - 1, [&](std::string_view first) {
        return label.MeasureWidth(first.data()) >= label.GetRect().Size().x;
    });
    return start->data();
}

}  // namespace

void TextField::SetValue(std::string value) {
    std::string kept;
    int length = 0;
    for (const std::string_view character : CodePoints(value)) {
        const bool isControl = character.size() == 1 && std::iscntrl(static_cast<unsigned char>(character.front()));
        // Control characters do not use up the length: with a maxLength of 3, "a\nbcd" becomes
        // "abc".
        if (!isControl && length++ < maxLength) kept += character;
    }
    if (kept == value_) return;
    value_ = std::move(kept);
    Show();
    OnChanged.Raise();
}

void TextField::Focus() {
    // This also covers a second tap on the same field: its old subscriptions go before new ones
    // are added.
    if (focused_) focused_->Blur();
    focused_ = this;
    Input::OnText.Add(this, &TextField::Type);
    Input::OnEditKey.Add(this, &TextField::OnKey);
    Show();
}

void TextField::OnDisable() {
    if (focused_ == this) Blur();
}

void TextField::Blur() {
    focused_ = nullptr;
    Input::OnText.RemoveAll(this);
    Input::OnEditKey.RemoveAll(this);
    Show();
}

void TextField::Type(const std::string& text) {
    SetValue(value_ + text);
}

void TextField::OnKey(platform::KeyInput::Key key) {
    if (key == platform::KeyInput::Key::Enter) return OnSubmitted.Raise();
    if (key != platform::KeyInput::Key::Erase || value_.empty()) return;
    // Erasing takes a whole code point: from the three bytes of "né" it cuts two and leaves "n".
    SetValue(value_.substr(0, value_.size() - CodePoints(value_).back().size()));
}

void TextField::Show() {
    if (label) label->SetText(focused_ == this ? EndThatFits(*label, value_ + "|") : value_);
    if (placeholder) placeholder->SetActive(value_.empty());
}

}  // namespace zorvan
