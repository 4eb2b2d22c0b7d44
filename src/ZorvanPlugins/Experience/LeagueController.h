#pragma once

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Experience/LeagueRule.h"

namespace zorvan {

/// The player's league and division on a screen.
class LeagueController : public Component, public LeagueRule {};

}  // namespace zorvan
