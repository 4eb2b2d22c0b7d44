/*
 * Builds the three arcade pop-ups: won, lost and out of lives. In each, `kit::AddPopUp` makes the
 * dialog together with its controller, and the builder then adds the contents to the paper and
 * stores the parts that change or get tapped in the controller's fields. Rows of buttons are
 * counted from the bottom, with row 0 the lowest. Buttons that play a video come from
 * `AddVideoButton`, which also fills the controller's `loadingGO`.
 */
#include "Game/Arcade/ArcadeButtonUI.h"
#include "Game/Arcade/ArcadeLosePopUp.h"
#include "Game/Arcade/ArcadeNoCoinsPopUp.h"
#include "Game/Arcade/ArcadeWinPopUp.h"
#include "Screens/Results/DialogParts.h"
#include "Screens/Results/MenuParts.h"
#include "Screens/Results/ResultPopUps.h"

namespace zorvan {

using namespace results;

void BuildArcadeWinPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<ArcadeWinPopUp>(root, {"<ARCADE_WIN_TITLE>", 970});
    kit::AddHero(dialog.paper, "Large/party-popper");
    popUp.levelCompleted = kit::AddMessage(dialog.paper, "", 3, 68);
    popUp.levelCompleted->Object().SetName("levelCompleted");
    popUp.continueBtn = kit::TextButton(dialog.paper, "continueBtn", kit::Row(0), theme::Green, "<CONTINUE>");
    // Goes on the content and not on the paper, because the cannons move to the back of their
    // parent and have to end up behind the whole panel.
    AddConfettiCannons(dialog.content);
}

void BuildArcadeLosePopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<ArcadeLosePopUp>(root, {"<ARCADE_LOSE_TITLE>", 1270, theme::Coral});
    SceneObject& paper = dialog.paper;
    kit::AddHero(paper, "Large/alarm-clock", kit::Mood::Sad);
    kit::Caption(paper, "ScoreLabel", At(anchor::Top, {0, -565}, {700, 70}), "<ARCADE_FINAL_SCORE>",
                 {.color = theme::SoftInk});
    popUp.scoreText = kit::Headline(paper, "scoreText", At(anchor::Top, {0, -675}, {820, 170}), "0", 130);
    kit::PopIn(popUp.scoreText->Object(), 0.25f);

    // The restart button's lives and countdown stand out above and below it.
    Place restart = kit::Row(1);
    // Row 1 rises by 36 and the video button in row 2 by 56, so the gap below the restart button
    // grows by 36 and the one above it by 20.
    restart.position.y += 36;
    popUp.continueBtn = AddVideoButton(popUp, paper, "continueBtn", 2, theme::Green, "<CONTINUE>");
    Rect& video = popUp.continueBtn->GetRect();
    video.SetPosition(video.Position() + Vec2{0, 56});
    // The height of 1270 counts two rows; the third is added only while the continue button is
    // enabled.
    MakeRoomFor(*popUp.continueBtn, paper);
    popUp.restartBtn = AddArcadeButton(paper, "restartBtn", restart, "<ARCADE_RESTART>");
    popUp.endGameBtn = kit::TextButton(paper, "endGameBtn", kit::Row(0), theme::Snow, "<ARCADE_END>");
}

void BuildArcadeNoCoinsPopUp(SceneObject& root) {
    const auto [dialog, popUp] = kit::AddPopUp<ArcadeNoCoinsPopUp>(root, {"<NO_LIVES_TITLE>", 970});
    popUp.AndroidBackClosable = true;
    popUp.adAmountText = AddAmount(kit::AddHero(dialog.paper, "Large/red-heart"), "adAmountText");
    kit::AddMessage(dialog.paper, "<NO_LIVES_TEXT>");
    popUp.watchAdBtn = AddVideoButton(popUp, dialog.paper, "watchAdBtn", 0, theme::Amber, "<WATCH_VIDEO>");
    // Lies in row 0 just like `watchAdBtn`, so the two would cover each other if both were shown.
    SceneObject& notice = kit::Rounded(dialog.paper, "limitNotice", kit::Row(0), theme::Sand, 42).Object();
    kit::Caption(notice, "Caption", Fill({28, 6, 28, 6}), "<NO_LIVES_LIMIT>", {.size = 44, .color = theme::SoftInk});
    popUp.limitNotice = notice;
    popUp.closeBtn = dialog.AddCloseButton("closeBtn");
}

}  // namespace zorvan
