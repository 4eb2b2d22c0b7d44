#pragma once

#include <cstddef>
#include <memory>

#include "Engine/Assets/Texture.h"
#include "Engine/Drawing/Mesh.h"
#include "Engine/Lettering/Lettering.h"

namespace zorvan {

/// A paragraph painted in white at one density, with its outline below it in the same texture. A cache owns them all
/// and shares them between equal texts.
class TextPicture : public Texture {
public:
    struct Recipe {
        platform::Paragraph paragraph;
        /// Pixels to a unit.
        float density = 1;
        float outlineWidth = 0;

        bool operator==(const Recipe&) const = default;
    };

    explicit TextPicture(const Recipe& recipe);

    static std::shared_ptr<TextPicture> Of(const Recipe& recipe);
    /// Of the pictures not drawn since the last call, frees the stalest until they take no more than `spareBytes`.
    static void Trim(std::size_t spareBytes);
    static void ReleaseAll();

    /// Adds the outline and the letters of a paragraph whose top left corner is at `corner`.
    void AddTo(Mesh& mesh, Vec2 corner, Color color, Color outlineColor) const;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TextureView ForDrawing(float magnification) override;

private:
    /// The pixels of the letters or of the outline, and the margin around the paragraph in them.
    struct Layer {
        Box area;
        float margin = 0;
    };

    void AddLayer(Mesh& mesh, const Layer& layer, Vec2 corner, Color color) const;
    std::size_t Bytes() const { return sizeof(platform::Rgba) * width_ * height_; }

    float density_;
    int width_ = 0, height_ = 0;
    Layer letters_, outline_;
    std::unique_ptr<platform::GpuTexture> pixels_;
    unsigned lastDrawn_ = 0;
};

}  // namespace zorvan
