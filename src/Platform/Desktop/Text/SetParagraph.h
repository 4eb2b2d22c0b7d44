#pragma once

#include <pango/pangocairo.h>

#include "Platform/Desktop/Owned.h"
#include "Platform/Typesetter.h"

namespace zorvan::platform {

/// A paragraph that has been shaped and broken into lines. Every paragraph is set at one size and scaled to its own:
/// without hinting its shape is the same at every size, and the fonts for each new size would be looked up afresh.
class SetParagraph {
public:
    SetParagraph(PangoContext* context, const Paragraph& paragraph);

    ParagraphMetrics Measure() const;
    ParagraphPicture Paint(float pixelsPerUnit, float spread) const;

private:
    using Cursor = Owned<PangoLayoutIter, pango_layout_iter_free>;

    /// In the paragraph's units, from Pango's units at the size it is set at.
    float Units(int pangoUnits) const { return scale_ * static_cast<float>(pangoUnits) / PANGO_SCALE; }
    Cursor Start() const { return Cursor(pango_layout_get_iter(layout_.get())); }

    void SetFont(const Paragraph& paragraph);
    void SetAttributes(const Paragraph& paragraph);
    void SetLines(const Paragraph& paragraph);
    void MeasureLines(ParagraphMetrics& metrics) const;
    void MeasureCharacters(ParagraphMetrics& metrics) const;
    float Overhang() const;
    float Baseline(const Cursor& cursor) const;
    void PaintRuns(cairo_t* canvas, float spread) const;

    std::string text_;
    /// The paragraph's size over the size it is set at.
    float scale_ = 1;
    Owned<PangoLayout, g_object_unref> layout_;
    PangoRectangle ink_{}, box_{};
};

}  // namespace zorvan::platform
