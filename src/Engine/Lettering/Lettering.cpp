/*
 * Turns text and a style into a paragraph, and measures it with the platform's typesetter. Both
 * entry points build the paragraph with `ParagraphOf`; `Fitted` then searches for a font size
 * first and for an even line width after that. The trial measurements and the final one go through
 * the same map in `Measure`, so a repeated fit finds its earlier steps there as long as the map
 * has not been emptied.
 */
#include "Engine/Lettering/Lettering.h"

#include <algorithm>
#include <unordered_map>

#include "Engine/Core/Strings.h"
#include "Engine/UI/Text.h"
#include "Platform/Device.h"

namespace zorvan {
namespace {

using platform::Paragraph;
using SharedLettering = std::shared_ptr<const Lettering>;

/// Lets a text fit a rectangle that was made from its own size, whatever the rounding.
constexpr float Slack = 0.25f;
constexpr std::size_t MostRemembered = 2048;

std::unordered_map<Paragraph, SharedLettering, ParagraphHash> measured;

SharedLettering Measure(const Paragraph& paragraph) {
    if (const auto known = measured.find(paragraph); known != measured.end()) return known->second;
    // The map is emptied as a whole when full. Letterings still in use survive, because their
    // holders share ownership.
    if (measured.size() >= MostRemembered) measured.clear();
    // The right side is evaluated first, so an exception while measuring leaves no empty entry
    // behind.
    return measured[paragraph] =
               std::make_shared<Lettering>(paragraph, platform::device.typesetter->Measure(paragraph));
}

/// The factor that a tag such as "<size=80%>" sets, or nothing when it is not a size tag.
std::optional<float> SizeFactorOf(std::string_view tag) {
    constexpr std::string_view Opening = "<size=", Closing = "%>";
    // Sizes do not nest: a closing tag returns to the factor 1, whatever came before.
    if (tag == "</size>") return 1;
    if (!tag.starts_with(Opening) || !tag.ends_with(Closing)) return std::nullopt;
    // The opening and the closing have no characters that could overlap, so the length cannot drop
    // below zero.
    const auto percent = ParseInt(tag.substr(Opening.size(), tag.size() - Opening.size() - Closing.size()));
    return percent > 0 ? std::optional(*percent / 100.0f) : std::nullopt;
}

void ReadTags(std::string_view text, Paragraph& paragraph) {
    while (!text.empty()) {
        // Without a '>' the search gives `npos`, and adding 1 wraps it to 0. The tag is then
        // empty, and the '<' is copied as an ordinary character.
        const std::string_view tag = text.starts_with('<') ? text.substr(0, text.find('>') + 1) : "";
        const std::optional<float> factor = SizeFactorOf(tag);
        if (factor) {
            // The position counts bytes of the text without its tags: "Hi <size=80%>you" becomes
            // "Hi you" with the factor 0.8 from position 3.
            paragraph.sizeChanges.push_back({static_cast<int>(paragraph.text.size()), *factor});
        } else {
            paragraph.text += text.front();
        }
        text.remove_prefix(factor ? tag.size() : 1);
    }
}

Paragraph ParagraphOf(std::string_view text, const TextStyle& style, float width) {
    using enum platform::LineAlignment;
    // A wrap width of 0 stands for no limit. Literal text gets a width even when the style does
    // not wrap, since it is cut there.
    Paragraph paragraph{.font = style.font.empty() ? Text::defaultFont : style.font,
                        .size = style.size,
                        .bold = style.bold,
                        .alignment = style.alignment.x < 0.25f   ? Left
                                     : style.alignment.x > 0.75f ? Right
                                                                 : Center,
                        .wrapWidth = width > 0 && (style.wrap || style.literal) ? width + Slack : 0,
                        .lineSpacing = style.lineSpacing,
                        .singleLine = style.literal};
    if (style.literal) {
        paragraph.text = text;
    } else {
        ReadTags(text, paragraph);
    }
    return paragraph;
}

/// Lines that do not wrap shrink in proportion, so one measurement is enough.
float LargestUnwrappedSize(Paragraph paragraph, Vec2 room, float minSize) {
    // Literal text may carry a width at which it is cut, which would hide how long the line really
    // is.
    paragraph.wrapWidth = 0;
    const SharedLettering full = Measure(paragraph);
    if (full->FitsIn(room)) return paragraph.size;
    const float ratio = std::min(room.x / full->Size().x, room.y / full->Size().y);
    return std::max(minSize, std::floor(paragraph.size * ratio));
}

// Halves the range of sizes, because wrapped lines break elsewhere at each size and do not shrink
// in proportion. The minimum is not tested, and is returned even when nothing fits. A size that
// breaks a word counts as too large.
float LargestWrappedSize(Paragraph paragraph, Vec2 room, float minSize) {
    const auto fitsAt = [&](float size) {
        paragraph.size = size;
        const SharedLettering trial = Measure(paragraph);
        return trial->FitsIn(room) && !trial->metrics.brokeWord;
    };
    float fits = minSize, tooLarge = paragraph.size;
    if (fitsAt(tooLarge)) return tooLarge;
    // Nobody sees a step of a twenty-fifth.
    while (tooLarge - fits > std::max(1.0f, tooLarge / 25)) {
        // The gap is over 1 here, so the rounded middle lies strictly between the ends and the
        // range keeps shrinking. From 10 to 40 the first try is 25.
        const float middle = std::round((fits + tooLarge) / 2);
        (fitsAt(middle) ? fits : tooLarge) = middle;
    }
    return fits;
}

/// The narrowest width that takes no more lines. They come out about equally long, and no word is left alone.
float BalancedWidth(Paragraph paragraph) {
    const SharedLettering full = Measure(paragraph);
    const auto lines = std::ssize(full->metrics.lines);
    // No line was broken by the width, only by the text's own line breaks, so there is nothing to
    // even out.
    if (lines <= std::ranges::count(paragraph.text, '\n') + 1) return paragraph.wrapWidth;
    // With a wrap width of 400 and a longest line of 380, the search runs from 190 to 400 and
    // tries 295 first. It stops when the gap is no more than the font size.
    float fits = paragraph.wrapWidth, tooNarrow = full->metrics.width / 2;
    while (fits - tooNarrow > paragraph.size) {
        paragraph.wrapWidth = std::round((fits + tooNarrow) / 2);
        const SharedLettering trial = Measure(paragraph);
        const bool holds = std::ssize(trial->metrics.lines) == lines && !trial->metrics.brokeWord;
        (holds ? fits : tooNarrow) = paragraph.wrapWidth;
    }
    return fits;
}

}  // namespace

SharedLettering Lettering::AtFullSize(std::string_view text, const TextStyle& style, float width) {
    return Measure(ParagraphOf(text, style, width));
}

SharedLettering Lettering::Fitted(std::string_view text, const TextStyle& style, Vec2 room) {
    Paragraph paragraph = ParagraphOf(text, style, room.x);
    // Literal text has a width but stays on one line, so it shrinks like text that does not wrap.
    const bool wraps = paragraph.wrapWidth > 0 && !paragraph.singleLine;
    if (style.minSize > 0 && style.minSize < style.size) {
        paragraph.size = (wraps ? LargestWrappedSize : LargestUnwrappedSize)(paragraph, room, style.minSize);
    }
    // Balancing has to follow the choice of size, because the number of lines to keep depends on
    // it.
    if (wraps && style.minSize > 0) paragraph.wrapWidth = BalancedWidth(paragraph);
    return Measure(paragraph);
}

bool Lettering::FitsIn(Vec2 room) const {
    // Lines may wrap at one slack beyond the room, so the test allows two: a room of 200 wraps at
    // 200.25 and accepts 200.5.
    return metrics.width <= room.x + 2 * Slack && metrics.height <= room.y + 2 * Slack;
}

std::size_t ParagraphHash::operator()(const Paragraph& paragraph) const {
    // The factor keeps sizes and widths apart: size 20 gives 20 without wrapping and 100020 at
    // width 100. Paragraphs that differ in other fields share a hash, and equality must tell them
    // apart.
    return std::hash<std::string>()(paragraph.text) ^ std::hash<float>()(paragraph.size + 1000 * paragraph.wrapWidth);
}

}  // namespace zorvan
