/*
 * Keeps one image per laid-out line of the text, each on a child object. A new layout only asks
 * for a redraw, which runs at the end of the frame, destroys the old images and builds new ones.
 * Colour is copied every frame instead.
 */
#include "ZorvanPlugins/VantuLocalization/Underline.h"

namespace zorvan {

void Underline::OnEnable() {
    if (!text) text = Object().Get<LocalizationText>();
    if (!text) return;
    RequestRedraw();
    text->OnTranslated.Add(this, &Underline::RequestRedraw);
}

void Underline::OnFrame() {
    // A change of colour lays nothing out, so the text does not report it.
    for (const Handle<Image>& line : lines_) {
        if (line && text) line->SetColor(text->GetColor());
    }
}

void Underline::OnDisable() {
    if (text) text->OnTranslated.Remove(this, &Underline::RequestRedraw);
}

void Underline::RequestRedraw() {
    // Several layouts in one frame share the routine that is already waiting.
    if (!redraw_.IsRunning()) redraw_ = Start(RedrawAtEndOfFrame());
}

Routine Underline::RedrawAtEndOfFrame() {
    co_await EndOfFrame();
    for (const Handle<Image>& line : std::exchange(lines_, {})) {
        if (line) line->Object().Destroy();
    }
    if (!text) co_return;
    // Walks a copy, so adding children in the loop cannot disturb the list.
    for (int index = 0; const TextLayout::Line& line : std::vector(text->GetLayout().lines))
        DrawLine(index++, line.box);
}

void Underline::DrawLine(int index, const Box& box) {
    if (box.Size().x <= 0) return;
    SceneObject& line = Object().AddChild("Underline" + std::to_string(index));
    // A line box 40 high with a lineWidth of 1 gets an underline 4 high.
    line.rect.SetSize({box.Size().x, box.Size().y / 10 * lineWidth}).SetLocalPosition(box.At(anchor::Bottom));
    lines_.emplace_back(line.Add<Image>(lineSprite, text->GetColor()));
}

}  // namespace zorvan
