#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Image.h"

namespace zorvan {

FakeFadeCanvas* FakeFadeCanvas::i() {
    if (_instance) return _instance.Get();
    for (FakeFadeCanvas* cover : Scenes::FindAll<FakeFadeCanvas>()) {
        if (cover->isSingleton) _instance = cover;
    }
    return _instance.Get();
}

Sprite FakeFadeCanvas::BackgroundSprite() {
    return i() && i()->RealBackground ? i()->RealBackground->GetSprite() : Sprite();
}

Color FakeFadeCanvas::RealBGColor() {
    return i() && i()->RealBackground ? i()->RealBackground->GetColor() : Color::White();
}

void FakeFadeCanvas::FadeTo(float from, float to, float timeToFade, Callback<float> After) {
    Start(fadeTo(from, to, timeToFade, std::move(After)));
}

Routine FakeFadeCanvas::fadeTo(float _from, float _to, float time, Callback<float> After) {
    const float end = Clamp01(_from);
    const bool covers = Approximately(end, 1);
    ShowCover(true);
    if (!covers) SetActiveAllObjs(true);
    auto fade = FadeAlpha(FakeBackground, _to, end, time);
    co_await fade;
    if (covers) SetActiveAllObjs(false);
    if (Approximately(end, 0)) ShowCover(false);
    After(end);
}

void FakeFadeCanvas::SetActiveAllObjs(bool value) {
    for (const auto& object : objetsToDisable) {
        if (object) object->SetActive(value);
    }
}

void FakeFadeCanvas::OnWake() {
    if (isSingleton && i() != this) Object().Destroy();
}

void FakeFadeCanvas::OnEnable() {
    if (DoDontDestroyOnLoad) Object().KeepAcrossScenes();
    CopyBackground();
}

}  // namespace zorvan
