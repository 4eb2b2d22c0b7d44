/*
 * Builds the opening scene and the one-second clip played in it. The helpers create the cards and
 * add each card's moves to the same clip, which is complete before it goes into the animator. The
 * animator waits until "start" is set, plays the clip, and at its end FinishAnimation is called on
 * the canvas.
 */
#include "Screens/Start/Splash.h"

#include "Engine/Animation/Animator.h"
#include "Screens/Developer/DeveloperTools.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/Photos/DownloadImageManager.h"
#include "ZorvanPlugins/Voltrim/ZorvanController.h"
#include "ZorvanPlugins/Widgets/Canvas_Template.h"

namespace zorvan {
namespace {

constexpr Vec2 SplashCardSize{290, 304};

SceneObject& AddSplashBack(SceneObject& parent) {
    return kit::CardBack(parent, "Back", At({}, SplashCardSize), theme::Coral, "Backs/ANIMALS");
}

/// A card that lies in the middle until `clip` fans it out to `side` and turns it over at `turnAt`.
void AddSplashFox(SceneObject& hand, Clip& clip, float side, float turnAt) {
    SceneObject& card = kit::Group(hand, "Card", At({}, SplashCardSize));
    SceneObject& back = AddSplashBack(card);
    SceneObject& face = kit::CardFace(card, "Face", At({}, SplashCardSize), "Large/fox");
    face.SetActive(false);
    // At side -1 the card moves 312 to the left and tilts by 9 degrees, at side 1 the reverse.
    // Back and face are swapped while its width is 0.
    clip.MoveX(card, {{0, 0}, {0.35f, side * 312, Ease::OutBack}})
        .MoveY(card, {{0, 0}, {0.35f, -30}})
        .Rotation(card, {{0, 0}, {0.35f, side * -9}})
        .ScaleX(card, {{turnAt - 0.1f, 1}, {turnAt, 0, Ease::In}, {turnAt + 0.1f, 1, Ease::Out}})
        .Active(back, {{0, 1}, {turnAt, 0, Ease::Step}})
        .Active(face, {{0, 0}, {turnAt, 1, Ease::Step}});
}

void AddSplashHand(SceneObject& stage, Clip& clip) {
    SceneObject& hand = kit::Group(stage, "Hand", At({0, -170}, SplashCardSize));
    AddSplashFox(hand, clip, -1, 0.4f);
    AddSplashFox(hand, clip, 1, 0.58f);
    // Added after the foxes, so it lies over them while all three cards share the middle. It stays
    // face down.
    AddSplashBack(hand);
    Particles& confetti = kit::Confetti(hand, At({}, {600, 60}));
    // The clip starts the burst at 0.66, after the second fox has turned at 0.58; playing on
    // enable would give it away at once.
    confetti.style.playOnEnable = false;
    clip.At(0.66f, {&confetti, &Particles::Play}).Scale(hand, {{0.62f, 1}, {0.74f, 1.08f}, {0.95f, 1}});
}

}  // namespace

void BuildSplash(SceneObject& scene) {
    StartDeveloperTools();
    SceneObject& loader = scene.AddChild("ZorvanController");
    loader.Add<ZorvanController>();
    loader.Add<DownloadImageManager>();

    SceneObject& canvas = kit::ScreenCanvas(scene);
    kit::Background(canvas);
    SceneObject& stage = kit::Stage(canvas);
    kit::Logo(stage, anchor::Center, {0, 290}).rect.SetScale(1.2f);

    Clip opening(1);
    AddSplashHand(stage, opening);
    opening.AtEnd({&canvas.Add<Canvas_Template>(), &Canvas_Template::FinishAnimation});

    AnimatorLayer& layer = canvas.Add<Animator>().Layer();
    layer.State("Waiting").State("Opening", std::move(opening));
    layer.Go("Waiting", "Opening").If("start");
}

}  // namespace zorvan
