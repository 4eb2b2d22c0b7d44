#include "Engine/Animation/Animator.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "ZorvanPlugins/Widgets/IconAnimation.h"

namespace zorvan::menu {
namespace {

constexpr Vec2 DemoCardSize{256, 268};
/// A card is edge-on halfway through its turn.
constexpr float HalfTurn = 0.1f;

/// The clips of one card of the demo.
struct DemoCard {
    SceneObject &body, &back, &face;
    float tilt;

    Clip FaceDown() const { return Clip().Scale(body, 1).Rotation(body, tilt).Active(back, 1).Active(face, 0); }

    Clip Turn(bool up, float start = 0) const {
        const float edgeOn = start + HalfTurn, showsFace = up;
        return Clip()
            .ScaleX(body, {{start, 1}, {edgeOn, 0, Ease::In}, {edgeOn + HalfTurn, 1, Ease::Out}})
            .Active(back, {{0, showsFace}, {edgeOn, 1 - showsFace, Ease::Step}})
            .Active(face, {{0, 1 - showsFace}, {edgeOn, showsFace, Ease::Step}});
    }

    Clip Miss() const {
        return Turn(false, 0.5f)
            .Rotation(body, {{0, tilt}, {0.07f, tilt + 7}, {0.19f, tilt - 7}, {0.31f, tilt + 4}, {0.42f, tilt}});
    }

    /// It swells and vanishes where it meets its twin, and is dealt again once it has been put back in its place.
    Clip Match() const {
        constexpr float Gone = 1.05f, Dealt = 1.35f;
        return Clip()
            .Scale(body, {{0.15f, 1},
                          {0.4f, 1.22f, Ease::OutBack},
                          {0.85f, 1.22f},
                          {Gone, 0, Ease::In},
                          {Dealt, 0},
                          {Dealt + 0.35f, 1, Ease::OutBack}})
            .Rotation(body, {{0, tilt}, {0.2f, tilt / 2}, {Gone, tilt / 2}, {Dealt, tilt}})
            .Active(back, {{0, 0}, {Gone, 1, Ease::Step}})
            .Active(face, {{0, 1}, {Gone, 0, Ease::Step}});
    }
};

Particles& AddStarBurst(SceneObject& hand) {
    return kit::Group(hand, "Stars", At({}, Square(120)))
        .Add<Particles>(ParticleStyle{.sprite = "Kit/star",
                                      .colors = {theme::Gold, theme::White},
                                      .lifetime = 0.9f,
                                      .size = {34, 68},
                                      .speed = {900, 1700},
                                      .direction = {0, 360},
                                      .spin = {-300, 300},
                                      .drag = 4,
                                      .burst = 22});
}

void AddDemoCard(IconAnimation& demo, int index, const Action& onMatch = {}) {
    const float side = index - 1.0f;
    SceneObject& root = kit::Group(demo.Object(), "Card", At({side * 282, side == 0 ? 14 : -14.0f}, DemoCardSize));
    SceneObject& body = kit::Group(root, "Body");
    const DemoCard card{body, kit::CardBack(body, "Back", At({}, DemoCardSize), theme::Coral, "Backs/ANIMALS"),
                        kit::CardFace(body, "Face", At({}, DemoCardSize), "Large/fox"), side * -9};
    demo.icons.at(index) = card.face.GetAllBelow<Image>().back();
    demo.cards.at(index) = root.Add<Animator>();

    AnimatorLayer& layer = demo.cards[index]->Layer();
    layer.State("Hidden", card.FaceDown()).State("Showed", card.Turn(true));
    layer.State("Wrong", card.Miss()).State("Correct", card.Match().At(0.2f, onMatch));
    layer.Go("Hidden", "Showed").If("Showed");
    layer.Go("Wrong", "Hidden").AfterClip();
}

}  // namespace

void AddDemo(SceneObject& stage) {
    SceneObject& hand = kit::Group(stage, "Demo", At({0, 240}, {}));
    hand.rect.SetScale(0.92f);
    // They stand still: turning, they would have the screen repainted behind the cards and buttons several times a
    // second, for as long as the player rests on the menu.
    kit::Rays(hand, At({}, Square(1300)), theme::White.WithAlpha(0.1f));
    kit::Picture(hand, "Glow", At({}, Square(900)), "Kit/glow", theme::White.WithAlpha(0.2f));
    Particles& stars = AddStarBurst(hand);

    // The odd card lies lowest, since the pair meets above it.
    IconAnimation& demo = hand.Add<IconAnimation>();
    AddDemoCard(demo, 1);
    AddDemoCard(demo, 2);
    AddDemoCard(demo, 0, {&stars, &Particles::Play});
    kit::PopIn(hand, 0.06f);
}

}  // namespace zorvan::menu
