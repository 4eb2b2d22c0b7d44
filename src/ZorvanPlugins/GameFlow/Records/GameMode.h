#pragma once

namespace zorvan {

/// The ways a level can be played. Saved by number.
enum class GameMode { NORMAL, ARCADE, SPECIAL_EVENT_TIME, SPECIAL_EVENT_MOVES, CUSTOM, NORMAL_EASY };

}  // namespace zorvan
