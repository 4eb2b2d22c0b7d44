#pragma once

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

/// An orthographic view of the world from its object's world position. World canvases are seen through the main one.
class Camera : public Component {
public:
    /// The live camera that was made as the main one, the newest first; or null.
    static Camera* Main();

    explicit Camera(bool main = true) : main_(main) {}

    /// Half the height of the view, in world units.
    float Size() const { return size_; }
    void SetSize(float size);

    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// (0, 0) is the lower left corner of the screen and (1, 1) the upper right.
    Vec2 ViewportToWorld(Vec2 viewport) const;
    /// From the world to pixels.
    Affine View() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool main_;
    float size_ = 5;
};

enum class CanvasSpace {
    /// Covers the screen, in units that make `Screen::ReferenceSize` fit.
    Screen,
    /// Covers the screen, in units of `ScaleFactor` pixels.
    ConstantPixelSize,
    /// Keeps the rectangle it is given, scale included, and is seen through the main camera.
    World,
};

/// Draws the graphics on and below its object. Canvases are drawn by rising sort order, then in the order of the tree.
/// A canvas inside another only changes the sort order. An outermost screen canvas drives its own rectangle, from
/// before anything in it wakes, so that one of its units is 1 / `Screen::UnitsPerWorldUnit` of the world.
class Canvas : public Component {
public:
    explicit Canvas(int sortOrder = 0, CanvasSpace space = CanvasSpace::Screen)
        : sortOrder_(sortOrder), space_(space) {}

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int sortOrder);
    CanvasSpace Space() const { return space_; }

    /// Pixels to a unit of the canvas. Only a canvas of constant pixel size takes a new value.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    /// A canvas with a camera is drawn, and catches taps, only while that camera is live.
    Camera* GetCamera() const { return camera_.Get(); }
    void SetCamera(Camera* camera);

    /// The canvas that decides the space: this one, or the outermost above it.
    Canvas& Outermost();
    /// From the world to pixels, as this canvas is seen.
    Affine WorldToScreen();

    /// Gives an outermost screen canvas the rectangle of the screen.
    void Fit();

    void OnWake() override { Fit(); }
    void OnEnable() override;
    void OnFrame() override { Fit(); }
    void OnDisable() override { Changes::Look(); }

private:
    void OnPlaced() override;
    void CoverScreen();

    int sortOrder_;
    CanvasSpace space_;
    float scaleFactor_ = 1;
    Handle<Camera> camera_;
    bool coversScreen_ = false;
};

/// Fades everything on and below its object, and can let taps pass through all of it.
class CanvasGroup : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : alpha_(alpha) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { Object().ChangeLook(alpha_, Clamp01(alpha)); }

    /// Off: taps go to what lies behind.
    bool catchesTaps = true;
    /// Off: taps are caught, and no handler hears of them.
    bool interactable = true;

    void OnEnable() override { Changes::Look(); }
    void OnDisable() override { Changes::Look(); }

private:
    float alpha_;
};

/// Cuts what is below its object to the object's upright rectangle, for drawing and for taps.
class Mask : public Component {
public:
    void OnEnable() override { Changes::Look(); }
    void OnDisable() override { Changes::Look(); }
};

}  // namespace zorvan
