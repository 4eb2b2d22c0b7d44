#include "ZorvanPlugins/GameFlow/GameFlow.h"

#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void GameFlow::GoToArcadeGame() {
    ShowArcadePopUp = true;
    RenewSession();
    CurrentSession->StartArcadeSession(1, 0, false);
    AnnounceNewSession(1);
    CurrentSession->Save();
    EnterSessionScene(isGameScene());
}

Categories GameFlow::GetLastCategory() {
    const LevelProfile* last = GetLastLevelHistory();
    return last ? last->Parameters.Category : Categories::ANIMALS;
}

void GameFlow::ThisInstanceIsTest() {
    int level = 1;
    TestLevel(level);
    CurrentSession = std::make_shared<LevelSession>(false, false, false, level, 1, 3, 0, 0);
    if (TestLevel) CurrentSession->StartSession(level, 1, 1, false);
}

void GameFlow::AdaptGame(int version) {
    // Before version 4 a special level was stored with its own mode, and so did not count as progress.
    if (version != 4) return;
    for (LevelProfile& entry : Profile->LevelHistory) entry.Parameters.GameMode = zorvan::GameMode::NORMAL;
}

}  // namespace zorvan
