/*
 * Shapes a paragraph with Pango and measures the result. The constructor repairs the text, sets
 * font, attributes and line rules on a layout, and last takes the extents, whose logical box is
 * the origin of the measured positions. Lengths are divided by `scale_` on their way into the
 * layout, and `Units` multiplies them by it on the way out. Pango is given byte offsets into
 * `text_`, while `Measure` reports character indexes.
 */
#include "Platform/Desktop/Text/SetParagraph.h"

#include <algorithm>

namespace zorvan::platform {
namespace {

/// In sizes. The same for every script, since the fonts' own line heights range from 1.1 to over 2.
constexpr float LineHeight = 1.22f;
/// The size that every paragraph is set at, and the largest that one may have, in units.
constexpr float SetSize = 40, LargestSize = 4000;

// NaN, zero and negative numbers all fail the comparison and become 0.01, so `scale_` is never
// zero and can be divided by.
float Within(float units, float most) {
    return units > 0.01f ? std::min(units, most) : 0.01f;
}
// Pango counts 1024 to a unit, so the bound also keeps the int from overflowing: the widest line,
// 100,000 units, becomes 102,400,000.
int ToPango(float units, float most) {
    return pango_units_from_double(Within(units, most));
}
float SizeWithin(float units) {
    return Within(units, LargestSize);
}
int ToPangoSize(float units) {
    return ToPango(units, LargestSize);
}

/// Replaces byte for byte, so that offsets into the text stay right.
std::string WithValidUtf8(std::string text) {
    const char* end = text.data() + text.size();
    // Each failed check leaves `next` at the first bad byte, and the following check resumes
    // there. Nul bytes count as bad too, so the loops that stop at a nul see the whole text.
    for (const char* next = text.data(); !g_utf8_validate(next, end - next, &next);) text[next - text.data()] = '?';
    return text;
}

/// Korean has spaces, and reads badly when it is broken between syllables as Chinese and Japanese are.
void KeepKoreanWordsWhole(const std::string& text, PangoAttrList* attributes) {
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        if (g_unichar_get_script(g_utf8_get_char(next)) != G_UNICODE_SCRIPT_HANGUL) continue;
        PangoAttribute* whole = pango_attr_word_new();
        const std::size_t offset = next - text.c_str();
        // With no space before the word, npos + 1 wraps to 0. In "a 가나" both syllables give the
        // bytes from 2 up to 8.
        whole->start_index = text.find_last_of(" \n", offset) + 1;
        whole->end_index = std::min(text.find_first_of(" \n", offset), text.size());
        pango_attr_list_change(attributes, whole);
    }
}

PangoAlignment ToPango(LineAlignment alignment) {
    if (alignment == LineAlignment::Center) return PANGO_ALIGN_CENTER;
    return alignment == LineAlignment::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

}  // namespace

SetParagraph::SetParagraph(PangoContext* context, const Paragraph& paragraph)
    : text_(WithValidUtf8(paragraph.text)),
      scale_(SizeWithin(paragraph.size) / SetSize),
      layout_(pango_layout_new(context)) {
    if (paragraph.singleLine)
        std::ranges::replace_if(
            text_, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    pango_layout_set_text(layout_.get(), text_.data(), static_cast<int>(text_.size()));
    SetFont(paragraph);
    SetAttributes(paragraph);
    SetLines(paragraph);
    pango_layout_get_extents(layout_.get(), &ink_, &box_);
}

void SetParagraph::SetFont(const Paragraph& paragraph) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), paragraph.font.empty() ? "sans-serif" : paragraph.font.c_str());
    pango_font_description_set_weight(font.get(), paragraph.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), ToPangoSize(SetSize));
    pango_layout_set_font_description(layout_.get(), font.get());
}

void SetParagraph::SetAttributes(const Paragraph& paragraph) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    const auto applyFrom = [&](int offset, PangoAttribute* attribute) {
        // The end keeps its default, the end of the text, so a later change overrides the earlier
        // ones from its offset on.
        attribute->start_index = offset;
        pango_attr_list_change(attributes.get(), attribute);
    };
    const auto resize = [&](SizeChange change) {
        // An offset inside a character moves on to the start of the next; the nul after the text
        // stops the walk.
        int offset = std::clamp(change.byteOffset, 0, static_cast<int>(text_.size()));
        while ((text_[offset] & 0xC0) == 0x80) ++offset;
        // At paragraph size 20 `scale_` is 0.5, so a factor of 1.5 gives 30 / 0.5 = 60.
        const float size = SizeWithin(paragraph.size * change.factor) / scale_;
        applyFrom(offset, pango_attr_size_new_absolute(ToPangoSize(size)));
        applyFrom(offset, pango_attr_line_height_new_absolute(ToPangoSize(size * LineHeight * paragraph.lineSpacing)));
    };
    applyFrom(0, pango_attr_insert_hyphens_new(false));
    KeepKoreanWordsWhole(text_, attributes.get());
    resize({});
    std::ranges::for_each(paragraph.sizeChanges, resize);
    pango_layout_set_attributes(layout_.get(), attributes.get());
}

void SetParagraph::SetLines(const Paragraph& paragraph) {
    PangoLayout* layout = layout_.get();
    pango_layout_set_alignment(layout, ToPango(paragraph.alignment));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_single_paragraph_mode(layout, paragraph.singleLine);
    // Without a width nothing wraps, and the ellipsis below has no effect.
    if (paragraph.wrapWidth > 0) pango_layout_set_width(layout, ToPango(paragraph.wrapWidth / scale_, 100'000));
    if (paragraph.singleLine) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
}

ParagraphMetrics SetParagraph::Measure() const {
    ParagraphMetrics metrics{.width = Units(box_.width), .height = Units(box_.height)};
    MeasureLines(metrics);
    MeasureCharacters(metrics);
    return metrics;
}

void SetParagraph::MeasureLines(ParagraphMetrics& metrics) const {
    int count = 0;
    const PangoLogAttr* boundaries = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    const Cursor cursor = Start();
    do {
        const int first = g_utf8_strlen(text_.data(), pango_layout_iter_get_line_readonly(cursor.get())->start_index);
        PangoRectangle line;
        pango_layout_iter_get_line_extents(cursor.get(), nullptr, &line);
        metrics.lines.push_back({first, Units(line.y - box_.y), Units(line.height)});
        // `count` is one more than the number of characters, so a line that starts at the end of
        // the text, as after a final newline, is not taken for a broken word.
        if (first > 0 && first < count - 1 && !boundaries[first].is_line_break) metrics.brokeWord = true;
    } while (pango_layout_iter_next_line(cursor.get()));
}

void SetParagraph::MeasureCharacters(ParagraphMetrics& metrics) const {
    // Needs `MeasureLines` to have run. Characters come in text order, so the line only ever moves
    // forward.
    std::size_t line = 0;
    for (const char* next = text_.c_str(); *next; next = g_utf8_next_char(next)) {
        const int index = static_cast<int>(metrics.characters.size());
        while (line + 1 < metrics.lines.size() && metrics.lines[line + 1].firstCharacter <= index) ++line;
        PangoRectangle place;
        pango_layout_index_to_pos(layout_.get(), static_cast<int>(next - text_.c_str()), &place);
        // Right-to-left characters have a negative width.
        const int left = place.x + std::min(place.width, 0) - box_.x;
        metrics.characters.push_back({Units(left), metrics.lines[line].top, Units(std::abs(place.width))});
    }
}

}  // namespace zorvan::platform
