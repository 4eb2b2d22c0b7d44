/*
 * Builds a toast and hands its parts to the ToastObject on the root. The rim is both the tap area
 * and the layout container: it takes the size of the text plus the padding, and the dark face
 * stretches inside it. The animator follows the bool "Show", and the end of its exit clip reports
 * back through AnimationFinished.
 */
#include "Screens/Toasts/ToastStrip.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Toasts/ToastObject.h"

namespace zorvan {
namespace {

void AnimateToast(ToastObject& toast, SceneObject& strip) {
    toast.AnimControlBool = "Show";
    toast.AnimShownState = "Shown";
    toast.animator = strip.Add<Animator>();
    toast.animator->realTime = true;

    CanvasGroup& group = strip.Add<CanvasGroup>();
    AnimatorLayer& layer = toast.animator->Layer();
    layer.State("Enter", Clip().Alpha(group, {{0, 0}, {0.15f, 1}}).MoveY(strip, {{0, -70}, {0.3f, 0, Ease::OutBack}}));
    layer.State("Shown", Clip().Alpha(group, 1).MoveY(strip, 0));
    layer.State("Exit", Clip()
                            .Alpha(group, {{0, 1}, {0.2f, 0}})
                            .MoveY(strip, {{0, 0}, {0.2f, -40, Ease::In}})
                            .AtEnd({&toast, &ToastObject::AnimationFinished}));
    layer.Go("Enter", "Shown").AfterClip();
    // This holds from any state, so "Show" has to be true before the animator runs, or the toast
    // would leave without having entered.
    layer.GoFromAny("Exit").If("Show", false);
}

}  // namespace

void BuildToastStrip(SceneObject& root) {
    ToastObject& toast = root.Add<ToastObject>();
    toast.MainPanel = kit::ScreenCanvas(root, "MainPanel", theme::order::Toast);
    toast.MainPanel->SetActive(false);

    // The white rim sets the strip off from a dimmed scene, which has its colour.
    const Place place = At(anchor::Bottom, {0, theme::BannerHeight + 40}, {});
    Image& rim = kit::Rounded(kit::Stage(*toast.MainPanel), "Strip", place, theme::White, 60);
    rim.catchesTaps = true;
    SceneObject& strip = rim.Object();
    // Growing from its lower edge, the strip keeps its distance from the banner however tall the
    // text is.
    strip.rect.SetPivot(anchor::Bottom);
    strip.Add<Button>().OnClick.Add(&toast, &ToastObject::Skip);
    strip.Add<SizeFitter>(true, true);
    toast.HorizontalLayout = strip.Add<StackLayout>(Axis::Horizontal);
    toast.HorizontalLayout->padding = {56, 36, 56, 36};
    // Inset by 5 to leave the white rim, with a radius of 60 - 5 = 55 so that the rim is even
    // round the corners. Without IgnoreLayout it would take a place in the row beside the text.
    kit::Rounded(strip, "Face", Fill(5), theme::Ink, 55).Object().Add<IgnoreLayout>();

    SceneObject& text = strip.AddChild("MainText");
    toast.MainText = text.Add<LocalizationText>("", TextStyle{.size = 42, .wrap = false}, theme::White);
    text.Add<SizeFitter>(true, true);
    AnimateToast(toast, strip);
}

}  // namespace zorvan
