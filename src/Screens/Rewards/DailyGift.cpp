/*
 * Builds the daily gift pop-up: a scrolling ladder of days, a paper-coloured cover over it, a
 * footer and sparks on the backdrop. The ladder starts empty, and the pop-up gets a day template
 * together with the column that takes the copies. The footer holds either a word about the gift or
 * the wait for the next one, and the pop-up and its DailyGiftUI share the references to these
 * texts.
 */
#include "Screens/Rewards/DailyGift.h"

#include "Engine/Layout/LayoutGroups.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "ZorvanPlugins/DailyGift/DailyGiftPanelUI.h"
#include "ZorvanPlugins/DailyGift/DailyGiftUI.h"
#include "ZorvanPlugins/Widgets/Effects/UIGradient.h"
#include "ZorvanPlugins/Widgets/Fades/FakeFadeCanvas.h"

namespace zorvan {
namespace {

// Shared by the ladder and its cover, so that one exactly overlies the other. The bottom margin of
// 130 clears the footer, which is 100 high, centred at 72, and so reaches up to 122.
constexpr Place GiftLadderPlace = Fill({20, 100, 20, 130});

void AddGiftLadder(DailyGiftPanelUI& popUp, SceneObject& paper) {
    SceneObject& view = kit::Group(paper, "scrollRect", GiftLadderPlace);
    // Lets a drag begin between the days as well as on them.
    view.Add<Graphic>().catchesTaps = true;
    view.Add<Mask>();
    // The height of 0 is only a start, since the SizeFitter takes it from the days in the column.
    // With its pivot at the bottom the ladder grows upwards. At a scale of 0.66 the width of 1270
    // comes to about 838.
    SceneObject& days = kit::Group(view, "Days", At(anchor::Bottom, {}, {GiftDayWidth, 0}));
    days.rect.SetPivot(anchor::Bottom).SetScale(GiftLadderScale);
    auto& column = days.Add<StackLayout>(Axis::Vertical);
    column.padding = {.top = 10, .bottom = 10};
    // Each day that the pop-up hands out comes before the others, and the first day belongs at the top.
    column.reversed = true;
    days.Add<SizeFitter>();
    popUp.scrollRect = view.Add<ScrollView>();
    popUp.scrollRect->content = days;
    popUp.CloneTo = days;
    popUp.OriginalSlate = Template("Day", BuildGiftDay);
}

void AddGiftCover(DailyGiftPanelUI& popUp, SceneObject& paper) {
    SceneObject& holder = kit::Group(paper, "Cover", GiftLadderPlace);
    Image& cover = kit::Plain(holder, "FakeBackground", Fill(), theme::White);
    // A cover takes the colour of the scene's background, and this one has to stay paper.
    cover.Object().Add<UIGradient>(theme::Paper, theme::Paper);
    popUp.FakeFadeCanvasSingleton = holder.Add<FakeFadeCanvas>();
    popUp.FakeFadeCanvasSingleton->FakeBackground = cover;
}

/// A word about tomorrow, or the wait for a gift that is not ready.
void AddGiftFooter(DailyGiftPanelUI& popUp, SceneObject& paper) {
    SceneObject& footer = kit::Group(paper, "Footer", At(anchor::Bottom, {0, 72}, {820, 100}));
    auto& state = footer.Add<DailyGiftUI>();
    // One group serves as both text and button. It has to be set before the hint helper runs,
    // which hangs its captions in it.
    state.GiftReadyText = state.GiftReadyButton = kit::Group(footer, "GiftReadyText");
    const auto hint = [&](std::string name, std::string text, Color color) -> SceneObject& {
        return kit::Caption(*state.GiftReadyText, name, Fill(), text, {.size = 42, .color = color}).Object();
    };
    popUp.redShadow = hint("redShadow", "<GIFT_COME_BACK>", theme::SoftInk);
    popUp.whiteText = hint("whiteText", "<GIFT_MISSED_DAY>", theme::Coral.lip);

    // In a footer 820 wide this label ends at 470 and the timer begins at 494. Aligned towards
    // each other, the two keep a gap of 24 whatever their lengths.
    state.GiftNotReadyText = kit::Caption(footer, "GiftNotReadyText", Fill({.right = 350}), "<GIFT_NEXT_IN>",
                                          {.size = 42, .color = theme::SoftInk, .alignment = anchor::Right})
                                 .Object();
    state.TimerText =
        kit::Caption(footer, "TimerText", Fill({.left = 494}), "", {.size = 54, .alignment = anchor::Left});
    kit::InReadingOrder(footer, {state.GiftNotReadyText, state.TimerText->Object()});
}

Particles& AddGiftTwinkles(const kit::Dialog& dialog) {
    // After the burst of 30, a rate of 24 with a lifetime of 2.5 keeps about 60 sparks alive at
    // once.
    return kit::Group(dialog.backdrop.Object(), "Twinkles")
        .Add<Particles>(ParticleStyle{.sprite = "Kit/spark",
                                      .colors = {theme::Gold, theme::White},
                                      .lifetime = 2.5f,
                                      .size = {30, 70},
                                      .speed = {20, 70},
                                      .direction = {70, 110},
                                      .spin = {-40, 40},
                                      .burst = 30,
                                      .rate = 24,
                                      .playOnEnable = true});
}

}  // namespace

void BuildDailyGiftPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<DailyGiftPanelUI>(root, {.title = "<DAILYGIFT>", .height = 1580});
    popUp.myCG = root.Add<CanvasGroup>();
    popUp.myParticleSystemRenderer = AddGiftTwinkles(dialog);
    AddGiftLadder(popUp, dialog.paper);
    AddGiftCover(popUp, dialog.paper);
    AddGiftFooter(popUp, dialog.paper);
    dialog.AddCloseButton().OnClick.Add(&popUp, &DailyGiftPanelUI::ClosePopUp);
}

}  // namespace zorvan
