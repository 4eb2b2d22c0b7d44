#include "ZorvanPlugins/Widgets/Fades/FadePopUp.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {

void FadePopUp::FadeTo(float from, float to, float timeToFade, Action After) {
    Start(fadeTo(from, to, timeToFade, std::move(After)));
}

void FadePopUp::FadeTo(float from, float to, float timeToFade, float waitTime, Action After) {
    WaitFor(waitTime, {this, [=, this] { FadeTo(from, to, timeToFade, After); }});
}

void FadePopUp::SetAlpha(float alpha) {
    if (myCG) myCG->SetAlpha(alpha);
}

Routine FadePopUp::fadeTo(float from, float to, float time, Action After) {
    auto fade = FadeAlpha(myCG, from, to, time);
    co_await fade;
    After();
}

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, Callback<float> After) {
    SetBG();
    if (myCG) myCG->SetAlpha(0);
    const auto fade = [=, this] { Start(fadeTo(from, to, timeToFade, After)); };
    FakeFadeCanvas* screenCover = fadeAfterCanvas ? FakeFadeCanvas::i() : nullptr;
    if (!screenCover) return fade();
    screenCover->FadeTo(to, from, timeToFade, {this, fade});
}

void FakeFadePopUp::FadeTo(float from, float to, float timeToFade, bool fadeAfterCanvas, float waitTime,
                           Callback<float> After) {
    if (myCG) myCG->SetAlpha(0);
    WaitFor(waitTime, {this, [=, this] { FadeTo(from, to, timeToFade, fadeAfterCanvas, After); }});
}

Routine FakeFadePopUp::fadeTo(float _from, float _to, float time, Callback<float> After) {
    const float end = Clamp01(_from);
    if (myCG) myCG->SetAlpha(1);
    ShowCover(true);
    auto fade = FadeAlpha(FakeBackground, _to, end, time);
    co_await fade;
    if (Approximately(end, 0)) ShowCover(false);
    if (Approximately(end, 1) && FakeBackground) FakeBackground->catchesTaps = true;
    After(end);
}

void FakeFadePopUp::OnEnable() {
    Setalpha(0);
    ShowCover(true);
}

}  // namespace zorvan
