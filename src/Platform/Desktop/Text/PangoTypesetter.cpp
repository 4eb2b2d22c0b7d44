#include "Platform/Desktop/Text/PangoTypesetter.h"

#include <future>

#include <fontconfig/fontconfig.h>

#include "Platform/Desktop/Text/SetParagraph.h"

namespace zorvan::platform {
namespace {

class PangoTypesetter : public Typesetter {
public:
    /// Reading the font settings and caches takes milliseconds that the first paragraph need not wait for, so they are
    /// read in the background while the window opens.
    PangoTypesetter() : fontsRead_(std::async(std::launch::async, FcInit)) {}

    ParagraphMetrics Measure(const Paragraph& paragraph) override {
        return SetParagraph(Context(), paragraph).Measure();
    }

    ParagraphPicture Paint(const Paragraph& paragraph, float pixelsPerUnit, float spread) override {
        return SetParagraph(Context(), paragraph).Paint(pixelsPerUnit, spread);
    }

private:
    PangoContext* Context() {
        if (context_) return context_.get();
        fontsRead_.wait();
        context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        // Without hinting and rounding, a paragraph has the same shape at every scale.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), false);
        pango_context_set_language(context_.get(), pango_language_from_string("en"));
        return context_.get();
    }

    std::future<FcBool> fontsRead_;
    Owned<PangoContext, g_object_unref> context_;
};

}  // namespace

std::unique_ptr<Typesetter> OpenTypesetter() {
    return std::make_unique<PangoTypesetter>();
}

}  // namespace zorvan::platform
