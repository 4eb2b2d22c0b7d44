#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace zorvan {

class Body;
class Image;
class Particles;

/// One pooled coin. It is thrown out of a point, brakes, rests, and flies into a counter; then its object is inactive.
class MoneyParticle : public Component {
public:
    /// Found on the coin's own object when it is not set.
    Handle<Body> myBody;
    /// An optional trail.
    Handle<Particles> myParticles;
    Handle<Image> myImage;

    /// Starts a flight between two points of the world. One that is replaced or ended early calls nothing more.
    /// `almostFinishCallback` runs when the curve first exceeds `advanceAlmostFinishedCallback`.
    void Animate(Vec2 startPosition, Vec2 targetPosition, float force, float forceTime, float forceWait, float moveTime,
                 Curve curve, Action almostFinishCallback, float advanceAlmostFinishedCallback, Action callback);
    void destroyThisCoin();

    /// The body moves the coin, without a trail; or the coin is moved directly, with one.
    void ActivateBody();
    void DeactivateBody();
    void SetImageAlpha(float alpha);
    /// Both components from -1 to 1.
    static Vec2 Random01();

private:
    struct Flight {
        Vec2 target;
        float force, forceTime, forceWait, moveTime;
        Curve curve;
        Action almostFinished;
        float advance;
        Action finished;
    };

    Routine Fly(Flight flight);
    Routine Launch(float force, float forceTime);
    Routine Home(Flight flight);
    Body* GetBody();
    void Show(float amount);

    RoutineHandle routine;
};

}  // namespace zorvan
