#include "Screens/Kit/Motion.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Screens/Kit/Shapes.h"

namespace zorvan::kit {
namespace {

/// The endless swaying and swelling pose at most this often, since on a screen at rest each of their poses costs a
/// picture. The slower pose less often, each time going about as far.
constexpr float MostAmbientPosesPerSecond = 10, LeastAmbientPosesPerSecond = 2.5f;
constexpr float MostUnitsAPose = 2;

/// Of the rates that pose in the frames of the fastest, the lowest at which a motion of this average speed moves no
/// more than `MostUnitsAPose` from one pose to the next.
float AmbientPosesPerSecond(float unitsPerSecond) {
    float rate = MostAmbientPosesPerSecond;
    while (rate / 2 >= LeastAmbientPosesPerSecond && unitsPerSecond / (rate / 2) <= MostUnitsAPose) rate /= 2;
    return rate;
}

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
                    AmbientPosesPerSecond(4 * std::abs(height) / period));
}

void Breathe(SceneObject& object, float amount, float period) {
    // Its edges go furthest.
    const Vec2 size = object.rect.Size();
    PlayWhileActive(object, Clip().Scale(object, {{0, 1}, {period / 2, 1 + amount}, {period, 1}}).Loop(),
                    AmbientPosesPerSecond(std::abs(amount) * std::max(size.x, size.y) / period));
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
