/*
 * Builds the kit's buttons. `SlabButton` makes the common body: a tap area, a slab, an animator,
 * the button itself and a component that paints it. The other builders add an icon or a caption to
 * the slab's face and register what should follow the button's colour. The painting component
 * checks the button on each frame and recolours it only when the wanted tone changes. The helpers
 * find that component through the button's object, so they work only on buttons built here.
 */
#include "Screens/Kit/Buttons.h"

#include "Engine/Animation/Animator.h"
#include "Screens/Kit/ReadingOrder.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan::kit {
namespace {

/// Paints a button in its tone, or in grey while it is not interactable.
class ButtonPaint : public Component {
public:
    // The slab is created in `tone`, so that counts as already shown and the first check paints
    // only if the button is off.
    ButtonPaint(TButton& button, Slab slab, theme::Tone tone) : tone(tone), button(button), slab(slab), shown_(tone) {}

    void OnStart() override { OnFrame(); }
    void OnFrame() override {
        const theme::Tone wanted = button.Interactable() ? tone : offTone;
        // Compares with the last painted tone, so a part registered later has to arrive in the
        // right colour by itself.
        if (std::exchange(shown_, wanted) == wanted) return;
        slab.face.SetColor(wanted.face);
        slab.lip.SetColor(wanted.lip);
        for (Graphic* graphic : lettering) graphic->SetColor(wanted.text);
    }

    theme::Tone tone, offTone = theme::Grey;
    /// These are all parts of the button's own object.
    TButton& button;
    Slab slab;
    // What takes the tone's text colour: captions and glyphs, but not icons with colours of their
    // own.
    std::vector<Graphic*> lettering;

private:
    theme::Tone shown_;
};

// Dereferences what it finds, so the button must carry a `ButtonPaint`.
ButtonPaint& PaintOf(const TButton& button) {
    return *Handle(button.Object().Get<ButtonPaint>());
}

/// The slab moves inside the button, so that the place of a tap holds still and screens may animate the whole. A
/// dialog hides its buttons as it closes, but the one just tapped should leave with the dialog, not before it: there,
/// hiding leaves the button as it is.
Animator& AnimateButton(SceneObject& root, const Slab& slab, float lip) {
    Animator& animator = root.Add<Animator>();
    animator.realTime = true;
    SceneObject& body = slab.root;
    // Each of these clips also sets the rotation to 0, and "shake" sets the scale to 1. A state
    // that cuts another short therefore leaves no tilt or odd size behind.
    const auto still = [&body](Curve scale) { return Clip().Scale(body, std::move(scale)).Rotation(body, 0); };
    // Looked up once, so the button has to be built below its panel already.
    const bool leavesWithDialog = root.GetAbove<Template_Animation_UIPanel>() != nullptr;
    animator.Layer(0)
        .State("Idle", still(1))
        .State("pulse", still({{0, 1}, {0.15f, 0.96f}, {0.4f, 1}}))
        .State("shake", Clip().Scale(body, 1).Rotation(body, {{0, 0}, {0.1f, 4}, {0.3f, -4}, {0.45f, 2}, {0.6f, 0}}))
        .State("Show", still({{0, 0}, {0.3f, 1, Ease::OutBack}}))
        .State("Hide", leavesWithDialog ? still(1) : still({{0, 1}, {0.15f, 0, Ease::In}}));

    // The press has a layer of its own and moves only the face, while the first layer moves the
    // whole slab, so both can play together. With a lip of 10 the face sinks by 8 and 2 stay
    // visible.
    AnimatorLayer& press = animator.Layer(1);
    press.State("Raised", Clip().MoveY(slab.face.Object(), 0))
        .State("Pressed", Clip().MoveY(slab.face.Object(), -lip * 0.8f));
    press.Go("Raised", "Pressed").If("pressed");
    press.Go("Pressed", "Raised").If("pressed", false);
    return animator;
}

void AddIcon(const TButton& button, Place place, Sprite icon) {
    ButtonPaint& paint = PaintOf(button);
    // Sprites under "Kit/" are glyphs, drawn in the tone's text colour and repainted with the
    // button. Others are tinted white, which keeps their own colours.
    const bool isGlyph = icon.Name().starts_with("Kit/");
    Image& image = Picture(FaceOf(button), "Icon", place, std::move(icon), isGlyph ? paint.tone.text : theme::White);
    if (isGlyph) paint.lettering.push_back(&image);
}

AnimTButton& WithIcon(AnimTButton& button, float side, Sprite icon) {
    AddIcon(button, At({}, Square(side * (icon.Name().starts_with("Kit/") ? 0.56f : 0.66f))), std::move(icon));
    return button;
}

}  // namespace

AnimTButton& SlabButton(SceneObject& parent, std::string name, Place place, theme::Tone tone, float radius) {
    SceneObject& root = Group(parent, std::move(name), place);
    const Vec2 size = root.rect.Size();
    using theme::SmallestTapTarget;
    // What the button lacks in each direction: with a smallest target of 100, a button of 60 by
    // 140 gets a tap area 40 wider and no higher.
    const Vec2 lacking{std::max(SmallestTapTarget - size.x, 0.0f), std::max(SmallestTapTarget - size.y, 0.0f)};
    Group(root, "TapArea", {anchor::BottomLeft, anchor::TopRight, {}, lacking}).Add<Graphic>().catchesTaps = true;

    const float lip = std::min(theme::Lip, size.y * 0.085f);
    // A radius of 0 or less asks for the usual corner, 0.27 of the height.
    const Slab slab = AddSlab(root, "Slab", Fill(), tone, radius > 0 ? radius : size.y * 0.27f, lip);
    Animator& animator = AnimateButton(root, slab, lip);
    AnimTButton& button = root.Add<AnimTButton>();
    button.myAnimator = animator;
    button.Animate_Disabled = button.sound_disabled = true;
    root.Add<ButtonPaint>(button, slab, tone);
    return button;
}

SceneObject& FaceOf(const TButton& button) {
    return PaintOf(button).slab.face.Object();
}

void SetTone(const TButton& button, theme::Tone tone) {
    // The colours follow on the paint's next frame, and a button that is off keeps its off tone
    // until it is on again.
    PaintOf(button).tone = tone;
}

void MakeTab(TButton& button) {
    // A tab that is not interactable shows violet instead of grey.
    PaintOf(button).offTone = theme::Violet;
    button.Animate_Disabled = button.sound_disabled = false;
}

const Slab& PaintByHand(const TButton& button) {
    ButtonPaint& paint = PaintOf(button);
    // Stops the repainting, so colours the caller sets on the slab hold. `SetTone` has no visible
    // effect from then on.
    paint.SetEnabled(false);
    return paint.slab;
}

AnimTButton& TextButton(SceneObject& parent, std::string name, Place place, theme::Tone tone, std::string text,
                        Sprite icon) {
    AnimTButton& button = SlabButton(parent, std::move(name), place, tone);
    const float height = button.GetRect().Size().y;
    // At a height of 100 the icon is centred at 54 and 56 wide, so it ends at 82 and the caption
    // starts at 90. Without an icon both sides get 28.
    const Insets margins{.left = icon ? height * 0.9f : 28, .top = 6, .right = icon ? height * 0.3f : 28, .bottom = 6};
    // Noted now, because the icon is moved away before the reading order needs the answer.
    const bool hasIcon = static_cast<bool>(icon);
    if (hasIcon) AddIcon(button, At(anchor::Left, {height * 0.54f, 0}, Square(height * 0.56f)), std::move(icon));
    const Lettering lettering{.size = std::max(height * 0.42f, theme::SmallestText), .color = tone.text};
    LocalizationText& caption = Caption(FaceOf(button), "Caption", Fill(margins), std::move(text), lettering);
    PaintOf(button).lettering.push_back(&caption);
    // The icon comes first.
    if (hasIcon) InReadingOrder(FaceOf(button), {FaceOf(button).FindChild("Icon"), caption.Object()});
    return button;
}

LocalizationText& CaptionOf(const TButton& button) {
    // Expects a caption below the face, so it is not for buttons that hold only an icon.
    return *Handle(FaceOf(button).GetBelow<LocalizationText>(true));
}

AnimTButton& IconButton(SceneObject& parent, std::string name, Place place, Sprite icon, theme::Tone tone) {
    // The icon is sized by the button's width alone, whatever its height.
    return WithIcon(SlabButton(parent, std::move(name), place, tone), place.size.x, std::move(icon));
}

AnimTButton& RoundButton(SceneObject& parent, std::string name, Place place, Sprite icon, theme::Tone tone) {
    // `SlabButton` takes the lip as 0.085 of the full height, which equals 0.093 of the side: a
    // side of 50 gives a height of 54.65, and 0.085 of that is again 4.65.
    const float side = place.size.x;
    // The lip comes on top of the size, so that the face is a circle.
    place.size.y = side + std::min(theme::Lip, side * 0.093f);
    return WithIcon(SlabButton(parent, std::move(name), place, tone, side / 2), side, std::move(icon));
}

AnimTButton& CloseButton(SceneObject& parent, Vec2 anchor, Vec2 offset, std::string name) {
    return RoundButton(parent, std::move(name), At(anchor, offset, Square(120)), "Kit/close", theme::Coral);
}

}  // namespace zorvan::kit
