/*
 * Builds the bottom edge of the menu: the version, three quiet round buttons, and the cookie
 * notice that shares their height on the screen. Clicks on the footer are bound to Nobody, as no
 * object of the menu handles them, while those on the notice go to its Cookies component.
 */
#include "Screens/Kit/Kit.h"
#include "Screens/Menu/MenuSections.h"
#include "ZorvanPlugins/Cookies/Cookies.h"
#include "ZorvanPlugins/Linker/Linker.h"
#include "ZorvanPlugins/Rewards/ShareOffer.h"
#include "ZorvanPlugins/Widgets/VersionCode.h"

namespace zorvan::menu {
namespace {

constexpr float FooterY = theme::BannerHeight + 72;
/// Quiet, next to the buttons that matter more.
constexpr theme::Tone FooterTone{theme::Blue.lip, Color::Hex(0x174F8A)};

// Slot 2 sits at the corner inset, and each lower slot 124 units further left, which leaves a gap
// of 36 between buttons.
AnimTButton& AddFooterButton(SceneObject& stage, int slot, std::string name, Sprite glyph) {
    const Place place = At(anchor::BottomRight, {-theme::CornerInset + (slot - 2) * 124.0f, FooterY}, Square(88));
    AnimTButton& button = kit::RoundButton(stage, std::move(name), place, std::move(glyph), FooterTone);
    PopInButton(button, 0.45f + 0.04f * slot);
    return button;
}

void AddShareOffer(SceneObject& stage) {
    AddFooterButton(stage, 1, "shareOfferButton", "Kit/share").OnClick.Add(Nobody, [] {
        ShareOffer::FakeButtonClicked(ShareOffer::ShareKey);
    });
}

// Wraps a Linker method as a click action. The pointer is typed on the base class, so it fits
// methods declared there.
Action OpensPage(void (Linker_Template::*open)()) {
    return {Nobody, [open] {
                // Looked up at each click rather than when the menu is built; without a Linker the
                // click does nothing.
                if (Linker* linker = Linker::i()) (linker->*open)();
            }};
}

}  // namespace

void AddFooter(SceneObject& stage) {
    const kit::Lettering faint{
        .size = theme::SmallestText, .color = theme::White.WithAlpha(0.75f), .alignment = anchor::Left};
    // The caption is created empty, and VersionCode is attached to the same object.
    kit::Caption(stage, "Version", At(anchor::BottomLeft, {200, FooterY}, {280, 60}), "", faint)
        .Object()
        .Add<VersionCode>();
    AddFooterButton(stage, 0, "OPEN_SOCIAL_LINK", "Kit/people").OnClick.Add(OpensPage(&Linker::OPEN_SOCIAL_LINK));
    AddShareOffer(stage);
    AddFooterButton(stage, 2, "OPEN_TWITTER_LINK", "Kit/message").OnClick.Add(OpensPage(&Linker::OPEN_TWITTER_LINK));
}

void AddCookieNotice(SceneObject& stage) {
    SceneObject& holder = kit::Group(stage, "Cookies", At(anchor::Bottom, {0, FooterY + 12}, {1020, 148}));
    Image& strip = kit::Rounded(holder, "CookiesGO", Fill(), theme::Ink, 44);
    // Stops taps that land between the notice's buttons from reaching the footer it covers.
    strip.catchesTaps = true;
    SceneObject& notice = strip.Object();
    Cookies& cookies = holder.Add<Cookies>();
    // The component sits on the holder, so switching the strip off would leave the component's own
    // object on.
    cookies.CookiesGO = notice;

    kit::Picture(notice, "Cookie", At(anchor::Left, {74, 0}, Square(92)), "Icons/cookie");
    // The insets keep the text clear of its neighbours: the cookie ends 120 units from the left,
    // and the terms button begins 410 from the right.
    kit::Caption(notice, "Text", Fill({140, 8, 420, 8}), "<COOKIES_TEXT>",
                 {.size = 36, .color = theme::White, .alignment = anchor::Left});
    kit::TextButton(notice, "OpenCookiesURL", At(anchor::Right, {-275, 0}, {270, 96}), theme::Snow, "<COOKIES_TERMS>")
        .OnClick.Add(&cookies, &Cookies::OpenCookiesURL);
    kit::IconButton(notice, "CloseCookies", At(anchor::Right, {-74, 0}, Square(96)), "Kit/check", theme::Green)
        .OnClick.Add(&cookies, &Cookies::CloseCookies);
}

}  // namespace zorvan::menu
