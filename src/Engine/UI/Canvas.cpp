/*
 * Makes outermost screen canvases cover the screen, and finds the mapping from world to pixels
 * through which a canvas is seen. Whether a canvas is outermost can change with the tree, so each
 * fit decides it anew.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Input/Screen.h"

namespace zorvan {

void Canvas::SetSortOrder(int sortOrder) {
    Object().ChangeLook(sortOrder_, sortOrder);
}

float Canvas::ScaleFactor() const {
    return space_ == CanvasSpace::ConstantPixelSize ? scaleFactor_ : Screen::FitScale();
}

void Canvas::SetScaleFactor(float factor) {
    if (factor > 0) scaleFactor_ = factor;
    Fit();
}

void Canvas::SetCamera(Camera* camera) {
    Object().ChangeLook(camera_, Handle(camera));
}

Canvas& Canvas::Outermost() {
    Canvas* outermost = this;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (Canvas* canvas = InterfaceParts::Of(*above).canvas) outermost = canvas;
    }
    return *outermost;
}

Affine Canvas::WorldToScreen() {
    if (const Canvas& outermost = Outermost(); outermost.space_ == CanvasSpace::World) {
        if (const Camera* camera = outermost.camera_ ? outermost.GetCamera() : Camera::Main()) return camera->View();
    }
    const float scale = Screen::FitScale() * Screen::UnitsPerWorldUnit;
    return {{scale, 0}, {0, scale}, Screen::Size() / 2};
}

void Canvas::Fit() {
    // The last answer is kept so that the rectangle is reset just once, when the canvas stops
    // covering the screen. Resetting at each fit would overwrite the rectangle given to a nested
    // canvas.
    const bool covered = std::exchange(coversScreen_, space_ != CanvasSpace::World && &Outermost() == this);
    if (coversScreen_) {
        CoverScreen();
    } else if (covered) {
        GetRect().SetScale(1).Stretch();
    }
}

void Canvas::OnEnable() {
    Fit();
    Changes::Look();
}

void Canvas::OnPlaced() {
    // Those below may have been outermost until now.
    for (Canvas* canvas : Object().GetAllBelow<Canvas>(true)) canvas->Fit();
}

void Canvas::CoverScreen() {
    const SceneObject* parent = Object().Parent();
    const Affine above = parent ? parent->rect.ToWorld() : Affine{};
    // A parent flattened to no area would make the divisions below meaningless, so the rectangle
    // waits for a later fit.
    if (!std::isnormal(above.Determinant())) return;
    // In screen space the first two factors cancel, leaving 1 / UnitsPerWorldUnit.
    const float worldScale = ScaleFactor() / Screen::FitScale() / Screen::UnitsPerWorldUnit;
    Rect& rect = GetRect();
    rect.SetAnchor(anchor::Center).SetPivot(anchor::Center).SetSizeDelta(Screen::Size() / ScaleFactor());
    // Dividing by the parent's lengths undoes its scale: under a parent of scale 2, the local
    // scale is halved.
    rect.SetScale({worldScale / above.right.Length(), worldScale / above.up.Length()}).SetWorldPosition({});
}

}  // namespace zorvan
