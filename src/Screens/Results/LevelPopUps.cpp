/*
 * Builds the pop-ups for a won level, a lost level, leaving a level and the offer of a hint for a
 * video. Each builder takes a dialog and its controller from `kit::AddPopUp`, fills the paper and
 * stores the buttons in the controller, which is where their taps are handled; only the share
 * button gets its action here. The height passed in has to fit the number of button rows.
 */
#include "Game/Results/LosePopUp.h"
#include "Game/Results/QuitPopUp.h"
#include "Game/Results/VideoRewardPopUp.h"
#include "Game/Results/WinPopUp.h"
#include "Screens/Results/DialogParts.h"
#include "Screens/Results/LeagueView.h"
#include "Screens/Results/ResultPopUps.h"
#include "ZorvanPlugins/Experience/LeagueController.h"
#include "ZorvanPlugins/Sharing/Share.h"

namespace zorvan {

using namespace results;

void BuildWinPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<WinPopUp>(root, {.height = 1130});
    // No title is passed to the dialog here, so the controller is given the text to write one.
    popUp.titleText = dialog.title;
    popUp.league = AddLeagueView(dialog.paper);
    // After the medal, so that its confetti never hides the way to share.
    const Place corner = At(anchor::TopRight, {-100, -190}, Square(120));
    kit::RoundButton(dialog.paper, "ShareWithSCREENSHOT", corner, "Kit/share", theme::Blue)
        .OnClick.Add(&Share::ShareWithSCREENSHOT);
    popUp.continueBtn = kit::TextButton(dialog.paper, "continueBtn", kit::Row(0), theme::Green, "<CONTINUE>");
    // Only the caption breathes, so the button itself keeps its size and its area for taps.
    kit::Breathe(kit::CaptionOf(*popUp.continueBtn).Object());
    AddConfettiCannons(dialog.content);
}

void BuildLosePopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<LosePopUp>(root, {"<LOSE_TITLE>", 970, theme::Coral});
    kit::AddHero(dialog.paper, "Large/crying-face", kit::Mood::Sad);
    kit::AddMessage(dialog.paper, "<LOSE_TEXT>");
    popUp.retryBtn = AddVideoButton(popUp, dialog.paper, "retryBtn", 1, theme::Green, "<LOSE_RETRY>");
    // The height of 970 has room for the give-up button alone. While the retry button in row 1 is
    // enabled the panel is one `RowPitch` higher, and it shrinks back when that button goes.
    MakeRoomFor(*popUp.retryBtn, dialog.paper);
    popUp.continueBtn = kit::TextButton(dialog.paper, "continueBtn", kit::Row(0), theme::Snow, "<LOSE_GIVE_UP>");
}

void BuildQuitPopUp(SceneObject& root) {
    // Both buttons are a fixed part of this dialog, so the height counts two rows from the start
    // and needs no `MakeRoomFor`.
    const auto [dialog, popUp] = kit::AddPopUp<QuitPopUp>(root, {"<QUIT_TITLE>", 1150});
    popUp.AndroidBackClosable = true;
    kit::AddHero(dialog.paper, "Large/door", kit::Mood::Sad);
    kit::AddMessage(dialog.paper, "<QUIT_TEXT>");
    popUp.stayBtn = kit::TextButton(dialog.paper, "stayBtn", kit::Row(1), theme::Green, "<QUIT_STAY>");
    popUp.exitBtn = kit::TextButton(dialog.paper, "exitBtn", kit::Row(0), theme::Coral, "<QUIT_LEAVE>");
    popUp.closeBtn = dialog.AddCloseButton("closeBtn");
}

void BuildVideoRewardedPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<VideoRewardPopUp>(root, {"<HINT_TITLE>", 970});
    popUp.AndroidBackClosable = true;
    // `AddHero` returns the picture's object, and the amount becomes its child, so it is placed
    // relative to the picture.
    popUp.amountText = AddAmount(kit::AddHero(dialog.paper, "Large/light-bulb"), "amountText");
    kit::AddMessage(dialog.paper, "<HINT_OFFER_TEXT>");
    popUp.acceptBtn = AddVideoButton(popUp, dialog.paper, "acceptBtn", 0, theme::Amber, "<WATCH_VIDEO>");
    popUp.closeBtn = dialog.AddCloseButton("closeBtn");
}

}  // namespace zorvan
