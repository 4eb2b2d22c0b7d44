#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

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

/// A point of a path that `Embolden` moves.
struct PathPoint {
    double& x;
    double& y;
};
using Contour = std::vector<PathPoint>;

/// The contours of a path, each as the points of its segments in order, control points included.
std::vector<Contour> ContoursOf(cairo_path_t& path) {
    std::vector<Contour> contours;
    for (int index = 0; index < path.num_data; index += path.data[index].header.length) {
        const cairo_path_data_t& header = path.data[index];
        if (header.header.type == CAIRO_PATH_MOVE_TO || contours.empty()) contours.emplace_back();
        for (int point = 1; point < header.header.length; ++point) {
            cairo_path_data_t& data = path.data[index + point];
            contours.back().push_back({data.point.x, data.point.y});
        }
    }
    return contours;
}

/// Twice the area that the contours enclose, positive when their insides lie to the right of the way they run.
double SignedArea(const std::vector<Contour>& contours) {
    double area = 0;
    for (const Contour& contour : contours) {
        for (std::size_t index = 0; index < contour.size(); ++index) {
            const PathPoint &from = contour[index], &to = contour[(index + 1) % contour.size()];
            area += from.x * to.y - to.x * from.y;
        }
    }
    return area;
}

/// The nearest point before (`step` -1) or after (1) the one at `index` that does not lie on it, or `index`.
std::size_t NeighbourOf(const Contour& contour, std::size_t index, int step) {
    const std::size_t count = contour.size();
    std::size_t other = index;
    for (std::size_t tries = 1; tries < count; ++tries) {
        other = (other + count + step) % count;
        if (contour[other].x != contour[index].x || contour[other].y != contour[index].y) return other;
    }
    return index;
}

/// Moves every point of the current path `growth` outwards, along the mean of the normals of the edges beside it:
/// holes shrink and strokes grow by about as much as a stroke of twice `growth` would add, and a fill of the result
/// costs a fraction of the stroke's time.
void Embolden(cairo_t* canvas, double growth) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas));
    if (path->status != CAIRO_STATUS_SUCCESS) return;
    std::vector<Contour> contours = ContoursOf(*path);
    const double side = SignedArea(contours) < 0 ? -1 : 1;
    const auto outwards = [side](const PathPoint& from, const PathPoint& to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        return std::pair{side * (to.y - from.y) / length, side * (from.x - to.x) / length};
    };
    for (Contour& contour : contours) {
        std::vector<std::pair<double, double>> shifts(contour.size());
        for (std::size_t index = 0; index < contour.size(); ++index) {
            const std::size_t before = NeighbourOf(contour, index, -1), after = NeighbourOf(contour, index, 1);
            if (before == index) continue;
            const auto [inX, inY] = outwards(contour[before], contour[index]);
            const auto [outX, outY] = outwards(contour[index], contour[after]);
            // Along the bisector, so that both edges move by `growth`, but never more than twice that at a spike.
            const double reach = growth / std::max(1 + inX * outX + inY * outY, 0.5);
            shifts[index] = {(inX + outX) * reach, (inY + outY) * reach};
        }
        for (std::size_t index = 0; index < contour.size(); ++index) {
            contour[index].x += shifts[index].first;
            contour[index].y += shifts[index].second;
        }
    }
    cairo_new_path(canvas);
    cairo_append_path(canvas, path.get());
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
        const float thickening = scale_ * ThickeningOf(run->item->analysis.font);
        if (spread > 0) {
            cairo_set_line_width(canvas, 2 * (spread + thickening));
            cairo_stroke_preserve(canvas);
        } else if (thickening > 0) {
            Embolden(canvas, thickening);
        }
        cairo_fill(canvas);
    } while (pango_layout_iter_next_run(cursor.get()));
}

}  // namespace zorvan::platform
