/*
 * Sets up the layers under a screen: a canvas, a gradient background and the column that holds the
 * content. Stage nests that column in a safe-area group, and StageFitter sizes it from the room
 * this parent has. The background belongs directly on the canvas, since the stage covers just the
 * column.
 */
#include "Screens/Kit/Stage.h"

#include "Engine/Input/Screen.h"
#include "Engine/Layout/Layout.h"
#include "Engine/UI/Canvas.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"
#include "ZorvanPlugins/Widgets/SafeAreaHelper.h"

namespace zorvan::kit {
namespace {

/// Keeps the reference size in view by shrinking where a notch takes some of the screen.
class StageFitter : public Layout {
public:
    void Apply() override {
        const Vec2 room = Object().Parent()->rect.Size();
        // A parent without a size yet would give a scale of 0 and then a division by it.
        if (room.x <= 0 || room.y <= 0) return;
        const float scale = std::min({1.0f, room.x / Screen::ReferenceSize.x, room.y / Screen::ReferenceSize.y});
        // The height is divided by the scale so that the scaled column fills the room again. A
        // room of 1080 x 1800 gives 0.9375 and a height of 1920; one of 1080 x 2300 keeps scale 1
        // and becomes 2300 high.
        GetRect().SetScale(scale).SetSizeDelta({Screen::ReferenceSize.x, room.y / scale});
    }
};

}  // namespace

SceneObject& ScreenCanvas(SceneObject& parent, std::string name, int sortOrder) {
    return parent.AddChild(std::move(name)).Add<Canvas>(sortOrder).Object();
}

Image& Background(SceneObject& parent, theme::Gradient gradient) {
    Image& background = Plain(parent, "Background", Fill(), theme::White);
    background.Object().Add<UIGradient>(gradient.top, gradient.bottom);
    for (const Place& bubble : {At({0.9f, 0.95f}, {}, Square(440)), At({0.04f, 0.76f}, {}, Square(540)),
                                At({1, 0.52f}, {}, Square(640)), At({0.1f, 0.14f}, {}, Square(580))}) {
        Picture(background.Object(), "Bubble", bubble, "Kit/disc", theme::White.WithAlpha(0.07f));
    }
    return background;
}

// Expects an image from Background, or another that carries a UIGradient, as the effect is used
// without a check.
void SetGradient(Image& background, theme::Gradient gradient) {
    const Handle effect(background.Object().Get<UIGradient>());
    effect->m_color1 = gradient.top;
    effect->m_color2 = gradient.bottom;
    background.Invalidate();
}

SceneObject& Stage(SceneObject& canvas) {
    SceneObject& stage = Group(Group(canvas, "SafeArea"), "Stage", At({}, Screen::ReferenceSize));
    canvas.Add<SafeAreaHelper>();
    stage.Add<StageFitter>();
    return stage;
}

}  // namespace zorvan::kit
