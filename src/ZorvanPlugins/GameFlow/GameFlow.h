#pragma once

#include "ZorvanPlugins/GameFlow/GameFlow_Template.h"
#include "ZorvanPlugins/MemoryGame/Categories.h"

namespace zorvan {

/// The app flow of this game: adds the arcade run and the steps between versions of the profile.
class GameFlow : public GameFlow_Template {
public:
    static constexpr auto GameBehaviour_ResLocation = GameBehaviour_ResourcesLocation;

    /// A level controller answers with its `Test_Level` here, and a testing app flow then starts that level.
    static inline Callback<int&> TestLevel;

    int SelectedSize = 0;
    /// An arcade run has just been started from the menu, so its tutorial is due.
    bool ShowArcadePopUp = false;

    /// Starts an arcade run. A level in progress is dropped.
    void GoToArcadeGame();
    /// Of the last level in the history.
    Categories GetLastCategory();
    RoutineHandle _waitFor(float time, Action act) { return After(time, std::move(act)); }

protected:
    void ThisInstanceIsTest() override;
    void FirstInit() override {}
    void AdaptGame(int version) override;
};

}  // namespace zorvan
