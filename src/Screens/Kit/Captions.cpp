/*
 * Builds the kit's texts and keeps rows of captions at one size. Headlines, pills and badges all
 * go through `Caption`, which turns a `Lettering` into a `TextStyle`; the logo adds its words
 * directly. `EvenOut` puts a component on a holder that listens to the captions, waits for the end
 * of the frame and then resizes them together.
 */
#include "Screens/Kit/Captions.h"

namespace zorvan::kit {
namespace {

/// Sets its captions to the size that the narrowest fit of them allows, each time one of them is laid out.
class EvenLettering : public Component {
public:
    // `captions` must not be empty, as the first one gives the size to start from.
    explicit EvenLettering(const std::vector<LocalizationText*>& captions) : size_(captions.front()->Style().size) {
        for (LocalizationText* caption : captions) captions_.emplace_back(*caption);
    }

    void OnEnable() override {
        for (const Handle<LocalizationText>& caption : captions_)
            caption->OnTranslated.Add(this, &EvenLettering::RequestEven);
    }
    void OnDisable() override {
        for (const Handle<LocalizationText>& caption : captions_) {
            if (caption) caption->OnTranslated.Remove(this, &EvenLettering::RequestEven);
        }
    }

private:
    /// A caption's size is not to change while it is being laid out.
    void RequestEven() {
        // Several captions may be laid out in one frame; requests made while a pass is waiting are
        // served by that pass.
        if (!even_.IsRunning()) even_ = Start(EvenAtEndOfFrame());
    }

    Routine EvenAtEndOfFrame() {
        co_await EndOfFrame();
        const float size = SmallestFit();
        for (const Handle<LocalizationText>& caption : captions_) {
            if (!caption) continue;
            TextStyle style = caption->Style();
            // Hidden captions get the size too, though they had no say in it.
            style.size = std::max(size, style.minSize);
            // A new style can cause another layout and so another request; leaving an unchanged
            // one alone lets the passes come to rest.
            if (style != caption->Style()) caption->SetStyle(std::move(style));
        }
    }

    // Starts from `size_`, not the present size, so captions can grow again once a long text gives
    // way to a shorter one.
    float SmallestFit() const {
        float size = size_;
        for (const Handle<LocalizationText>& caption : captions_) {
            if (!caption || !caption->Object().IsActiveInTree()) continue;
            // Widths grow with the size, so one measure at the present size tells the width at any other.
            const float width = caption->MeasureWidth(caption->GetText()) * size_ / caption->Style().size;
            // With `size_` 60, a caption measuring 400 at 48 would be 500 wide at 60; a box of 400
            // then allows 60 * 400 / 500 = 48. An empty text sets no limit, nor is its width
            // divided by.
            if (width > 0) size = std::min(size, size_ * caption->GetRect().LocalBox().Size().x / width);
        }
        return size;
    }

    float size_;
    std::vector<Handle<LocalizationText>> captions_;
    RoutineHandle even_;
};

}  // namespace

void EvenOut(SceneObject& holder, std::vector<LocalizationText*> captions) {
    holder.Add<EvenLettering>(captions);
}

LocalizationText& Caption(SceneObject& parent, std::string name, Place place, std::string text, Lettering lettering) {
    // The minimum never exceeds the size asked for, even when that is below `SmallestText`.
    const TextStyle style{.size = lettering.size,
                          .minSize = lettering.literal ? 0 : std::min(lettering.size, theme::SmallestText),
                          .alignment = lettering.alignment,
                          .literal = lettering.literal,
                          .outlineWidth = lettering.outline,
                          .outlineColor = theme::Ink};
    return Group(parent, std::move(name), place).Add<LocalizationText>(std::move(text), style, lettering.color);
}

LocalizationText& Headline(SceneObject& parent, std::string name, Place place, std::string text, float size) {
    return Caption(parent, std::move(name), place, std::move(text),
                   {.size = size, .color = theme::Gold, .outline = size / 11});
}

SceneObject& Logo(SceneObject& parent, Vec2 anchor, Vec2 offset) {
    SceneObject& logo = Group(parent, "Logo", At(anchor, offset, {640, 360}));
    const auto word = [&logo](const char* text, float y, float size, Color color) {
        const TextStyle style{.size = size, .wrap = false, .outlineWidth = size / 12, .outlineColor = theme::Ink};
        Group(logo, text, At({0, y}, {700, size * 1.3f})).Add<Text>(text, style, color);
    };
    word("Zorvan", 108, 136, theme::White);
    word("Pairs", -62, 220, theme::Gold);
    return logo;
}

Pill AddPill(SceneObject& parent, std::string name, Place place, Sprite icon, std::string text) {
    // All parts are shares of this height, so `place` needs a fixed one, as from `At`. At 92 the
    // icon ends near 86 and the text's box starts at 92.
    const float height = place.size.y;
    SceneObject& root = Rounded(parent, std::move(name), place, theme::Ink.WithAlpha(0.55f), height / 2).Object();
    return {root, Picture(root, "Icon", At(anchor::Left, {height * 0.54f, 0}, Square(height * 0.8f)), std::move(icon)),
            Caption(root, "Value", Fill({.left = height, .right = height * 0.3f}), std::move(text),
                    {.size = height * 0.52f, .color = theme::White})};
}

Badge AddBadge(SceneObject& parent, std::string name, std::string text, float width) {
    const Slab slab =
        AddSlab(parent, std::move(name), At(anchor::TopRight, {-12, -8}, {width, 80}), theme::Coral, 37, 6);
    return {slab.root,
            Caption(slab.face.Object(), "Count", Fill(4), std::move(text), {.size = 44, .color = theme::White})};
}

}  // namespace zorvan::kit
