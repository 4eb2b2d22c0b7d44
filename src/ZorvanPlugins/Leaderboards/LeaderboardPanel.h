#pragma once

#include <optional>
#include <vector>

#include "ZorvanPlugins/Leaderboards/ScoresUI.h"

namespace zorvan {

/// One board as a scrolling list that slides in and out sideways. The first places have rows of their own.
class LeaderboardPanel : public Component {
public:
    static constexpr int PooledRows = 22;

    /// One of these two is active: the second while nobody is on the board.
    Handle<SceneObject> podiumGO, emptyGO;
    std::vector<Handle<ScoresUI>> podium;
    /// The rows after the podium are copies of this, under `scoresParent`.
    Template rowTemplate;
    Handle<SceneObject> scoresParent;
    /// Panel widths a second.
    float speed = 4;

    void Initialize(const std::vector<ZorvanUser>& leaders, bool hidden);
    void ClearPool();

    /// Comes in from the right or from the left; `callback` runs a frame after it has arrived.
    void Show(bool goRight, Action callback = {}) { Start(_Show(goRight, std::move(callback))); }
    /// Leaves to that side.
    void Hide(bool goRight) { Start(_Hide(goRight)); }

private:
    Routine _Show(bool goRight, Action callback);
    Routine _Hide(bool goRight);
    /// Between two offsets, in panel widths.
    Routine Slide(float from, float to);

    std::optional<Pool<ScoresUI>> scoresPool;
};

}  // namespace zorvan
