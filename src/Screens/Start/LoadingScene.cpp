/*
 * Builds the cover that hides a change of scene. The SceneThings object, which is handed to the
 * manager, decides what is seen: CoverFade reads each frame whether it is active and fades the
 * cover in or out to match. It also catches taps, so one switch governs both the blocking and the
 * picture. The cards ripple in a looping clip of their own, apart from the bar.
 */
#include "Screens/Start/LoadingScene.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Canvas.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/GameFlow/LoadingScreenManager.h"

namespace zorvan {
namespace {

constexpr Vec2 LoadingCardSize{220, 234};
constexpr float LoadingDelay = 0.4f;

/// Shows its object while another is active, fading in and out. The scene can be played as soon as the fade-out begins.
class CoverFade : public Component {
public:
    CoverFade(SceneObject& leader, CanvasGroup& cover) : leader_(leader), cover_(cover) {}

    void OnFrame() override {
        constexpr float SecondsIn = 0.14f, SecondsOut = 0.22f;
        const bool covering = leader_->IsActive();
        // A full fade takes 0.14 seconds in and 0.22 out. Turning back midway goes on from the
        // alpha reached, without a jump.
        cover_->SetAlpha(cover_->Alpha() + Time::RealDelta() / (covering ? SecondsIn : -SecondsOut));
        // While fading out, the cover has to stay active until its alpha is 0, or it would vanish
        // at once.
        cover_->Object().SetActive(covering || cover_->Alpha() > 0);
    }

private:
    Handle<SceneObject> leader_;
    Handle<CanvasGroup> cover_;
};

/// A card that hops and shows its picture at `turnAt`, and turns back when the wait is long.
void AddRipplingCard(SceneObject& row, Clip& ripple, float side, theme::Tone tone, Sprite picture, float turnAt) {
    SceneObject& card = kit::Group(row, "Card", At({side * 250, side == 0 ? 20.0f : 0}, LoadingCardSize));
    card.rect.SetRotation(side * -8);
    SceneObject& back = kit::CardBack(card, "Back", At({}, LoadingCardSize), tone, "Backs/ANIMALS");
    SceneObject& face = kit::CardFace(card, "Face", At({}, LoadingCardSize), picture);
    face.SetActive(false);

    // The turns are half of the 1.6-second loop apart, so picture and back show equally long. The
    // second hop ends 0.18 after backAt, so turnAt must lie between 0.09 and 0.62 for all keys to
    // fit the loop: the last card, at 0.34, is done by 1.32.
    const float backAt = turnAt + 0.8f, half = 0.09f;
    Curve width, height;
    for (const float at : {turnAt, backAt}) {
        width.keys.insert(width.keys.end(), {{at - half, 1}, {at, 0, Ease::In}, {at + half, 1, Ease::Out}});
        height.keys.insert(height.keys.end(), {{at - half, 0}, {at, 56, Ease::Out}, {at + 2 * half, 0}});
    }
    // The sides change places at the instant the card's width is 0, so the swap itself is not
    // seen.
    ripple.ScaleX(card, width)
        .MoveY(card, height)
        .Active(back, {{0, 1}, {turnAt, 0, Ease::Step}, {backAt, 1, Ease::Step}})
        .Active(face, {{0, 0}, {turnAt, 1, Ease::Step}, {backAt, 0, Ease::Step}});
}

void AddRipple(SceneObject& stage) {
    kit::Picture(stage, "Glow", At({0, 110}, Square(1000)), "Kit/glow", theme::White.WithAlpha(0.22f));
    SceneObject& row = kit::Group(stage, "Cards", At({0, 110}, {}));
    Clip ripple(1.6f);
    AddRipplingCard(row, ripple, -1, theme::Coral, "Large/fox", 0.16f);
    AddRipplingCard(row, ripple, 0, theme::Amber, "Icons/star", 0.25f);
    AddRipplingCard(row, ripple, 1, theme::Green, "Large/fox", 0.34f);
    Animator& animator = row.Add<Animator>();
    animator.realTime = true;
    animator.Layer().State("Ripple", std::move(ripple.Loop()));
}

SceneObject& AddLoadingBar(SceneObject& stage) {
    constexpr float Height = 32, Rim = 8;
    const Vec2 trackSize = Vec2{LoadingScreenManager::LOADING_WIDTH, Height} + Square(2 * Rim);
    Image& track = kit::Rounded(stage, "Track", At({0, -150}, trackSize), theme::Ink.WithAlpha(0.4f), trackSize.y / 2);
    Image& bar = kit::Rounded(track.Object(), "loadingBar", At(anchor::Left, {}, {0, Height}), theme::Gold, Height / 2);
    // With the pivot at its left end, the bar, 0 wide at first, keeps that end in place inside the
    // rim as it widens.
    bar.GetRect().SetPivot(anchor::Left).SetPosition({Rim, 0});
    return bar.Object();
}

}  // namespace

void BuildLoadingScene(SceneObject& scene) {
    SceneObject& canvas = kit::ScreenCanvas(scene, "LoadingScreen", theme::order::LoadingCover);
    SceneObject& cover = kit::Group(canvas, "Cover");
    kit::Background(cover);
    SceneObject& stage = kit::Stage(cover);
    AddRipple(stage);
    cover.SetActive(false);

    SceneObject& shield = kit::Group(canvas, "SceneThings");
    shield.Add<Graphic>().catchesTaps = true;
    // The fader sits on the canvas, not on the cover, which it switches off itself.
    canvas.Add<CoverFade>(shield, cover.Add<CanvasGroup>(0));

    auto& manager = canvas.Add<LoadingScreenManager>();
    manager.SceneThings = shield;
    manager.delay = LoadingDelay;
    manager.loadingBar = AddLoadingBar(stage);
    // Both end at LoadingDelay: the curve climbs from 0.08 to 1 in the 0.4 seconds of the delay.
    manager.loadingAnimation = {{0, 0.08f}, {LoadingDelay, 1}};
}

}  // namespace zorvan
