#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {

enum class FillMethod {
    /// From the left edge.
    Horizontal,
    /// From the bottom edge.
    Vertical,
    /// Clockwise from the top.
    Radial,
};

/// A sprite tinted by the graphic's colour, or without one a plain rectangle. A sprite with a border is drawn in nine
/// slices, whose corners shrink together when the rectangle is too small for them.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color color = {});

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    /// Fits the sprite into the rectangle instead of stretching it.
    void SetPreserveAspect(bool preserve);
    /// Draws the sprite's border this many units wide, instead of one unit to a pixel.
    void SetBorderWidth(float units);

    /// The part of the picture that is drawn, from 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);

    /// A slanted band of light on the picture. Its middle and its width are fractions of the way across; a band that
    /// has no width or lies beyond the ends draws nothing.
    float ShineLocation() const { return shineLocation_; }
    float ShineWidth() const { return shineWidth_; }
    void SetShineLocation(float location);
    void SetShineWidth(float width);

protected:
    void BuildMesh(Mesh& mesh, const Box& box) override;
    Texture* GetTexture() const override { return sprite_.GetTexture(); }
    float PrepareToDraw(Pose& pose) override;

private:
    /// The part of `box` that the picture takes.
    Box PictureBox(const Box& box) const;
    /// The width of the outer slices in a picture of this size.
    float BorderIn(Vec2 size) const;
    void AddSlices(Mesh& mesh, const Box& box) const;
    void CutToFill(Mesh& mesh, const Box& box) const;
    void AddShine(Mesh& mesh, const Box& box) const;

    Sprite sprite_;
    bool preserveAspect_ = false;
    float borderWidth_ = 0;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float shineLocation_ = 0, shineWidth_ = 0;
    /// The width over which the edges fade out while the image is turned, which would leave them jagged.
    float feather_ = 0;
};

}  // namespace zorvan
