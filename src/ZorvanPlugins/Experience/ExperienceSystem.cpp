/*
 * Turns a merged session's score into experience, leaving the old total and a level-up flag in
 * static fields for a later report to join with the current profile.
 */
#include "ZorvanPlugins/Experience/ExperienceSystem.h"

#include "Engine/Core/Log.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {

void ExperienceSystem::Initialize() {
    Log::Info("Init Experiencia");
    GEvent_MergeSessionResults::RegisterListener(&MergeResults);
}

void ExperienceSystem::MergeResults(GEvent_MergeSessionResults& info) {
    Log::Info("Merge Experiencia");
    Profile& profile = *info.profile;
    // Kept from before the write, as the comparison below needs the old rank.
    const int rank = profile.CurrentRank;
    initialExp = profile.CurrentExp();
    // The sum stops at the range of int instead of wrapping, and a negative total becomes 0: 30
    // and -50 give 0.
    profile.SetCurrentExp(std::max(SaturatingAdd(initialExp, info.levelSession->Score), 0));
    newLevel = profile.CurrentRank > rank;
}

void ExperienceSystem::FireUpdateExp() {
    const Profile* profile = GameFlow::CurrentProfile();
    if (!profile) return;
    GEvent_Data_Exp{.initialExp = initialExp,
                    .exp = profile->CurrentExp(),
                    .level = profile->CurrentRank,
                    .newLevel = std::exchange(newLevel, false)}
        .FireEvent();
}

}  // namespace zorvan
