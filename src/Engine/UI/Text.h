#pragma once

#include <string>
#include <vector>

#include "Engine/Layout/Layout.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {

/// How a text is set.
struct TextStyle {
    /// Families in order of preference, separated by commas; empty for `Text::defaultFont`.
    std::string font;
    float size = 44;
    /// Best fit: the text shrinks, down to this size, until it fits its rectangle with no word broken. 0 is off.
    float minSize = 0;
    bool bold = true;
    /// Where the text sits in its rectangle: one of the points in `anchor`.
    Vec2 alignment = anchor::Center;
    bool wrap = true;
    float lineSpacing = 1;
    /// For what others wrote: no tags, and one line, cut to the rectangle.
    bool literal = false;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

/// Where the lines and characters of a text fall, in its local space.
struct TextLayout {
    struct Line {
        int firstCharacter = 0;
        Box box;
    };

    /// The size that best fit chose.
    float fontSize = 0;
    Box bounds;
    std::vector<Line> lines;
    /// One for each code point that is shown, as high as its line.
    std::vector<Box> characters;
};

/// UTF-8 text in any script. "<size=120%>" changes the size from there on, until "</size>" or the end.
class Text : public Graphic, public HasPreferredSize {
public:
    static inline std::string defaultFont = "Comfortaa, Noto Sans";

    explicit Text(std::string text = {}, TextStyle style = {}, Color color = {});

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(TextStyle style);
    void SetFont(std::string font);

    const TextLayout& GetLayout();
    /// The width that `text` would take on one line in this style, at its full size.
    float MeasureWidth(std::string_view text) const;
    /// It is larger than its rectangle, even after best fit.
    bool Overflows();
    /// The width on one line, and the height within the rectangle's width.
    Vec2 PreferredSize() override;

protected:
    /// The text has been laid out anew. Also called when nothing is being drawn.
    virtual void OnLaidOut() {}

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace zorvan
