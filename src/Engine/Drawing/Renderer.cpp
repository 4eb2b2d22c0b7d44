/*
 * Paints the screen through one shared painter, either to present it or to read it back. Both ways
 * run between the sprite sheet's `BeginPicture` and `EndPicture`, and trim the text pictures
 * afterwards.
 */
#include "Engine/Drawing/Renderer.h"

#include "Engine/Assets/Atlas.h"
#include "Engine/Assets/SpriteSheet.h"
#include "Engine/Drawing/Painter.h"
#include "Engine/Lettering/TextPicture.h"
#include "Engine/Scene/Changes.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

constexpr std::size_t SpareTextBytes = 16 << 20;

Painter painter;

void PaintScreen(bool isCapture) {
    SpriteSheet::BeginPicture();
    painter.Paint(*platform::device.graphics, Renderer::background, isCapture);
    SpriteSheet::EndPicture();
    TextPicture::Trim(SpareTextBytes);
}

}  // namespace

void Renderer::DrawIfChanged() {
    // Cleared before painting, so that a change made while painting still asks for another
    // picture.
    if (!std::exchange(Changes::needsDrawing, false)) return;
    PaintScreen(false);
    platform::device.graphics->Present();
}

platform::Bitmap Renderer::Capture() {
    PaintScreen(true);
    return platform::device.graphics->ReadPixels();
}

void Renderer::ReleaseTextures() {
    SpriteSheet::Release();
    AtlasTexture::ForgetRecentPictures();
    TextPicture::ReleaseAll();
    Changes::Look();
}

}  // namespace zorvan
