/*
 * Turns meshes into screen pixels and sorts them into batches between `Begin` and `Submit`. `Add`
 * finds a batch by the mesh's footprint on a coarse grid, marks those cells as covered and appends
 * the triangles. Batches are drawn in the order they were opened, so a mesh may join one only if
 * no later batch covers its cells. `Begin` resets just the count; a batch's old contents go when
 * `OpenBatch` takes it again.
 */
#include "Engine/Drawing/Batcher.h"

#include <span>

namespace zorvan {
namespace {

/// How many draw calls a mesh may move back by, which keeps the work linear.
constexpr int LookBack = 32;

// Edges are rounded rather than sizes, so boxes that share an edge stay flush: 1.4 to 2.6 becomes
// 1 to 3, a width of 2. The flip makes the upper edge the smaller number.
platform::PixelBox FromTopLeft(const Box& box, float screenHeight) {
    const int left = std::lround(box.min.x), top = std::lround(screenHeight - box.max.y);
    const int right = std::lround(box.max.x), bottom = std::lround(screenHeight - box.min.y);
    return {left, top, right - left, bottom - top};
}

}  // namespace

platform::Rgba Premultiplied(Color color, float glow) {
    const float opacity = Clamp01(color.a) * 255;
    const auto channel = [opacity](float value) { return static_cast<std::uint8_t>(Clamp01(value) * opacity + 0.5f); };
    // Only alpha shrinks with glow. At glow 1 it is 0 while the colours stay, which in
    // premultiplied blending adds them to what lies behind.
    return {channel(color.r), channel(color.g), channel(color.b), channel(1 - glow)};
}

void Batcher::Begin(Vec2 screenSize) {
    screenSize_ = screenSize;
    count_ = 0;
}

void Batcher::Add(const Mesh& mesh, const Affine& toScreen, float alpha, const TextureView& texture, const Box& clip) {
    const Footprint footprint = FootprintOf(toScreen.Bounds(mesh.bounds).Within(clip));
    Batch& batch = BatchFor(texture.pixels, clip, footprint);
    for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) batch.covered[row] |= footprint.columns;

    const int firstVertex = static_cast<int>(batch.vertices.size());
    batch.indices.insert(batch.indices.end(), mesh.indices.begin(), mesh.indices.end());
    // The mesh counts its vertices from 0, the batch from its own first: with 8 vertices already
    // there, index 2 becomes 10.
    for (int& index : std::span(batch.indices).last(mesh.indices.size())) index += firstVertex;

    const Vertex* converted = nullptr;
    platform::Rgba color;
    for (const Vertex& vertex : mesh.vertices) {
        // Neighbours mostly share a colour, so it is converted again only when colour or glow
        // differs from the last converted vertex.
        if (!converted || vertex.color != converted->color || vertex.glow != converted->glow) {
            color = Premultiplied(vertex.color.WithAlpha(vertex.color.a * alpha), vertex.glow);
            converted = &vertex;
        }
        const Vec2 pixel = toScreen(vertex.position), uv = texture.window.At(vertex.uv);
        batch.vertices.push_back({pixel.x, screenSize_.y - pixel.y, color, uv.x, uv.y});
    }
}

void Batcher::Submit(platform::Graphics& graphics) const {
    for (const Batch& batch : std::span(batches_).first(count_)) {
        graphics.Draw(batch.texture, batch.vertices, batch.indices, FromTopLeft(batch.clip, screenSize_.y));
    }
}

Batcher::Footprint Batcher::FootprintOf(const Box& box) const {
    const auto cell = [](float fraction, int cells) {
        // A box that reaches the far edge has the fraction 1, which would be cell 128 of 128; it
        // is held at 127.
        return std::min(static_cast<int>(Clamp01(fraction) * cells), cells - 1);
    };
    const int left = cell(box.min.x / screenSize_.x, Columns), right = cell(box.max.x / screenSize_.x, Columns);
    // All ones, shifted up by `left` and down by the columns right of `right`: 2 and 4 leave bits
    // 2, 3 and 4.
    return {~Row() << left & ~Row() >> (Columns - 1 - right), cell(box.min.y / screenSize_.y, Rows),
            cell(box.max.y / screenSize_.y, Rows)};
}

bool Batcher::Batch::Overlaps(const Footprint& footprint) const {
    Row touched;
    for (int row = footprint.firstRow; row <= footprint.lastRow; ++row) touched |= covered[row];
    return (touched & footprint.columns).any();
}

Batcher::Batch& Batcher::BatchFor(platform::GpuTexture* texture, const Box& clip, const Footprint& footprint) {
    // The earliest leaves the most room for what is drawn over this mesh.
    Batch* earliest = nullptr;
    for (int index = count_ - 1; index >= std::max(0, count_ - LookBack); --index) {
        Batch& batch = batches_[index];
        if (batch.texture == texture && batch.clip == clip) earliest = &batch;
        // Tested after the match, since a mesh may join the batch it overlaps: its triangles go
        // behind those already there. Looking further back would draw it beneath what it should
        // cover.
        if (batch.Overlaps(footprint)) break;
    }
    return earliest ? *earliest : OpenBatch(texture, clip);
}

Batcher::Batch& Batcher::OpenBatch(platform::GpuTexture* texture, const Box& clip) {
    // Growing can move the batches, so a reference from an earlier call must not be used after
    // this.
    if (count_ == std::ssize(batches_)) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.texture = texture;
    batch.clip = clip;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered = {};
    return batch;
}

}  // namespace zorvan
