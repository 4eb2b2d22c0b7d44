#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "Engine/Assets/Texture.h"
#include "Engine/Drawing/Mesh.h"
#include "Platform/Graphics.h"

namespace zorvan {

/// Gathers meshes, from the back to the front, into few draw calls: a mesh joins an earlier call with its texture when
/// nothing in between overlaps it. The buffers are kept from one picture to the next.
class Batcher {
public:
    void Begin(Vec2 screenSize);
    /// `toScreen` and `clip` are in pixels from the bottom left.
    void Add(const Mesh& mesh, const Affine& toScreen, float alpha, const TextureView& texture, const Box& clip);
    void Submit(platform::Graphics& graphics) const;

private:
    /// Overlaps are judged on a grid over the screen, so that a test costs the same however full a batch is.
    static constexpr int Columns = 128, Rows = 192;
    using Row = std::bitset<Columns>;

    /// The cells that a box touches.
    struct Footprint {
        Row columns;
        int firstRow, lastRow;
    };

    struct Batch {
        platform::GpuTexture* texture = nullptr;
        Box clip;
        std::vector<platform::DrawVertex> vertices;
        std::vector<int> indices;
        std::array<Row, Rows> covered;

        bool Overlaps(const Footprint& footprint) const;
    };

    Footprint FootprintOf(const Box& box) const;
    Batch& BatchFor(platform::GpuTexture* texture, const Box& clip, const Footprint& footprint);
    Batch& OpenBatch(platform::GpuTexture* texture, const Box& clip);

    Vec2 screenSize_;
    std::vector<Batch> batches_;
    /// The batches from here on are spare.
    int count_ = 0;
};

/// `color` as the graphics device takes it.
platform::Rgba Premultiplied(Color color, float glow = 0);

}  // namespace zorvan
