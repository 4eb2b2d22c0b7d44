/*
 * Keeps a text's layout up to date, and puts the work off until it is needed. A change marks the
 * layout stale; it is made again when someone asks for it, when the text is drawn, or in
 * `LayOutChanged`, for live texts that await it. These paths meet in `LayOutIn`, which does
 * nothing while the layout is fresh and the box unchanged.
 */
#include "Engine/UI/Text.h"

#include "Engine/Core/Log.h"
#include "Engine/Lettering/Lettering.h"

namespace zorvan {
namespace {

TextLayout Arrange(const Lettering& lettering, const Box& box, Vec2 alignment) {
    // A text 60 wide, centred in a box from 0 to 100, starts at 50 - 30 = 20.
    const Vec2 min = box.At(alignment) - lettering.Size() * alignment;
    TextLayout layout{lettering.paragraph.size, {min, min + lettering.Size()}};
    const auto& [lines, characters] = std::tie(lettering.metrics.lines, lettering.metrics.characters);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const float top = layout.bounds.max.y - lines[index].top, bottom = top - lines[index].height;
        const std::size_t first = lines[index].firstCharacter;
        const std::size_t end = index + 1 < lines.size() ? lines[index + 1].firstCharacter : characters.size();
        Box line{{min.x, bottom}, {min.x, top}};
        for (std::size_t i = first; i < end; ++i) {
            const float left = min.x + characters[i].left, right = left + characters[i].width;
            layout.characters.push_back({{left, bottom}, {right, top}});
            // The first character replaces the starting edge, and later ones may lie further left,
            // as in right-to-left script. A line without characters stays zero wide.
            line.min.x = i == first ? left : std::min(line.min.x, left);
            line.max.x = std::max(line.max.x, right);
        }
        layout.lines.push_back({lines[index].firstCharacter, line});
    }
    return layout;
}

/// In no particular order: the last one takes the place of a text that stops being live. Never destroyed, as a text
/// may outlive the statics of this file.
std::vector<Text*>& LiveTexts() {
    static auto& texts = *new std::vector<Text*>;
    return texts;
}

}  // namespace

Text::Text(std::string text, TextStyle style, Color color) : text_(std::move(text)), style_(std::move(style)) {
    SetColor(color);
}

Text::~Text() {
    if (liveIndex_ >= 0) LeaveLiveTexts();
}

void Text::OnEnable() {
    liveIndex_ = static_cast<int>(LiveTexts().size());
    LiveTexts().push_back(this);
    Changes::Layout();
}

void Text::OnDisable() {
    LeaveLiveTexts();
    Changes::Layout();
}

void Text::LeaveLiveTexts() {
    std::vector<Text*>& texts = LiveTexts();
    texts[liveIndex_] = texts.back();
    // If this text is itself the last one, this writes its own index, so the -1 has to come
    // afterwards.
    texts[liveIndex_]->liveIndex_ = liveIndex_;
    texts.pop_back();
    liveIndex_ = -1;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Reset();
}

void Text::SetStyle(TextStyle style) {
    // The outline colour is handled apart from the rest of the style, whose change calls for a new
    // layout.
    ChangeMesh(style_.outlineColor, style.outlineColor);
    if (style == style_) return;
    style_ = std::move(style);
    Reset();
}

void Text::SetFont(std::string font) {
    if (font == style_.font) return;
    style_.font = std::move(font);
    Reset();
}

const TextLayout& Text::GetLayout() {
    LayOutIn(GetRect().LocalBox());
    return layout_;
}

float Text::MeasureWidth(std::string_view text) const {
    return Lettering::AtFullSize(text, style_)->Size().x;
}

bool Text::Overflows() {
    GetLayout();
    // `GetLayout` has run by now, so `lettering_` is set and `layoutBox_` is current.
    return !lettering_->FitsIn(layoutBox_.Size());
}

Vec2 Text::PreferredSize() {
    return {MeasureWidth(text_), Lettering::AtFullSize(text_, style_, GetRect().Size().x)->Size().y};
}

bool Text::LayOutChanged() {
    static unsigned doneAt = 0;
    if (std::exchange(doneAt, Changes::layoutCount) == Changes::layoutCount) return false;
    // Collected before any is laid out, since an `OnLaidOut` may enable or disable texts and so
    // change the live list under the loop.
    std::vector<Text*> texts;
    for (Text* text : LiveTexts()) {
        if (text->AwaitsLayout() && !text->IsLaidOutIn(text->GetRect().LocalBox())) texts.push_back(text);
    }
    for (Text* text : texts) text->GetLayout();
    return !texts.empty();
}

void Text::Reset() {
    layoutIsStale_ = true;
    DiscardMesh();
    // A text that is not live can wait, as `OnEnable` makes this call.
    if (IsLive()) Changes::Layout();
}

void Text::LayOutIn(const Box& box) {
    if (IsLaidOutIn(box)) return;
    const auto previous = std::exchange(lettering_, Lettering::Fitted(text_, style_, box.Size()));
    // A new box may still yield the same lettering, and then the picture is kept.
    if (layoutIsStale_ || previous != lettering_) picture_.reset();
    layout_ = Arrange(*lettering_, box, style_.alignment);
    layoutBox_ = box;
    layoutIsStale_ = false;
    DiscardMesh();
    // Comes last, with the layout marked fresh, so that a `GetLayout` from within `OnLaidOut`
    // returns at once instead of starting over.
    Guarded(Object().Name(), [this] { OnLaidOut(); });
}

}  // namespace zorvan
