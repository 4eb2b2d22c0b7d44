#include "ZorvanPlugins/Widgets/Fades/Fader.h"

#include "Engine/UI/Image.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {

void Fader::WaitFor(float waitTime, Action act) {
    After(waitTime, std::move(act));
}

float CoverFader::alpha() const {
    return FakeBackground ? FakeBackground->Alpha() : 0;
}

void CoverFader::Setalpha(float value) {
    if (FakeBackground) FakeBackground->SetAlpha(value);
}

void CoverFader::SetAlpha(float visibility) {
    Setalpha(Clamp01(1 - visibility));
    ShowCover(alpha() > 0);
}

void CoverFader::ShowCover(bool shown) {
    if (FakeBackground) FakeBackground->Object().SetActive(shown);
}

void CoverFader::CopyBackground() {
    if (!FakeBackground) return;
    if (auto* image = dynamic_cast<Image*>(FakeBackground.Get())) image->SetSprite(FakeFadeCanvas::BackgroundSprite());
    FakeBackground->SetColor(FakeFadeCanvas::RealBGColor().WithAlpha(alpha()));
}

}  // namespace zorvan
