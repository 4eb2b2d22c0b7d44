/*
 * Animates the gradients on an object by moving one counter through the range 0 to 1 and writing
 * it to their offset, angle or both. The getters read the first gradient, while the setters write
 * to all of them. Each frame ends by invalidating the graphic, since the gradients' fields do not
 * redraw it themselves.
 */
#include "ZorvanPlugins/Widgets/Effects/UIGradient_Anim.h"

namespace zorvan {

float UIGradient_Anim::offset() const {
    return myGrads().empty() ? 0 : myGrads().front()->m_offset;
}

void UIGradient_Anim::Setoffset(float value) {
    for (auto* gradient : myGrads()) gradient->m_offset = Clamp01(value);
}

float UIGradient_Anim::angle() const {
    // Maps -180 to 180 degrees onto 0 to 1, so an angle of 0 reads as 0.5.
    return myGrads().empty() ? 0 : (myGrads().front()->m_angle + 180) / 360;
}

void UIGradient_Anim::Setangle(float value) {
    // The reverse mapping: 0.75 becomes 90 degrees.
    for (auto* gradient : myGrads()) gradient->m_angle = Clamp01(value) * 360 - 180;
}

Color UIGradient_Anim::color1() const {
    const auto* first = Object().Get<IUI_GrandientAnimable_HasColors>();
    return first ? first->m_color1 : Color::White();
}

void UIGradient_Anim::Setcolor1(Color color) {
    for (auto* gradient : Object().GetAll<IUI_GrandientAnimable_HasColors>()) gradient->m_color1 = color;
}

Color UIGradient_Anim::color2() const {
    const auto* first = Object().Get<IUI_GrandientAnimable_HasColors>();
    return first ? first->m_color2 : Color::White();
}

void UIGradient_Anim::Setcolor2(Color color) {
    for (auto* gradient : Object().GetAll<IUI_GrandientAnimable_HasColors>()) gradient->m_color2 = color;
}

void UIGradient_Anim::Play() {
    if (!animation_.IsRunning()) animation_ = Start(Animate());
}

void UIGradient_Anim::SwitchColors() {
    // An offset of 1 shows the gradient of offset 0 reversed, so swapping the colours as the
    // counter wraps hides the jump. The angle alone needs no swap.
    if (!Animate_Offset) return;
    const Color first = color1();
    Setcolor1(color2());
    Setcolor2(first);
}

void UIGradient_Anim::SetImagesDirty() {
    if (auto* graphic = Object().Get<Graphic>()) graphic->Invalidate();
}

void UIGradient_Anim::OnEnable() {
    if (StartOnEnable) Play();
}

Routine UIGradient_Anim::Animate() {
    for (float counter = offset();;) {
        // With a cycle of 2 seconds, a frame of 0.5 seconds adds 0.25. A cycle time of zero or
        // less holds the counter still.
        if (OnCicleTime > 0) counter += (ReverseAnim ? -1 : 1) * Time::Delta() / OnCicleTime;
        if (counter > 1 || counter < 0) {
            // Keeps the overshoot in either direction: 1.25 becomes 0.25, and -0.25 becomes 0.75.
            counter -= std::floor(counter);
            SwitchColors();
        }
        if (Animate_Offset) Setoffset(counter);
        if (Animate_Angle) Setangle(counter);
        SetImagesDirty();
        co_await NextFrame();
    }
}

}  // namespace zorvan
