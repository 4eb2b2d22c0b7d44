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
    const auto [dialog, popUp] = AddPopUp<ArcadeWinPopUp>(root, {"<ARCADE_WIN_TITLE>", 970, theme::Amber});
    AddHero(dialog.paper, "Large/party-popper", Mood::Bright);
    popUp.levelCompleted = AddMessage(dialog.paper, "", 68);
    popUp.levelCompleted->Object().SetName("levelCompleted");
    popUp.continueBtn = kit::TextButton(dialog.paper, "continueBtn", Row(0), theme::Green, "<CONTINUE>");
    AddConfettiCannons(dialog.content);
}

void BuildArcadeLosePopUp(SceneObject& root) {
    const auto [dialog, popUp] = AddPopUp<ArcadeLosePopUp>(root, {"<ARCADE_LOSE_TITLE>", 1270, theme::Coral});
    SceneObject& paper = dialog.paper;
    AddHero(paper, "Large/alarm-clock", Mood::Sad);
    kit::Caption(paper, "ScoreLabel", At(anchor::Top, {0, -565}, {700, 70}), "<ARCADE_FINAL_SCORE>",
                 {.color = theme::SoftInk});
    popUp.scoreText = kit::Headline(paper, "scoreText", At(anchor::Top, {0, -675}, {820, 170}), "0", 130);
    kit::PopIn(popUp.scoreText->Object(), 0.25f);

    // The restart button's lives and countdown stand out above and below it.
    Place restart = Row(1);
    restart.position.y += 36;
    popUp.continueBtn = AddVideoButton(popUp, paper, "continueBtn", 2, "<CONTINUE>");
    Rect& video = popUp.continueBtn->GetRect();
    video.SetPosition(video.Position() + Vec2{0, 56});
    MakeRoomFor(*popUp.continueBtn, paper);
    popUp.restartBtn = AddArcadeButton(paper, "restartBtn", restart, "<ARCADE_RESTART>");
    popUp.endGameBtn = kit::TextButton(paper, "endGameBtn", Row(0), theme::Snow, "<ARCADE_END>");
}

void BuildArcadeNoCoinsPopUp(SceneObject& root) {
    const auto [dialog, popUp] = AddPopUp<ArcadeNoCoinsPopUp>(root, {"<NO_LIVES_TITLE>", 970, theme::Amber});
    popUp.AndroidBackClosable = true;
    popUp.adAmountText = AddAmount(AddHero(dialog.paper, "Large/red-heart", Mood::Bright), "adAmountText");
    AddMessage(dialog.paper, "<NO_LIVES_TEXT>");
    popUp.watchAdBtn = AddVideoButton(popUp, dialog.paper, "watchAdBtn", 0, "<WATCH_VIDEO>");
    SceneObject& notice = kit::Rounded(dialog.paper, "limitNotice", Row(0), theme::Sand, 42).Object();
    kit::Caption(notice, "Caption", Fill({28, 6, 28, 6}), "<NO_LIVES_LIMIT>", {.size = 44, .color = theme::SoftInk});
    popUp.limitNotice = notice;
    popUp.closeBtn = dialog.AddCloseButton("closeBtn");
}

}  // namespace zorvan
