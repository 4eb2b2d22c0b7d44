/*
 * Runs one coin's flight as a chain of routines. Animate starts Fly, which awaits Launch, where
 * physics throws the coin out and it brakes, then a rest, then Home, which sets the position
 * directly along the curve. ActivateBody and DeactivateBody switch the body and the trail opposite
 * ways, so the two take turns. At the end the object goes inactive, which marks the coin as free.
 */
#include "ZorvanPlugins/Particles/MoneyParticle.h"

#include "Engine/Core/Random.h"
#include "Engine/Motion/Body.h"
#include "Engine/Motion/Particles.h"
#include "Engine/UI/Image.h"

namespace zorvan {
namespace {
constexpr float BrakingTime = 0.25f;
}

void MoneyParticle::Animate(Vec2 startPosition, Vec2 targetPosition, float force, float forceTime, float forceWait,
                            float moveTime, Curve curve, Action almostFinishCallback,
                            float advanceAlmostFinishedCallback, Action callback) {
    // Two flights must not move the same coin, so the old one ends here, and its callbacks with
    // it.
    StopRoutines();
    GetRect().SetWorldPosition(startPosition);
    routine = Start(Fly({targetPosition, force, forceTime, forceWait, moveTime, std::move(curve),
                         std::move(almostFinishCallback), advanceAlmostFinishedCallback, std::move(callback)}));
}

void MoneyParticle::destroyThisCoin() {
    StopRoutines();
    Object().SetActive(false);
}

Routine MoneyParticle::Fly(Flight flight) {
    auto launch = Launch(flight.force, flight.forceTime);
    co_await launch;
    co_await RealSeconds(flight.forceWait);
    auto home = Home(flight);
    co_await home;
    if (myParticles) {
        myParticles->Stop();
        // Gives the particles already out one lifetime to fade before the object goes inactive.
        co_await Seconds(myParticles->style.lifetime);
    }
    // Free before the callback, which may want coins of its own.
    destroyThisCoin();
    flight.finished();
}

Routine MoneyParticle::Launch(float force, float forceTime) {
    ActivateBody();
    if (myBody) {
        // A flight that was cut short may have left some speed.
        myBody->velocity = {};
        // Each component is drawn separately, so a diagonal push can reach about 1.41 times the
        // force.
        myBody->AddForce(Random01() * force);
    }
    auto scaleIn = Tween(forceTime, [this](float t) { Show(t); });
    co_await scaleIn;
    for (float elapsed = 0; elapsed < BrakingTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Scales what is left of the speed: frames of 0.05 seconds give 0.8, 0.6 and 0.4, leaving
        // 0.192 after three. A frame in which no time passes is skipped, as it would brake again
        // for the same moment.
        if (myBody && Time::Delta() > 0) myBody->velocity *= 1 - Fraction(elapsed, BrakingTime);
    }
    DeactivateBody();
}

Routine MoneyParticle::Home(Flight flight) {
    // The way home starts where braking left the coin, not at the start position.
    const Vec2 rest = GetRect().WorldPosition();
    for (float elapsed = 0; elapsed < flight.moveTime;) {
        elapsed += Time::Delta();
        const float progress = Clamp01(flight.curve.Evaluate(elapsed / flight.moveTime));
        GetRect().SetWorldPosition(Lerp(rest, flight.target, progress));
        // Progress is held to 1 at most, so with an advance of 1 the callback does not run.
        if (progress > flight.advance) flight.almostFinished.RunOnce();
        co_await NextFrame();
    }
    // Hides the coin at the target while Fly lets the trail run out.
    SetImageAlpha(0);
    GetRect().SetWorldPosition(flight.target);
}

void MoneyParticle::ActivateBody() {
    if (GetBody()) myBody->simulated = true;
    if (myParticles) myParticles->Stop();
}

void MoneyParticle::DeactivateBody() {
    if (GetBody()) myBody->simulated = false;
    if (myParticles) myParticles->Play();
}

void MoneyParticle::SetImageAlpha(float alpha) {
    if (myImage) myImage->SetAlpha(alpha);
}

Vec2 MoneyParticle::Random01() {
    return {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
}

Body* MoneyParticle::GetBody() {
    if (!myBody) myBody = Object().Get<Body>();
    return myBody.Get();
}

void MoneyParticle::Show(float amount) {
    GetRect().SetScale(amount);
    SetImageAlpha(amount);
}

}  // namespace zorvan
