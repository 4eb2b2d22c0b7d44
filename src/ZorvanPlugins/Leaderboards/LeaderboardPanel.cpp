/*
 * Fills a panel with the rows of one board and slides it in and out. Initialize takes the podium's
 * rows for the first places and pooled rows for the rest, after ClearPool has stopped running
 * slides and released the rows of the previous filling. Visibility is a matter of scale: 0 hides
 * the panel and 1 shows it.
 */
#include "ZorvanPlugins/Leaderboards/LeaderboardPanel.h"

#include "Engine/UI/ScrollView.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void LeaderboardPanel::Initialize(const std::vector<ZorvanUser>& leaders, bool hidden) {
    if (!scoresPool) scoresPool.emplace(rowTemplate, *scoresParent, PooledRows);
    ClearPool();
    const Profile* profile = GameFlow::CurrentProfile();
    // The row is chosen before the place is incremented, so both use the same zero-based place.
    // The check for an empty id keeps a player without one from being marked as the owner of such
    // an entry.
    for (std::size_t place = 0; const ZorvanUser& user : leaders) {
        ScoresUI& row = place < podium.size() ? *podium[place] : scoresPool->GetPoolObject();
        row.Initialize(user, place++, profile && !user.uid.empty() && user.uid == profile->User.uid, true);
    }
    scoresParent->rect.SetPosition({});
    // Leftover scrolling would otherwise carry the list away from the top again.
    if (auto* view = scoresParent->GetAbove<ScrollView>()) view->StopMovement();
    GetRect().SetScale(hidden ? 0.f : 1.f);
    podiumGO->SetActive(!leaders.empty());
    emptyGO->SetActive(leaders.empty());
}

void LeaderboardPanel::ClearPool() {
    // A slide that is still running would move the panel away from the position set below.
    StopRoutines();
    if (scoresPool) scoresPool->ClearPool();
    for (const Handle<ScoresUI>& row : podium) row->ReleasePoolObject();
    GetRect().SetPosition({});
}

Routine LeaderboardPanel::_Show(bool goRight, Action callback) {
    GetRect().SetScale(1);
    Routine slide = Slide(goRight ? 1 : -1, 0);
    co_await slide;
    callback();
}

Routine LeaderboardPanel::_Hide(bool goRight) {
    Routine slide = Slide(0, goRight ? 1 : -1);
    co_await slide;
    // Only after the slide, so that the panel stays visible while it leaves.
    GetRect().SetScale(0);
}

Routine LeaderboardPanel::Slide(float from, float to) {
    for (float timer = 0; timer < 1;) {
        timer += Time::RealDelta() * speed;
        // With a width of 800, a slide from 1 to 0 stands at x = 600 when the timer is 0.25. At a
        // speed of 4 the whole way takes a quarter of a second.
        GetRect().SetPosition({Lerp(from, to, timer) * GetRect().Size().x, 0});
        co_await NextFrame();
    }
}

}  // namespace zorvan
