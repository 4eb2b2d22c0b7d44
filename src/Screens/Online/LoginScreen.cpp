#include "Screens/Kit/Kit.h"
#include "Screens/Online/OnlineParts.h"
#include "Screens/Online/OnlinePopUps.h"
#include "ZorvanPlugins/Multiplayer/LoginPopUp.h"
#include "ZorvanPlugins/Widgets/Template_Animation_UIPanel.h"

namespace zorvan {
namespace {

void AddTrophyWithMedals(SceneObject& paper) {
    SceneObject& prizes = kit::Group(paper, "Prizes", At(anchor::Top, {0, -380}, Square(340)));
    kit::Sunburst(prizes, At({}, Square(560)));
    kit::Picture(prizes, "Silver", At({-270, -60}, Square(170)), "Icons/2nd-place-medal").GetRect().SetRotation(12);
    kit::Picture(prizes, "Bronze", At({270, -60}, Square(170)), "Icons/3rd-place-medal").GetRect().SetRotation(-12);
    kit::Bob(kit::Picture(prizes, "Trophy", Fill(), "Large/trophy").Object());
}

}  // namespace

void BuildLoginPopUp(SceneObject& root) {
    const kit::Dialog dialog = kit::AddDialog(root, {.title = "<RANKING_TITLE>", .height = 1160});
    LoginPopUp& popUp = root.Add<LoginPopUp>();
    popUp.AndroidBackClosable = true;
    popUp.animPanel = dialog.animation;
    popUp.closeButton = dialog.AddCloseButton();

    AddTrophyWithMedals(dialog.paper);
    kit::Caption(dialog.paper, "Invitation", At(anchor::Bottom, {0, 385}, {780, 220}), "<LOGIN_TEXT>", {.size = 50});
    const Place button = At(anchor::Bottom, {0, 155}, {640, 170});
    popUp.signInBtn = kit::TextButton(dialog.paper, "signInBtn", button, theme::Green, "<LOGIN_SIGN_IN>");

    // It takes the place of the button, and leaves the way out free.
    Image& cover = kit::Plain(dialog.paper, "loadingPanel", At(anchor::Bottom, {0, 155}, {700, 200}), theme::Paper);
    cover.catchesTaps = true;
    AddWaitingRing(cover.Object(), At({}, Square(150)));
    cover.Object().SetActive(false);
    popUp.loadingPanel = cover.Object();
}

}  // namespace zorvan
