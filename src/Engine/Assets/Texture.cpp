/*
 * Keeps a texture's pixels in memory and mirrors them on the graphics device from the first draw
 * on. Writes before that touch only the memory copy, which the first draw uploads whole; later
 * ones go to both.
 */
#include "Engine/Assets/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/Changes.h"
#include "Platform/Device.h"

namespace zorvan {

MemoryTexture::MemoryTexture(int width, int height)
    : bitmap_{width, height, std::vector<platform::Rgba>(width * height)} {}

void MemoryTexture::Write(int x, int y, const platform::Bitmap& bitmap) {
    if (x < 0 || y < 0 || x + bitmap.width > Width() || y + bitmap.height > Height()) {
        throw std::out_of_range("The pixels do not fit into the texture");
    }
    for (int row = 0; row < bitmap.height; ++row) {
        // Both images are stored row by row: in a texture 8 wide, the first row written at (2, 3)
        // starts at index 3 * 8 + 2 = 26.
        std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                    bitmap_.pixels.begin() + (y + row) * Width() + x);
    }
    if (!uploaded_) return;
    uploaded_->Write(x, y, bitmap);
    Changes::Look();
}

TextureView MemoryTexture::ForDrawing(float) {
    if (!uploaded_) {
        uploaded_ = platform::device.graphics->CreateTexture(Width(), Height());
        uploaded_->Write(0, 0, bitmap_);
    }
    return {uploaded_.get()};
}

}  // namespace zorvan
