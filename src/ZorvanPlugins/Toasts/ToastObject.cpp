/*
 * Runs one toast from showing to closing, and breaks its text into lines that fit. Show activates
 * the panel, starts the countdown and sets the text; the countdown ends in Skip. With an animator,
 * Skip only starts the hiding and the panel closes when AnimationFinished is called; without one
 * it closes at once.
 */
#include "ZorvanPlugins/Toasts/ToastObject.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Strings.h"
#include "Engine/Input/Screen.h"
#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace zorvan {

void ToastObject::Show(const std::string& toastText) {
    MainPanel->SetActive(true);
    if (animator) animator->SetBool(AnimControlBool, true);
    RestartCountdown();
    changeText(toastText);
}

void ToastObject::Renew(const std::string& toastText) {
    Show(toastText);
    // The toast may already be on its way out, with its panel still active; playing the shown
    // state brings it back at once.
    if (animator && !AnimShownState.empty() && animator->CurrentState() != AnimShownState)
        animator->Play(AnimShownState);
}

void ToastObject::RestartCountdown() {
    countdown_.Stop();
    if (MaxDuration > 0) countdown_ = AfterReal(MaxDuration, [this] { Skip(); });
}

void ToastObject::Skip() {
    countdown_.Stop();
    if (animator) {
        animator->SetBool(AnimControlBool, false);
    } else {
        CloseToast();
    }
}

void ToastObject::CloseToast() {
    // Makes a second close harmless. The panel goes off before `OnFinished` runs, so a handler
    // already finds the toast free.
    if (!InUse()) return;
    MainPanel->SetActive(false);
    OnFinished.RunOnce();
}

void ToastObject::changeText(const std::string& text) {
    MainText->SetText(OldCalculations ? BreakByWords(text) : BreakByGlyphs(text));
}

int ToastObject::RealScreenWidth() const {
    constexpr int Margin = 100;
    const Canvas* scaler = MainPanel->Get<Canvas>();
    const float width = scaler ? Screen::ReferenceSize.x : Screen::Size().x;
    // For example, a width of 1080 with paddings of 20 and 20 leaves 1080 - 40 - 100 = 940.
    return static_cast<int>(width - SidePadding()) - Margin;
}

float ToastObject::SidePadding() const {
    return HorizontalLayout ? HorizontalLayout->padding.left + HorizontalLayout->padding.right : 0;
}

std::string ToastObject::BreakByGlyphs(std::string_view text) const {
    const auto usableWidth = static_cast<float>(RealScreenWidth());
    std::string lines;
    float lineWidth = 0, wordWidth = 0;
    for (const std::string_view glyph : CodePoints(text)) {
        const float advance = MainText->MeasureWidth(glyph);
        lines += glyph;
        lineWidth = glyph == "\n" ? 0 : lineWidth + advance;
        wordWidth = glyph == "\n" || glyph == " " ? 0 : wordWidth + advance;
        // With room for 5 and glyphs 1 wide, "ab cdef" overflows at "e": the space becomes the
        // break, and the new line starts with a width of 3, that of "cde".
        if (lineWidth <= usableWidth) continue;

        // The word moves to the next line and takes its width along; one that fills a line is cut.
        if (const auto gap = lines.find_last_of(" \n"); gap != lines.npos) lines[gap] = '\n';
        // The second test spares a glyph that is by itself wider than the line; a break before it
        // would gain nothing.
        if (wordWidth > usableWidth && wordWidth > advance) {
            // Counted in bytes, so the break lands before the whole code point.
            lines.insert(lines.size() - glyph.size(), "\n");
            wordWidth = advance;
        }
        lineWidth = wordWidth;
    }
    return lines;
}

std::string ToastObject::BreakByWords(std::string_view text) const {
    const std::vector<std::string> words = Split(text, ' ');
    std::string fullLines, line = words.front();
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        if (MainText->MeasureWidth(line + ' ' + *word) + SidePadding() > Screen::Size().x) {
            fullLines += std::exchange(line, "") + '\n';
        }
        line += ' ' + *word;
    }
    return fullLines + line;
}

}  // namespace zorvan
