#include <algorithm>
#include <cmath>
#include <string_view>

#include "Platform/Desktop/Text/SetParagraph.h"

namespace zorvan::platform {
namespace {

/// In sizes, on each side of a stem.
constexpr float ComfortaaThickening = 0.018f;
/// In sizes: the middle of capitals and of ideographs, above the baseline.
constexpr float OpticalMiddle = 0.37f;
/// In sizes: how far `Baseline` may lie from where the fonts would have it.
constexpr float MostBaselineShift = 0.15f;
constexpr float MaxPictureSide = 4096;

using Face = Owned<PangoFontDescription, pango_font_description_free>;

// Fonts have the size that the paragraph is set at, not its own.
float SizeOf(const Face& face) {
    return static_cast<float>(pango_font_description_get_size(face.get())) / PANGO_SCALE;
}

/// Comfortaa's bold is light beside the bold of the other scripts.
float ThickeningOf(PangoFont* font) {
    const Face face(pango_font_describe_with_absolute_size(font));
    const char* family = pango_font_description_get_family(face.get());
    if (!family || std::string_view(family) != "Comfortaa") return 0;
    if (pango_font_description_get_weight(face.get()) < PANGO_WEIGHT_BOLD) return 0;
    return ComfortaaThickening * SizeOf(face);
}

float LargestSizeIn(const PangoLayoutLine& line) {
    float largest = 0;
    for (const GSList* run = line.runs; run; run = run->next) {
        PangoFont* font = static_cast<const PangoLayoutRun*>(run->data)->item->analysis.font;
        if (font) largest = std::max(largest, SizeOf(Face(pango_font_describe_with_absolute_size(font))));
    }
    return largest;
}

Bitmap WhiteThrough(cairo_surface_t* mask) {
    cairo_surface_flush(mask);
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    Bitmap bitmap{width, height, std::vector<Rgba>(width * height)};
    Rgba* pixel = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = cairo_image_surface_get_data(mask) + y * cairo_image_surface_get_stride(mask);
        for (int x = 0; x < width; ++x) *pixel++ = {row[x], row[x], row[x], row[x]};
    }
    return bitmap;
}

}  // namespace

ParagraphPicture SetParagraph::Paint(float pixelsPerUnit, float spread) const {
    if (!(pixelsPerUnit > 0)) return {{1, 1, {Rgba{}}}};
    const auto pixels = [&](float units) { return std::min(std::ceil(units * pixelsPerUnit), MaxPictureSide); };
    const int margin = static_cast<int>(pixels(Overhang() + std::max(spread, 0.f))) + 1;
    const auto side = [&](int length) {
        return static_cast<int>(std::min(pixels(Units(length)) + 2 * margin, MaxPictureSide));
    };

    const Owned<cairo_surface_t, cairo_surface_destroy> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, side(box_.width), side(box_.height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(mask.get()));
    cairo_translate(canvas.get(), margin, margin);
    cairo_scale(canvas.get(), pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    // Sixteen samples a pixel: at the sizes that texts are shown, the edges look the same as with more, and painting
    // takes less than half the time.
    cairo_set_antialias(canvas.get(), CAIRO_ANTIALIAS_FAST);
    PaintRuns(canvas.get(), spread);
    return {WhiteThrough(mask.get()), margin};
}

/// How far accents, tails and thickened stems reach out of the bounding box.
float SetParagraph::Overhang() const {
    if (ink_.width == 0) return 0;
    const int reach = std::max({0, box_.x - ink_.x, box_.y - ink_.y, ink_.x + ink_.width - box_.x - box_.width,
                                ink_.y + ink_.height - box_.y - box_.height});
    const int size = pango_font_description_get_size(pango_layout_get_font_description(layout_.get()));
    return Units(reach) + (2 * ComfortaaThickening + MostBaselineShift) * Units(size);
}

/// By their own metrics, some fonts sit high in a line and others low; this centres them all alike.
float SetParagraph::Baseline(const Cursor& cursor) const {
    PangoRectangle line;
    pango_layout_iter_get_line_extents(cursor.get(), nullptr, &line);
    const float size = scale_ * LargestSizeIn(*pango_layout_iter_get_line_readonly(cursor.get()));
    return Units(line.y + line.height / 2 - box_.y) + OpticalMiddle * size;
}

void SetParagraph::PaintRuns(cairo_t* canvas, float spread) const {
    const Cursor cursor = Start();
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(cursor.get());
        if (!run || !run->item->analysis.font) continue;
        PangoRectangle place;
        pango_layout_iter_get_run_extents(cursor.get(), nullptr, &place);
        // The glyphs come at the size the paragraph was set at. The path keeps their scale when the state goes.
        cairo_save(canvas);
        cairo_translate(canvas, Units(place.x - box_.x), Baseline(cursor));
        cairo_scale(canvas, scale_, scale_);
        cairo_move_to(canvas, 0, 0);
        pango_cairo_glyph_string_path(canvas, run->item->analysis.font, run->glyphs);
        cairo_restore(canvas);
        if (const float growth = spread + scale_ * ThickeningOf(run->item->analysis.font); growth > 0) {
            cairo_set_line_width(canvas, 2 * growth);
            cairo_stroke_preserve(canvas);
        }
        cairo_fill(canvas);
    } while (pango_layout_iter_next_run(cursor.get()));
}

}  // namespace zorvan::platform
