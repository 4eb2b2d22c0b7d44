#pragma once

#include "Engine/Drawing/Mesh.h"
#include "Engine/Scene/SceneObject.h"

namespace zorvan {

class Texture;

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

private:
    Color color_;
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

/// Draws copies of an image around and behind it. Texts have outlines of their own.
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
