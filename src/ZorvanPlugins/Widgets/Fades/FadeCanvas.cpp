#include "ZorvanPlugins/Widgets/Fades/FadeCanvas.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {
namespace {

Routine FadeOf(FakeFadeCanvas* cover, const Handle<CanvasGroup>& group, float from, float to, float time) {
    return cover ? cover->fadeTo(from, to, time, {}) : FadeAlpha(group, from, to, time);
}

}  // namespace

void GraphicDisabler::SetGraphics(bool active) {
    RegenerateList();
    for (const auto& graphic : graphics) graphic->SetEnabled(active);
}

void GraphicDisabler::RegenerateList() {
    const std::vector<Graphic*> found = Object().GetAllBelow<Graphic>();
    graphics.assign(found.begin(), found.end());
}

void GraphicDisabler::RegisterGraphics(const SceneObject& object) {
    for (Graphic* graphic : object.GetAll<Graphic>()) {
        if (graphic->IsEnabled()) graphics.emplace_back(graphic);
    }
}

void FadeCanvas::FadeTo(float from, float to, float timeToFade, Action After) {
    if (disabler) disabler->SetGraphics(true);
    Start(fadeTo(myFakeCanvas(), from, to, timeToFade, std::move(After)));
}

void FadeCanvas::WaitAndFadeTo(float from, float to, float timeToFade, float waitTime, Action After) {
    const Handle<FakeFadeCanvas> cover = myFakeCanvas();
    Component::After(waitTime, [=, this] { Start(fadeTo(cover, from, to, timeToFade, After)); });
}

void FadeCanvas::SetAlpha(float alpha) {
    if (FakeFadeCanvas* cover = myFakeCanvas()) return cover->SetAlpha(alpha);
    if (myCG) myCG->SetAlpha(alpha);
}

FakeFadeCanvas* FadeCanvas::myFakeCanvas() const {
    return UseFakeInstead ? FakeFadeCanvas::i() : nullptr;
}

Routine FadeCanvas::fadeTo(Handle<FakeFadeCanvas> cover, float from, float to, float time, Action After) {
    // The cover ends with an opacity of `from`.
    const bool endsHidden = cover ? from >= 1 : to <= 0;
    auto fade = FadeOf(cover.Get(), myCG, from, to, time);
    co_await fade;
    if (disabler) disabler->SetGraphics(!endsHidden);
    After();
}

}  // namespace zorvan
