#pragma once

#include "Engine/Drawing/Mesh.h"
#include "Engine/Scene/SceneObject.h"

namespace zorvan {

class Texture;

/// How a graphic lies on the screen in the picture that is being drawn.
struct Pose {
    /// From the graphic's local space to pixels from the bottom left.
    Affine toScreen;
    Box box;
    /// Pixels to a unit of the canvas.
    float canvasScale = 1;
    /// No picture follows this one, so nothing can be put off until later.
    bool isCapture = false;

    /// Pixels to a local unit, along the axis that is stretched more.
    float Scale() const {
        return std::sqrt(std::max(Dot(toScreen.right, toScreen.right), Dot(toScreen.up, toScreen.up)));
    }
    bool IsUpright() const { return std::abs(toScreen.right.y) + std::abs(toScreen.up.x) < 1e-5f * Scale(); }
};

/// Something drawn in its object's rectangle; one to an object. This base draws nothing, but can catch taps.
/// A disabled graphic neither draws nor catches taps.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Has the mesh built again before it is next drawn.
    void Invalidate();
    /// The triangles as they are drawn, effects applied.
    const Mesh& GetMesh();

    /// Whether a tap on the rectangle stops here, whatever the alpha.
    bool catchesTaps = false;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Adds triangles to the empty `mesh`, in the graphic's colour.
    virtual void BuildMesh([[maybe_unused]] Mesh& mesh, [[maybe_unused]] const Box& box) {}
    virtual Texture* GetTexture() const { return nullptr; }
    /// Runs before each drawing, and may nudge the pose onto whole pixels. Gives the screen pixels to a texture pixel.
    virtual float PrepareToDraw([[maybe_unused]] Pose& pose) { return 1; }
    /// As `Invalidate`, for `PrepareToDraw`: it asks for no further picture.
    void DiscardMesh() { meshIsStale_ = true; }

    /// Stores `value`, and invalidates the mesh when that is a change.
    template <class T>
    void ChangeMesh(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }

private:
    friend class Painter;

    const Mesh& MeshFor(const Box& box);

    Color color_;
    Mesh mesh_;
    Box meshBox_;
    bool meshIsStale_ = true;
};

/// Changes the mesh of the graphic on its object, each time that is built and while the effect is enabled.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh, const Box& box) = 0;

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

protected:
    void Invalidate();
};

/// Draws tinted copies of an image around and behind it, so only a white image can have a light outline.
/// Texts have outlines of their own.
class Outline : public MeshEffect {
public:
    explicit Outline(Color color = Color::Black(), float width = 1) : color_(color), width_(width) {}

    Color GetColor() const { return color_; }
    void SetColor(Color color);

    void ModifyMesh(Mesh& mesh, const Box& box) override;

private:
    Color color_;
    float width_;
};

}  // namespace zorvan
