/*
 * Announces a completed arcade level, with its number if a session is running, and waits for the
 * continue button. That button leads to ClosePopUp, which hands DoOnClose to Close.
 */
#include "Game/Arcade/ArcadeWinPopUp.h"

#include "Engine/UI/Text.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSystem.h"
#include "ZorvanPlugins/VantuLocalization/Localization.h"
#include "ZorvanPlugins/Widgets/TButton.h"

namespace zorvan {

void ArcadeWinPopUp::OnWake() {
    Bind(continueBtn, {this, &ArcadeWinPopUp::ClosePopUp});
}

void ArcadeWinPopUp::InitializePopUp() {
    SoundSystem::Play("level_completed");
    const GameFlow* flow = GameFlow::i();
    // Without a label, a flow or a session the text stays as it was, and the pop-up still opens.
    if (levelCompleted && flow && flow->CurrentSession) {
        const std::string level = std::to_string(flow->CurrentSession->Parameters.ID);
        levelCompleted->SetText(Localization::Translate("<LEVEL_COMPLETED>", {level}));
    }
    continueBtn->Show();
    Enter();
}

void ArcadeWinPopUp::PlayExit() {
    continueBtn->Hide();
    ExitAfter(0.2f);
}

}  // namespace zorvan
