/*
 * Builds the invitation to sign in: a trophy between two medals, a message and a button. The
 * pop-up also gets a cover with a waiting ring, which hides the button while it is active.
 */
#include "Screens/Kit/Dialogs.h"
#include "Screens/Kit/Kit.h"
#include "Screens/Online/OnlinePopUps.h"
#include "ZorvanPlugins/Multiplayer/LoginPopUp.h"

namespace zorvan {
namespace {

void AddTrophyWithMedals(SceneObject& paper) {
    SceneObject& hero = kit::AddHero(paper, "Large/trophy");
    // The two medals mirror each other, in place and in tilt.
    kit::Picture(hero, "Silver", At({-270, -60}, Square(170)), "Icons/2nd-place-medal").GetRect().SetRotation(12);
    kit::Picture(hero, "Bronze", At({270, -60}, Square(170)), "Icons/3rd-place-medal").GetRect().SetRotation(-12);
}

}  // namespace

void BuildLoginPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<LoginPopUp>(root, {.title = "<RANKING_TITLE>", .height = 970});
    popUp.AndroidBackClosable = true;
    popUp.closeButton = dialog.AddCloseButton();

    AddTrophyWithMedals(dialog.paper);
    kit::AddMessage(dialog.paper, "<LOGIN_TEXT>");
    popUp.signInBtn = kit::TextButton(dialog.paper, "signInBtn", kit::Row(0), theme::Green, "<LOGIN_SIGN_IN>");

    // It takes the place of the button, and leaves the way out free.
    Image& cover = kit::Plain(dialog.paper, "loadingPanel",
                              At(anchor::Bottom, kit::Row(0).position, kit::RowSize + Square(20)), theme::Paper);
    // The cover is 20 larger than the button's row both ways, so 10 stand over on each side and no
    // edge shows. By catching taps it also keeps the button from being pressed again during the
    // wait.
    cover.catchesTaps = true;
    kit::WaitingRing(cover.Object(), "Ring", At({}, Square(150)));
    cover.Object().SetActive(false);
    popUp.loadingPanel = cover.Object();
}

}  // namespace zorvan
