/*
 * Builds the pop-up of the prize wheel, with one animator for the parts that come and go. The
 * opening, the spin button, the close button and the prize each get a layer of their own, so one
 * can change while the others hold their state; the parameters "Open", "SpinButton", "Spin" and
 * "RewardPanel" move them. The builders work through RoulettePopUp: its MainAnimator and _roulette
 * must be set before the parts that use them are added.
 */
#include "Screens/Wheel/WheelScreen.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Rewards/RewardChoice.h"
#include "Screens/Wheel/PrizeWheel.h"
#include "ZorvanPlugins/Rewards/RewardPanel.h"
#include "ZorvanPlugins/Roulette/Roulette.h"
#include "ZorvanPlugins/Roulette/RoulettePopUp.h"
#include "ZorvanPlugins/Widgets/Fades/FadePopUp.h"

namespace zorvan {
namespace {

constexpr theme::Gradient WheelNight{Color::Hex(0x3F3193), Color::Hex(0x27488F)};
constexpr Vec2 WheelMiddle{0, 90}, UnderTheWheel{0, -630};

Clip PopsIn(SceneObject& part) {
    return Clip().Active(part, 1).Scale(part, {{0, 0}, {0.3f, 1, Ease::OutBack}});
}

// The part is switched off only at 0.15, when it has shrunk to nothing.
Clip PopsOut(SceneObject& part) {
    return Clip().Active(part, {{0, 1}, {0.15f, 0, Ease::Step}}).Scale(part, {{0, 1}, {0.15f, 0, Ease::In}});
}

/// A layer that starts as `hidden`, plays `in` when the bool is set, and `out` when it is cleared again.
void FollowBool(Animator& animator, const std::string& parameter, Clip hidden, Clip in, Clip out) {
    // The layer count is the index of the next free layer, so each call adds a new one.
    AnimatorLayer& layer = animator.Layer(animator.LayerCount());
    layer.State("Hidden", std::move(hidden)).State("In", std::move(in)).State("Out", std::move(out));
    // From any state, so that setting the bool while Out plays brings the part back. Clearing it
    // in Hidden does nothing, as Out is reached only from In.
    layer.GoFromAny("In").If(parameter);
    layer.Go("In", "Out").If(parameter, false);
}

void AnimateOpening(Animator& animator, SceneObject& content) {
    // The group is on the whole screen and the scale on the content alone, so the background fades
    // without shrinking.
    CanvasGroup& group = animator.Object().Add<CanvasGroup>(0);
    FollowBool(animator, "Open", Clip().Alpha(group, 0),
               Clip().Alpha(group, {{0, 0}, {0.18f, 1}}).Scale(content, {{0, 0.7f}, {0.35f, 1, Ease::OutBack}}),
               Clip().Alpha(group, {{0.05f, 1}, {0.25f, 0}}).Scale(content, {{0, 1}, {0.25f, 0.8f, Ease::In}}));
}

void AddSpinButton(RoulettePopUp& popUp, SceneObject& content) {
    TButton& button = kit::TextButton(content, "_spinButton", At(UnderTheWheel, {760, kit::RowSize.y}), theme::Green,
                                      "<TOUCH_TO_SPIN>");
    button.OnClick.Add(&popUp, &RoulettePopUp::Spin);
    popUp._roulette->_spinButton = button;
    popUp._roulette->textBtn = kit::CaptionOf(button);
    SceneObject& part = button.Object();
    FollowBool(*popUp.MainAnimator, "SpinButton", Clip().Active(part, 0), PopsIn(part), PopsOut(part));

    // "Touch to spin" also holds for the wheel itself.
    SceneObject& wheel = popUp._roulette->Object();
    wheel.Add<Graphic>().catchesTaps = true;
    TButton& touch = wheel.Add<TButton>();
    // Left on, these would make the whole wheel react like a pressed button.
    touch.Sound_OnDown = touch.Animate_OnDown = false;
    touch.OnClick.Add(&popUp, &RoulettePopUp::Spin);
}

/// It goes with the first spin, after which the prize is the only way out.
void AddWheelCloseButton(RoulettePopUp& popUp, SceneObject& content) {
    TButton& button = kit::CloseButton(content, anchor::TopRight, Corner(anchor::TopRight).position);
    button.OnClick.Add(&popUp, &RoulettePopUp::ClosePopUp);
    SceneObject& part = button.Object();
    // Not through FollowBool: this button is there from the start, and no way leads back from
    // Gone, so it does not return after a spin.
    AnimatorLayer& layer = popUp.MainAnimator->Layer(popUp.MainAnimator->LayerCount());
    layer.State("Shown", Clip().Active(part, 1).Scale(part, 1)).State("Gone", PopsOut(part));
    layer.Go("Shown", "Gone").If("Spin");
}

void AddPrizeOffer(RoulettePopUp& popUp, SceneObject& content, SceneObject& spotlight) {
    popUp.RewardPanel = AddRewardPanel(content, anchor::Center, UnderTheWheel);
    SceneObject& panel = popUp.RewardPanel->Object();
    SceneObject& confetti = kit::Confetti(content, At(WheelMiddle + Vec2{0, 200}, Square(100))).Object();
    // Off from the start, not only once the Hidden clip has run.
    panel.SetActive(false);
    confetti.SetActive(false);
    // The confetti and the spotlight come on with the panel. The spotlight fades up to 0.6, the
    // alpha it was made with.
    FollowBool(
        *popUp.MainAnimator, "RewardPanel", Clip().Active(panel, 0).Active(spotlight, 0).Active(confetti, 0),
        PopsIn(panel).Active(confetti, 1).Active(spotlight, 1).Alpha(*spotlight.Get<Image>(), {{0, 0}, {0.3f, 0.6f}}),
        PopsOut(panel));
}

}  // namespace

void BuildRoulettePopUp(SceneObject& root) {
    root.Add<Canvas>(theme::order::AdvancedPopUp);
    RoulettePopUp& popUp = root.Add<RoulettePopUp>();
    popUp._fadePopUp = root.Add<FadePopUp>();
    // Apart from the group that AnimateOpening puts on the screen, so that the two fades don't
    // overwrite each other's alpha.
    popUp._fadePopUp->myCG = root.Add<CanvasGroup>();

    SceneObject& screen = kit::Group(root, "Screen");
    popUp.MainAnimator = screen.Add<Animator>();
    kit::Background(screen, WheelNight).catchesTaps = true;
    SceneObject& content = kit::Group(kit::Stage(screen), "Content");
    AnimateOpening(*popUp.MainAnimator, content);

    kit::Sunburst(content, At(WheelMiddle, Square(1700)), theme::White.WithAlpha(0.12f));
    Text& title = kit::Headline(content, "Title", At({0, 715}, {820, 150}), "<WHEEL_TITLE>", 112);
    const PrizeWheel wheel = AddPrizeWheel(content, WheelMiddle);
    popUp._roulette = wheel.roulette;
    AddSpinButton(popUp, content);
    AddWheelCloseButton(popUp, content);
    AddPrizeOffer(popUp, content, wheel.spotlight);
    // Above the prize's confetti.
    title.Object().MoveToFront();
}

}  // namespace zorvan
