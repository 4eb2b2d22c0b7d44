#include "Engine/Lettering/TextPicture.h"
#include "Engine/UI/Text.h"

namespace zorvan {
namespace {

/// A scale that holds for this many pictures is the text's resting size.
constexpr int PicturesToRest = 3;
/// How far a moving text may be stretched before it is painted larger.
constexpr float MostStretch = 1.35f;
constexpr float LongestSide = 4000;

bool IsSameScale(float a, float b) {
    return std::abs(a - b) <= 1e-4f * b;
}

}  // namespace

void Text::BuildMesh(Mesh& mesh, const Box& box) {
    LayOutIn(box);
    if (text_.empty()) return;
    if (const auto picture = picture_.lock()) {
        picture->AddTo(mesh, layout_.bounds.At(anchor::TopLeft), GetColor(), style_.outlineColor);
    } else {
        mesh.AddQuad(layout_.bounds, GetColor());
    }
}

Texture* Text::GetTexture() const {
    return picture_.lock().get();
}

float Text::PrepareToDraw(Pose& pose) {
    LayOutIn(pose.box);
    if (text_.empty()) return 1;
    const Vec2 size = lettering_->Size();
    const float density = std::min(ChooseDensity(pose), LongestSide / std::max({size.x, size.y, 1.0f}));
    if (std::exchange(density_, density) != density || picture_.expired()) {
        picture_ = TextPicture::Of({lettering_->paragraph, density, style_.outlineWidth});
        DiscardMesh();
    }
    if (pose.IsUpright() && IsSameScale(pose.Scale(), density)) {
        const Vec2 corner = pose.toScreen(layout_.bounds.At(anchor::TopLeft));
        pose.toScreen.origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
    }
    return 1;
}

float Text::ChooseDensity(const Pose& pose) {
    const float scale = pose.Scale();
    const bool steady = IsSameScale(std::exchange(lastScale_, scale), scale);
    steadyPictures_ = steady ? std::min(steadyPictures_ + 1, PicturesToRest) : 0;
    if (IsSameScale(density_, scale)) return density_;
    if (pose.isCapture || steadyPictures_ == PicturesToRest) return scale;

    // The scale may be on the move. Make do, and look again in the next frame.
    float density = density_ * MostStretch < scale ? pose.canvasScale : density_;
    while (density * MostStretch < scale) density *= 2;
    if (!IsSameScale(density, scale)) Changes::Look();
    return density;
}

}  // namespace zorvan
