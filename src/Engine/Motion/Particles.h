#pragma once

#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {

/// A number that each particle draws for itself.
struct Spread {
    float min = 0, max = 0;
};

/// What particles look like and how they fly, in canvas units, degrees and game seconds.
struct ParticleStyle {
    Sprite sprite;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color::White()};
    float lifetime = 0.6f;
    Spread size{24, 40};
    Spread speed{200, 500};
    /// Anticlockwise from the right.
    Spread direction{0, 360};
    Spread spin{-180, 180};
    Vec2 gravity;
    /// The rate at which speed is lost.
    float drag = 0;
    /// Thrown at once by `Play`, and then each second until `Stop`.
    int burst = 0;
    float rate = 0;
    bool playOnEnable = false;
};

/// Throws small pictures from anywhere in its rectangle. They shrink and fade, and do not follow the object.
class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;

    void Play();
    /// Those in the air live out their time.
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    void BuildMesh(Mesh& mesh, const Box& box) override;
    Texture* GetTexture() const override { return style.sprite.GetTexture(); }
    float PrepareToDraw(Pose& pose) override;

private:
    /// In the space of the outermost canvas.
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size = 0, angle = 0, spin = 0, age = 0;
    };

    void Throw(int count);
    Affine ToCanvas() const;

    std::vector<Particle> particles_;
    bool playDue_ = false, emitting_ = false;
    /// The fraction of a particle that the rate has earned.
    float owed_ = 0;
};

}  // namespace zorvan
