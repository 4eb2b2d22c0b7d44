#pragma once

#include "Screens/Kit/Kit.h"

namespace zorvan {
class Animator;
class LeagueController;
}  // namespace zorvan

namespace zorvan::results {

struct League {
    const char* name;
    const char* medal;
};

inline constexpr League Leagues[] = {{"<LEAGUE_BRONZE>", "Rewards/medal-bronze"},
                                     {"<LEAGUE_SILVER>", "Rewards/medal-silver"},
                                     {"<LEAGUE_GOLD>", "Rewards/medal-gold"},
                                     {"<LEAGUE_PLATINUM>", "Rewards/medal-platinum"},
                                     {"<LEAGUE_DIAMOND>", "Rewards/medal-diamond"}};

/// The medal, the league's title, its points and the experience bar, in the top 860 of a dialog's paper.
LeagueController& AddLeagueView(SceneObject& paper);

/// The medal alone, with all that it plays for a `LeagueController`. It is inactive until that shows it.
Animator& AddMedal(SceneObject& parent, Place place);

}  // namespace zorvan::results
