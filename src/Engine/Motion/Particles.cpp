/*
 * Throws, moves and draws particles that are stored in the space of the outermost canvas, so they
 * stay put when the object moves. Each frame `OnFrame` starts a due play, moves and ages the
 * particles, removes the expired ones and throws those that the rate has earned. `BuildMesh`
 * brings them back into the object's own space, one quad for each.
 */
#include "Engine/Motion/Particles.h"

#include "Engine/Core/Random.h"
#include "Engine/UI/Canvas.h"

namespace zorvan {
namespace {

constexpr std::size_t MostParticles = 1000;

float DrawFrom(Spread spread) {
    return Random::Range(spread.min, spread.max);
}

}  // namespace

void Particles::Play() {
    // A call by hand also settles the play that is due, so `OnFrame` does not throw the burst
    // twice.
    playDue_ = false;
    emitting_ = style.rate > 0;
    Throw(style.burst);
}

void Particles::Stop() {
    emitting_ = playDue_ = false;
}

bool Particles::IsPlaying() const {
    return playDue_ || emitting_ || !particles_.empty();
}

void Particles::OnEnable() {
    Graphic::OnEnable();
    // Not at once: whoever activates the object may place it next.
    playDue_ = style.playOnEnable;
}

void Particles::OnFrame() {
    if (playDue_) Play();
    const float seconds = Time::Delta();
    if (!IsPlaying() || seconds <= 0) return;
    // Exponential decay makes the loss independent of the frame rate: two frames of half the
    // length keep as much speed as one whole frame.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * speedKept + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Expired particles go before new ones are thrown, which frees their places under the limit.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= style.lifetime; });
    // At a rate of 40 and frames of 0.04 seconds, the first frame earns 1.6, throws 1 and keeps
    // 0.6; the second reaches 2.2 and throws 2.
    if (emitting_) owed_ += style.rate * seconds;
    // Called even for a count of 0, because `Throw` also invalidates the mesh after the movement
    // above.
    Throw(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
}

void Particles::OnDisable() {
    Stop();
    particles_.clear();
    Invalidate();
    Graphic::OnDisable();
}

void Particles::Throw(int count) {
    const Affine toCanvas = ToCanvas();
    const Box box = GetRect().LocalBox();
    // Particles beyond the limit are dropped, not thrown later.
    for (int i = 0; i < count && particles_.size() < MostParticles; ++i) {
        Particle& particle = particles_.emplace_back();
        particle.position = toCanvas(box.At({DrawFrom({0, 1}), DrawFrom({0, 1})}));
        particle.velocity = Vec2{DrawFrom(style.speed), 0}.Rotated(DrawFrom(style.direction));
        if (const int colors = std::ssize(style.colors)) particle.color = style.colors[Random::Range(0, colors)];
        particle.size = DrawFrom(style.size);
        particle.spin = DrawFrom(style.spin);
        particle.angle = particle.spin == 0 ? 0 : DrawFrom({0, 360});
    }
    Invalidate();
}

Affine Particles::ToCanvas() const {
    auto* canvas = Object().GetAbove<Canvas>();
    // Without a canvas above, the particles live in world space.
    return (canvas ? canvas->Outermost().GetRect().ToWorld().Inverse() : Affine{}) * GetRect().ToWorld();
}

float Particles::PrepareToDraw(Pose& pose) {
    // The largest particle's scaled width against the sprite's: scale 2, size 40 and a sprite 64
    // wide give 1.25.
    return style.sprite ? pose.canvasScale * style.size.max / style.sprite.Size().x : 1;
}

void Particles::BuildMesh(Mesh& mesh, const Box&) {
    // Undoes the object's present transform, which would otherwise carry the particles along.
    const Affine toLocal = ToCanvas().Inverse();
    const Box uv = style.sprite ? style.sprite.Uv() : Box{};
    const float aspect = style.sprite ? style.sprite.Size().y / style.sprite.Size().x : 1;
    for (const Particle& particle : particles_) {
        const float spent = Fraction(particle.age, style.lifetime);
        // Shrinks slowly at first: to 0.825 of the size at half the lifetime and towards 0.3 at
        // its end.
        const Vec2 right = Vec2{particle.size * (1 - 0.7f * spent * spent), 0}.Rotated(particle.angle);
        const Affine place = toLocal * Affine{right, Vec2{-right.y, right.x} * aspect, particle.position};
        // Full alpha for two thirds of the lifetime, then a fade: at 0.8 of it the alpha factor is
        // 0.6.
        const Color color = particle.color * GetColor() * Color().WithAlpha(Clamp01(3 * (1 - spent)));
        const auto corner = [&](Vec2 at) { return Vertex{place(at - anchor::Center), color, uv.At(at)}; };
        mesh.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    }
}

}  // namespace zorvan
