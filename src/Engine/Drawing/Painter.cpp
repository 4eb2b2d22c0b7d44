/*
 * Paints a picture by taking the visible placements in the order they are collected, adding their
 * meshes to the batcher and submitting everything at the end. Each graphic is prepared before its
 * mesh and texture are fetched for drawing.
 */
#include "Engine/Drawing/Painter.h"

#include "Engine/Assets/Texture.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Screen.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {

void Painter::Paint(platform::Graphics& graphics, Color background, bool isCapture) {
    graphics.Begin(Screen::Width(), Screen::Height(), Premultiplied(background));
    batcher_.Begin(Screen::Size());
    for (const Placement& placement : stacking_.Collect(Stacking::Visible)) {
        Guarded("a graphic", [&] { Add(placement, isCapture); });
    }
    batcher_.Submit(graphics);
}

void Painter::Add(const Placement& placement, bool isCapture) {
    Graphic& graphic = *placement.graphic;
    // Asked only when the placement's box is out of sight, since a mesh can reach beyond its box.
    const auto shows = [&](const Mesh& mesh) {
        return !mesh.indices.empty() && placement.toScreen.Bounds(mesh.bounds).Overlaps(placement.clip);
    };
    // What is out of sight is not prepared: that would paint texts and load atlases.
    if (!placement.ScreenBox().Overlaps(placement.clip) && !shows(graphic.MeshFor(placement.box))) return;

    Pose pose{placement.toScreen, placement.box, placement.canvasScale, isCapture};
    const float magnification = graphic.PrepareToDraw(pose);
    const Mesh& mesh = graphic.MeshFor(placement.box);
    if (mesh.indices.empty()) return;
    Texture* texture = graphic.GetTexture();
    const TextureView view = texture ? texture->ForDrawing(magnification) : TextureView{};
    // A graphic without a texture is drawn with an empty view; one whose texture yields no pixels
    // is left out of this picture.
    if (view.pixels || !texture) batcher_.Add(mesh, pose.toScreen, placement.alpha, view, placement.clip);
}

}  // namespace zorvan
