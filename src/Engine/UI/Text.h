#pragma once

#include <string>
#include <vector>

#include "Engine/Layout/Layout.h"
#include "Engine/UI/Graphic.h"

namespace zorvan {

class TextPicture;
struct Lettering;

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
    ~Text() override;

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

    void OnEnable() override;
    void OnDisable() override;

    /// The engine's step, which runs `OnLaidOut` where it is due. True when it did.
    static bool LayOutChanged();

protected:
    /// The text has been laid out anew. Also called when nothing is being drawn, while `AwaitsLayout` holds.
    virtual void OnLaidOut() {}
    /// Whether `OnLaidOut` has someone to tell. The others are left until they are drawn or asked.
    virtual bool AwaitsLayout() const { return false; }

    void BuildMesh(Mesh& mesh, const Box& box) override;
    Texture* GetTexture() const override;
    float PrepareToDraw(Pose& pose) override;

private:
    void LeaveLiveTexts();
    void Reset();
    bool IsLaidOutIn(const Box& box) const { return !layoutIsStale_ && box == layoutBox_; }
    void LayOutIn(const Box& box);
    /// The pixels to a unit that the text should be painted at.
    float ChooseDensity(const Pose& pose);

    std::string text_;
    TextStyle style_;
    /// Where it is among the live texts; -1 while it is not live.
    int liveIndex_ = -1;

    /// Null until the text is laid out.
    std::shared_ptr<const Lettering> lettering_;
    TextLayout layout_;
    Box layoutBox_;
    bool layoutIsStale_ = true;

    std::weak_ptr<TextPicture> picture_;
    float density_ = 0;
    /// The scale it was last drawn at, and for how many pictures that has held.
    float lastScale_ = 0;
    int steadyPictures_ = 0;
};

}  // namespace zorvan
