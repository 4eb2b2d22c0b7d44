#pragma once

#include <string>
#include <vector>

#include "Platform/Bitmap.h"

namespace zorvan::platform {

enum class LineAlignment { Left, Center, Right };

/// A stretch of a paragraph, from a byte offset on, in another size.
struct SizeChange {
    int byteOffset = 0;
    float factor = 1;

    bool operator==(const SizeChange&) const = default;
};

/// UTF-8 text and how to set it. Nothing in the text is markup. Lengths are in the caller's units.
struct Paragraph {
    std::string text;
    /// Families in order of preference, separated by commas.
    std::string font;
    float size = 40;
    bool bold = true;
    std::vector<SizeChange> sizeChanges;
    LineAlignment alignment = LineAlignment::Center;
    /// Lines break at this width; 0 breaks only at line feeds.
    float wrapWidth = 0;
    float lineSpacing = 1;
    /// One line whatever the text holds, cut with an ellipsis at `wrapWidth`.
    bool singleLine = false;

    bool operator==(const Paragraph&) const = default;
};

/// Where the lines and characters of a paragraph fall, from the top left of their bounding box, y down.
struct ParagraphMetrics {
    struct Line {
        int firstCharacter = 0;
        float top = 0, height = 0;
    };
    struct Character {
        float left = 0, top = 0, width = 0;
    };

    float width = 0, height = 0;
    /// A word was wider than the line and had to be broken.
    bool brokeWord = false;
    std::vector<Line> lines;
    /// One for each code point, in the order of the text.
    std::vector<Character> characters;
};

/// White glyphs on nothing. The paragraph's bounding box starts `margin` pixels from the left and from the top.
struct ParagraphPicture {
    Bitmap bitmap;
    int margin = 0;
};

/// Shapes, measures and paints text in any script. Line breaks do not depend on the scale it is painted at.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual ParagraphMetrics Measure(const Paragraph& paragraph) = 0;
    /// Paints at `pixelsPerUnit`, with every glyph grown by `spread` units on all sides (for outlines).
    virtual ParagraphPicture Paint(const Paragraph& paragraph, float pixelsPerUnit, float spread) = 0;
};

}  // namespace zorvan::platform
