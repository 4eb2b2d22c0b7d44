// One page at a time.

#include "Engine/Input/Screen.h"
#include "Game/Map/Camera/LevelsMenuScrollManager.h"
#include "Game/Map/Lines/MapLine.h"
#include "Game/Map/TileCanvas.h"
#include "Game/Touch/TouchManager.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {
namespace {

void PlacePage(TileCanvas& page, Vec2 position) {
    page.GetRect().SetWorldPosition(position);
    if (page.myMapLine) page.myMapLine->ResetTheLineOnEnable();
}

}  // namespace

// Stacks the pages of both orientations on one spot, so that a turn only has to shift a page
// sideways.
void LevelsMenuScrollManager_Template::InitializeFixedMode() {
    GetRect().SetWorldPosition({});
    for (const PageList* pages : {&TileCanvases_Portrait, &TileCanvases_Landscape}) {
        for (const auto& page : *pages) page->GetRect().SetWorldPosition({});
    }
    if (Fixed_UsePageButtons) CheckButtons();
}

void LevelsMenuScrollManager_Template::CheckButtons() {
    for (const auto& button : {PreviousPageButton_Portrait, PreviousPageButton_Landscape}) {
        if (button) button->SetInteractable(currentPageIndex > 0);
    }
    for (const auto& button : {NextPageButton_Portrait, NextPageButton_Landscape}) {
        // The signed size matters: an empty list gives -1 and turns the button off, where an
        // unsigned one would wrap to a huge number.
        if (button) button->SetInteractable(currentPageIndex < std::ssize(TileCanvases()) - 1);
    }
}

void LevelsMenuScrollManager_Template::OnSwipeDetected(Swipe direction, Vec2) {
    if (!IsFixed() || !Fixed_UseSwipe) return;
    if (direction == Swipe::Left) GoToNextPage();
    if (direction == Swipe::Right) GoToPreviousPage();
}

void LevelsMenuScrollManager_Template::GoTo_Instant_Fixed(int PageIndex, const Action& callback) {
    PageIndex = ClampedPage(PageIndex);
    if (PageIndex == currentPageIndex || Animating) return;
    // The index changes first, because `CheckButtons`, which may be the callback, reads it.
    currentPageIndex = PageIndex;
    DisableEnableCanvases(0);
    callback();
    OnPageChanged.Raise(PageIndex);
}

void LevelsMenuScrollManager_Template::GoTo_Animated_Fixed(int PageIndex) {
    Action callback;
    if (Fixed_UsePageButtons) callback = {this, &LevelsMenuScrollManager_Template::CheckButtons};
    if (FixedAnimation == ScrollManagerFixedAnimations::Instant) return GoTo_Instant_Fixed(PageIndex, callback);
    GoTo_Animated_Fixed_PageTurns_Right(PageIndex, std::move(callback));
}

void LevelsMenuScrollManager_Template::GoTo_Animated_Fixed_PageTurns_Right(int PageIndex, Action callback) {
    TileCanvas *curr = currentPage(), *next = PageAt(PageIndex);
    // A turn that is still running is not interrupted: the new request is dropped, without
    // callback or event.
    if (!curr || !next || next == curr || Animating) return;
    const float height = curr->GetRect().SizeDelta().y / (IsLandscape() ? LandscapePageHeight : PortraitPageHeight);
    // The way to the side grows with the screen's aspect: at 1080 by 1920 it is 0.5625 times the
    // page's height, times the constant.
    const Vec2 aside{Screen::Size().x / Screen::Size().y * height * PAGE_HEIGHT_WIDTH, 0};
    const bool forward = PageIndex > currentPageIndex;

    Animating = true;
    next->Object().SetActive(true);
    // Going forward, the next page slides in from the right over the current one. Going back, the
    // current page slides out to the right and uncovers the other, which is why the next page is
    // active in both cases. The turn is stored before the routine starts, since `Slide` reads it.
    turn_ = Turn{curr, forward ? next : curr, PageIndex, std::move(callback)};
    turn_->sliding->UpFrontThisCanvas();
    turn_->routine = Start(forward ? Slide(aside, {}) : Slide({}, aside));
}

Routine LevelsMenuScrollManager_Template::Slide(Vec2 from, Vec2 to) {
    float elapsed = 0;
    // The page is placed before the first wait, so it is not seen at its old spot.
    // `Fixed_PageTurnSpeed` serves as a duration: at 0.5 the slide ends after half a second.
    do {
        PlacePage(*turn_->sliding, Lerp(from, to, Fraction(elapsed, Fixed_PageTurnSpeed)));
        co_await NextFrame();
        elapsed += Time::Delta();
    } while (elapsed < Fixed_PageTurnSpeed);
    FinishTurn();
}

void LevelsMenuScrollManager_Template::FinishTurn() {
    if (!turn_) return;
    // Emptied before anything else happens, so a second call finds no turn, and a callback may
    // start a new one.
    Turn turn = *std::exchange(turn_, std::nullopt);
    turn.routine.Stop();
    // A page that slid out returns to the shared spot as well, ready for its next turn, and is
    // then hidden.
    PlacePage(*turn.sliding, {});
    turn.sliding->PutBackThisCanvas();
    turn.leaving->Object().SetActive(false);
    // Cleared before the callback and the event, or a listener that asks for another page would be
    // refused.
    Animating = false;
    currentPageIndex = ClampedPage(turn.target);
    turn.callback();
    OnPageChanged.Raise(currentPageIndex);
}

}  // namespace zorvan
