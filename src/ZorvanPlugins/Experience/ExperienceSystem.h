#pragma once

#include "ZorvanPlugins/Events/FlowEvents.h"

namespace zorvan {

/// Adds the score of each merged session to the player's experience, and tells the screens what changed.
class ExperienceSystem {
public:
    static void Initialize();
    static void MergeResults(GEvent_MergeSessionResults& info);
    /// Raises `GEvent_Data_Exp`. Only the first one after a merge reports its new level.
    static void FireUpdateExp();

private:
    /// The last merge raised the player's level.
    static inline bool newLevel = false;
    /// The experience before the last merge.
    static inline int initialExp = 0;
};

}  // namespace zorvan
