#include "Screens/Kit/Motion.h"

#include "Engine/Animation/Animator.h"
#include "Screens/Kit/Shapes.h"

namespace zorvan::kit {
namespace {

/// The endless swaying and swelling pose this often. They are slow, and on a screen at rest each of their poses costs a
/// picture.
constexpr float AmbientPosesPerSecond = 10;

void PlayWhileActive(SceneObject& object, Clip clip, float posesPerSecond = 0) {
    Animator& animator = object.Add<Animator>();
    animator.realTime = true;
    animator.posesPerSecond = posesPerSecond;
    animator.Layer().State("Motion", std::move(clip));
}

}  // namespace

void PopIn(SceneObject& object, float delay) {
    PlayWhileActive(object, Clip().Scale(object, {{delay, 0}, {delay + 0.35f, object.rect.Scale().x, Ease::OutBack}}));
}

void Bob(SceneObject& object, float height, float period) {
    PlayWhileActive(object, Clip().MoveY(object, {{0, -height}, {period / 2, height}, {period, -height}}).Loop(),
                    AmbientPosesPerSecond);
}

void Breathe(SceneObject& object, float amount, float period) {
    PlayWhileActive(object, Clip().Scale(object, {{0, 1}, {period / 2, 1 + amount}, {period, 1}}).Loop(),
                    AmbientPosesPerSecond);
}

void Spin(SceneObject& object, float period) {
    // Turning a degree and a half at each pose, a slow wheel poses rarely and a spinner in every frame.
    constexpr float DegreesAPose = 1.5f;
    PlayWhileActive(object, Clip().Rotation(object, {{0, 0}, {period, -360, Ease::Linear}}).Loop(),
                    360 / period / DegreesAPose);
}

Particles& Confetti(SceneObject& parent, Place place) {
    using namespace theme;
    return Group(parent, "Confetti", place)
        .Add<Particles>(ParticleStyle{.sprite = "Kit/confetti",
                                      .colors = {Gold, Coral.face, Green.face, Blue.face, Violet.face, White},
                                      .lifetime = 2.2f,
                                      .size = {30, 56},
                                      .speed = {700, 2100},
                                      .direction = {30, 150},
                                      .spin = {-540, 540},
                                      .gravity = {0, -1500},
                                      .drag = 1.8f,
                                      .burst = 70,
                                      .playOnEnable = true});
}

}  // namespace zorvan::kit
