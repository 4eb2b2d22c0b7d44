#include "Screens/Effects/FlyingCoins.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Motion/Body.h"
#include "Engine/Motion/Particles.h"
#include "Screens/Kit/Stage.h"
#include "ZorvanPlugins/Particles/MoneyParticle.h"
#include "ZorvanPlugins/Particles/ParticleManager.h"

namespace zorvan {
namespace {

/// Each coin turns at its own pace and angle, so that a burst glitters instead of blinking as one.
void Tumble(SceneObject& picture) {
    picture.rect.SetRotation(Random::Range(-35.0f, 35.0f));
    auto& animator = picture.Add<Animator>();
    animator.speed = Random::Range(1.3f, 2.4f);
    const Curve width{{0, 1}, {0.5f, 0.35f, Ease::In}, {1, 1, Ease::Out}};
    animator.Layer().State("Tumble", Clip().ScaleX(picture, width).Loop());
}

void BuildCoin(SceneObject& root) {
    auto& coin = root.Add<MoneyParticle>();
    // As light as a physics step is short, so that the force of the throw reads as a speed.
    root.Add<Body>().mass = 0.02f;
    coin.myParticles = kit::Group(root, "myParticles", At({}, Square(44)))
                           .Add<Particles>(ParticleStyle{.sprite = "Kit/spark",
                                                         .colors = {theme::Gold, theme::Highlight, theme::White},
                                                         .lifetime = 0.35f,
                                                         .size = {22, 48},
                                                         .speed = {40, 220},
                                                         .drag = 3,
                                                         .rate = 36});
    coin.myImage = kit::Picture(root, "myImage", At({}, Square(104)), "Icons/coin");
    Tumble(coin.myImage->Object());
}

}  // namespace

void BuildFlyingCoins(SceneObject& root) {
    auto& manager = root.Add<ParticleManager>();
    manager.coinsParent = kit::ScreenCanvas(root, "coinsParent", theme::order::Coins);
    manager.originalCoin = Template("Coin", BuildCoin);
    manager.force = 5.5f;
    // The counter starts after these three together and counts for `forceWait`: just while the coins come in.
    manager.forceTime = 0.16f;
    manager.forceWait = 0.36f;
    manager.moveTime = 0.5f;
    manager.moveCurve = {{0, 0}, {1, 1, Ease::In}};
}

}  // namespace zorvan
