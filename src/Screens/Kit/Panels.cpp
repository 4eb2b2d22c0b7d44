/*
 * Builds overlays, sheets, dialogs and progress bars. `AddDialog` makes an overlay and lays a
 * sheet on its content; the overlay's animator then dims the backdrop and pops the content in and
 * out, following the "active" parameter. At the end of each of these two clips the panel component
 * is called back.
 */
#include "Screens/Kit/Panels.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Stage.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan::kit {
namespace {

Template_Animation_UIPanel& AnimateOverlay(SceneObject& root, Image& backdrop, SceneObject& content) {
    using Panel = Template_Animation_UIPanel;
    CanvasGroup& group = content.Add<CanvasGroup>(0);
    Animator& animator = root.Add<Animator>();
    animator.realTime = true;
    // Must exist before the states are made, as their clips call it at their end.
    Panel& panel = root.Add<Panel>();

    // Every state sets all three values, so none is left over from the state before.
    const auto pose = [&](Curve dim, Curve alpha, Curve scale) {
        return Clip().Alpha(backdrop, std::move(dim)).Alpha(group, std::move(alpha)).Scale(content, std::move(scale));
    };
    constexpr float Dim = theme::Dim.a;
    AnimatorLayer& layer = animator.Layer();
    layer.State("Hidden", pose(0, 0, 1))
        .State("In", pose({{0, 0}, {0.2f, Dim}}, {{0, 0}, {0.1f, 1}}, {{0, 0.75f}, {0.3f, 1, Ease::OutBack}})
                         .AtEnd({&panel, &Panel::Animator_FireInEnds}))
        .State("Out", pose({{0, Dim}, {0.16f, 0}}, {{0.04f, 1}, {0.14f, 0}}, {{0, 1}, {0.16f, 0.82f, Ease::In}})
                          .AtEnd({&panel, &Panel::Animator_FireOutEnds}));
    // "Out" is reached only from "In", so an overlay that was never shown stays in "Hidden" while
    // "active" is false. From "Out" it can be shown again.
    layer.GoFromAny("In").If("active");
    layer.Go("In", "Out").If("active", false);
    return panel;
}

}  // namespace

Overlay AddOverlay(SceneObject& root, int sortOrder) {
    root.Add<Canvas>(sortOrder);
    // Added before the stage, so that it lies behind the content, and to the root, so that it
    // covers more than the stage where that is smaller.
    Image& backdrop = Plain(root, "Backdrop", Fill(), theme::Dim.WithAlpha(0));
    backdrop.catchesTaps = true;
    SceneObject& content = Group(Stage(root), "Content");
    return {backdrop, content, AnimateOverlay(root, backdrop, content)};
}

Sheet AddSheet(SceneObject& parent, const DialogLook& look) {
    const Place place = At({0, -20}, {theme::PanelWidth, look.height});
    const Slab sheet = AddSlab(parent, "Panel", place, theme::Sheet, theme::PanelCorner, 18);
    // Keeps taps on the paper from reaching the backdrop behind it.
    sheet.face.catchesTaps = true;
    const Slab title = AddSlab(sheet.root, "TitleSlab", At(anchor::Top, {}, {700, 160}), look.tone, 46);
    return {sheet.face.Object(), Caption(title.face.Object(), "Title", Fill({30, 8, 30, 8}), look.title,
                                         {.size = 66, .color = look.tone.text})};
}

Dialog AddDialog(SceneObject& root, DialogLook look) {
    const Overlay overlay = AddOverlay(root, look.sortOrder);
    return {overlay, AddSheet(overlay.content, look)};
}

AnimTButton& Sheet::AddCloseButton(std::string name) const {
    // Placed beside the paper, not on it, so the paper must still have its parent when this is
    // called.
    return CloseButton(*paper.Parent(), anchor::TopRight, {-28, -10}, std::move(name));
}

ProgressBar AddProgressBar(SceneObject& parent, std::string name, Place place, Color fill, Color track) {
    // Half the height rounds the ends fully, so `place` needs a fixed height.
    SceneObject& root = Rounded(parent, std::move(name), place, track, place.size.y / 2).Object();
    return {root, Rounded(root, "Fill", Fill(), fill, place.size.y / 2)};
}

}  // namespace zorvan::kit
