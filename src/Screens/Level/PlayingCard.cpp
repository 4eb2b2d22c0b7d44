/*
 * Builds one card as a tree of objects under a cell, and the clips that move it. The cell carries
 * the Animator and the Card; beneath it, Dealt holds the ring and Body, and Body holds Turning
 * with the two sides. The four animator layers each move objects of their own, so a flip, a shake
 * and a deal can run at once without overwriting one another. Within the flipping layer "Showed"
 * leads from state to state; the other layers have no transitions, so their states have to be
 * played by name.
 */
#include "Screens/Level/PlayingCard.h"

#include "Engine/Animation/Animator.h"
#include "Game/Cards/Card.h"
#include "Screens/Kit/Kit.h"

namespace zorvan {
namespace {

constexpr float CardGap = 7, CardCorner = 38, CardLip = 11;
// ShakeSeconds times both the shake of the body and the wait of the sides' "Wrong" state, so the
// card does not turn down before it has stopped shaking.
constexpr float FlipSeconds = 0.2f, ShakeSeconds = 0.3f;

struct CardSides {
    SceneObject &turning, &back, &front;
    /// Lights the face in green for a pair and in red for a miss.
    Image &rightRim, &wrongRim;
};

CardSides AddCardSides(SceneObject& body, Card& card) {
    // The inset of 7 on each side leaves 236 of the cell's 250 units, so cards in adjoining cells
    // stand 14 apart before the board scales them.
    SceneObject& turning = kit::Group(body, "Turning", Fill(CardGap));
    const kit::Slab back = kit::AddSlab(turning, "Back", Fill(), theme::Violet, CardCorner, CardLip);
    kit::Frame(back.face.Object(), "Border", Fill(16), theme::White.WithAlpha(0.3f), CardCorner - 12);
    card.card = back.face;
    card.borderCard = back.lip;
    card.hideIcon = kit::Picture(back.face.Object(), "hideIcon", Fill(58), {});

    const kit::Slab front = kit::AddSlab(turning, "Front", Fill(), theme::Snow, CardCorner, CardLip);
    SceneObject& face = front.face.Object();
    // The card starts face down, as in the "Back" state. Both icons are made without a picture,
    // which has to be set through the Card.
    front.root.SetActive(false);
    card.showEffectCard = kit::Picture(face, "showEffectCard", Fill(6), "Kit/glow", theme::White.WithAlpha(0.2f));
    card.showIcon = kit::Picture(face, "showIcon", Fill(24), {});
    // The rims are made after the icon, so they lie over it, and they start with no alpha, which
    // leaves them unseen until the body's layer raises it.
    return {turning, back.root, front.root,
            kit::Frame(face, "RightRim", Fill(), theme::Green.face.WithAlpha(0), CardCorner),
            kit::Frame(face, "WrongRim", Fill(), theme::Coral.face.WithAlpha(0), CardCorner)};
}

Clip Lying(const CardSides& sides, bool faceUp) {
    // Scale and height are keyed although they do not change, as a flip that is cut short would
    // otherwise leave the card narrow or lifted.
    return Clip()
        .Scale(sides.turning, 1)
        .MoveY(sides.turning, 0)
        .Active(sides.front, faceUp)
        .Active(sides.back, !faceUp);
}

/// The card lifts off the table, narrows to its edge and widens again on its other side.
Clip Flipping(const CardSides& sides, bool toFace) {
    constexpr float Edge = FlipSeconds / 2, Landed = FlipSeconds + 0.08f;
    // The steps swap the sides at 0.1 seconds, just when the width is down to 0.02, so the change
    // itself cannot be seen. The width then overshoots to 1.05 at 0.2 and settles at 0.28.
    const Curve before{{0, 1}, {Edge, 0, Ease::Step}}, after{{0, 0}, {Edge, 1, Ease::Step}};
    return Clip()
        .ScaleX(sides.turning, {{0, 1}, {Edge, 0.02f, Ease::In}, {FlipSeconds, 1.05f, Ease::Out}, {Landed, 1}})
        .ScaleY(sides.turning, {{0, 1}, {Edge, 1.12f, Ease::Out}, {Landed, 1}})
        .MoveY(sides.turning, {{0, 0}, {Edge, 14, Ease::Out}, {Landed, 0}})
        .Active(sides.front, toFace ? after : before)
        .Active(sides.back, toFace ? before : after);
}

void AnimateCardSides(AnimatorLayer& layer, const CardSides& sides) {
    layer.State("Back", Lying(sides, false))
        .State("Face", Lying(sides, true))
        .State("TurnUp", Flipping(sides, true))
        .State("TurnDown", Flipping(sides, false))
        // A miss keeps its face while it shakes, though it can be tapped again already.
        .State("Wrong", Lying(sides, true).At(ShakeSeconds, {}));
    // A flip can be turned back midway. Nothing leads from "TurnUp" to "Face" or from "TurnDown"
    // to "Back": a turned card rests at the end of its flip, so each list needs both names.
    for (const char* down : {"Back", "TurnDown"}) layer.Go(down, "TurnUp").If("Showed");
    for (const char* up : {"Face", "TurnUp"}) layer.Go(up, "TurnDown").If("Showed", false);
    // "Showed" has to be off when "Wrong" begins, or the card goes straight to "Face". If it comes
    // on during the shake, the card stays up; if not, it turns down after 0.3 seconds.
    layer.Go("Wrong", "Face").If("Showed");
    layer.Go("Wrong", "TurnDown").AfterClip();
}

/// Each state keys all that the others move, as any may interrupt any other.
void AnimateCardBody(AnimatorLayer& layer, SceneObject& body, const CardSides& sides) {
    // The defaults are the pose at rest, so a clip that names one curve still keys the other three
    // and undoes what an interrupted state had left.
    struct Pose {
        Curve scale = 1, turn = 0, right = 0, wrong = 0;
    };
    const auto clip = [&](Pose pose) {
        return Clip()
            .Scale(body, std::move(pose.scale))
            .Rotation(body, std::move(pose.turn))
            .Alpha(sides.rightRim, std::move(pose.right))
            .Alpha(sides.wrongRim, std::move(pose.wrong));
    };
    // "Up" starts at 0.92, where "Down" ends. "Wrong" holds its red rim for the whole shake and
    // fades it over another 0.1 seconds. "Correct" swells to 1.3 by 0.27 and shrinks to nothing by
    // 0.52, and the body stays at that size until another state is played.
    layer.State("Rest", clip({}))
        .State("Down", clip({.scale = {{0, 0.97f}, {0.06f, 0.92f, Ease::Out}}}))
        .State("Up", clip({.scale = {{0, 0.92f}, {0.12f, 1, Ease::Out}}}))
        .State("Wrong", clip({.turn = {{0, 0}, {0.04f, 7}, {0.11f, -7}, {0.18f, 5}, {0.24f, -3}, {ShakeSeconds, 0}},
                              .wrong = {{0, 0}, {0.05f, 1}, {ShakeSeconds, 1}, {ShakeSeconds + 0.1f, 0}}}))
        .State("Correct", clip({.scale = {{0, 1}, {0.2f, 1.12f}, {0.27f, 1.3f, Ease::Out}, {0.52f, 0, Ease::In}},
                                .turn = {{0.27f, 0}, {0.52f, -25, Ease::In}},
                                .right = {{0, 0}, {0.08f, 1}}}));
}

/// A ring in the card's colour spreads from where the pair has met.
void AnimateCardRing(AnimatorLayer& layer, Image& ring) {
    // The ring appears at 0.2 seconds, while the body is still swelling, and spreads until 0.65.
    // It lies outside Body, so it does not shrink away with it.
    layer.State("Rest", Clip().Alpha(ring, 0))
        .State("Correct", Clip()
                              .Scale(ring.Object(), {{0.2f, 0.9f}, {0.65f, 2.3f, Ease::Out}})
                              .Alpha(ring, {{0, 0}, {0.2f, 0.5f, Ease::Step}, {0.65f, 0, Ease::Out}}));
}

void AnimateCardDeal(AnimatorLayer& layer, SceneObject& dealt) {
    // This switches off Dealt and not the cell, as the Animator sits on the cell and has to keep
    // running to play "Deal".
    layer.State("Undealt", Clip().Active(dealt, 0))
        .State("Deal", Clip()
                           .Active(dealt, 1)
                           .Scale(dealt, {{0, 0.2f}, {0.32f, 1, Ease::OutBack}})
                           .Rotation(dealt, {{0, 14}, {0.32f, 0, Ease::Out}})
                           .MoveY(dealt, {{0, -90}, {0.32f, 0, Ease::Out}}));
}

}  // namespace

Card& AddPlayingCard(SceneObject& board) {
    // The cell itself takes the taps and never moves under the finger.
    SceneObject& cell = kit::Group(board, "Card", At({}, PlayingCardCell));
    cell.Add<Graphic>().catchesTaps = true;
    Animator& animator = cell.Add<Animator>();
    Card& card = cell.Add<Card>();

    // Dealt, Body and Turning are nested so that the scales of the deal, the press and the flip
    // multiply instead of replacing one another.
    SceneObject& dealt = kit::Group(cell, "Dealt");
    card.effectCard = kit::Picture(dealt, "effectCard", Fill(), "Kit/ring", Color::Clear());
    SceneObject& body = kit::Group(dealt, "Body");
    const CardSides sides = AddCardSides(body, card);
    AnimateCardSides(animator.Layer(0), sides);
    AnimateCardBody(animator.Layer(1), body, sides);
    AnimateCardRing(animator.Layer(2), *card.effectCard);
    AnimateCardDeal(animator.Layer(3), dealt);
    return card;
}

}  // namespace zorvan
