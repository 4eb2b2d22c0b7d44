#include "Platform/Desktop/Text/PangoTypesetter.h"

#include <future>

#include <fontconfig/fontconfig.h>

#include "Platform/Desktop/Text/SetParagraph.h"

namespace zorvan::platform {
namespace {

/// A context whose fonts are looked up and loaded, and which has set a paragraph in `usualFont`.
Owned<PangoContext, g_object_unref> OpenContext(const std::string& usualFont) {
    FcInit();
    const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(fonts.get()));
    // Without hinting and rounding, a paragraph has the same shape at every scale.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    SetParagraph(context.get(), {.text = "Sphinx of black quartz, judge my vow", .font = usualFont}).Paint(1, 1);
    return context;
}

class PangoTypesetter : public Typesetter {
public:
    /// Reading the font settings and caches and loading the usual font take milliseconds that the first paragraph
    /// need not wait for, so they are done in the background while the window opens.
    explicit PangoTypesetter(std::string usualFont)
        : opening_(std::async(std::launch::async, [font = std::move(usualFont)] { return OpenContext(font); })) {}

    ParagraphMetrics Measure(const Paragraph& paragraph) override {
        return SetParagraph(Context(), paragraph).Measure();
    }

    ParagraphPicture Paint(const Paragraph& paragraph, float pixelsPerUnit, float spread) override {
        return SetParagraph(Context(), paragraph).Paint(pixelsPerUnit, spread);
    }

private:
    PangoContext* Context() {
        if (!context_) context_ = opening_.get();
        return context_.get();
    }

    std::future<Owned<PangoContext, g_object_unref>> opening_;
    Owned<PangoContext, g_object_unref> context_;
};

}  // namespace

std::unique_ptr<Typesetter> OpenTypesetter(std::string usualFont) {
    return std::make_unique<PangoTypesetter>(std::move(usualFont));
}

}  // namespace zorvan::platform
