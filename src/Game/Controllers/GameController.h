#pragma once

#include "Engine/Core/Event.h"

namespace zorvan {

/// The controller of the level being played.
class GameController {
public:
    /// The level was paused (true) or goes on (false).
    static inline Event<bool> OnPauseGame;
};

}  // namespace zorvan
