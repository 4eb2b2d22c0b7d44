/*
 * Decides whether the current level asks for a rating, shows the question and records the answer.
 * CheckRatePopup reads the level and the flags through virtual accessors, which RateManager serves
 * from the session and the profile of the GameFlow, so a session has to exist before a check.
 */
#include "ZorvanPlugins/Rate/RateManager.h"

#include <algorithm>

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Linker/Linker.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/RemoteConfig/RemoteConfigManager.h"

namespace zorvan {
namespace {

GameFlow& RatedFlow() {
    return *Handle(GameFlow::i());
}

}  // namespace

void RateSettings::Fields(JsonFields& field) {
    field("RateLevels", RateLevels);
    field("PopUpPreset_first", PopUpPreset_first);
    field("PopUpPreset_second_Android", PopUpPreset_second_Android);
    field("PopUpPreset_second_IOS", PopUpPreset_second_IOS);
}

void RateManager_Template::Initialize(std::shared_ptr<RateSettings> asset) {
    // With no preset to ask with, no level asks.
    if (!asset) return;
    // Only the first asset finds RateSettings_Object empty and becomes _settings. A later one
    // replaces RateSettings_Object but is not read from.
    if (!std::exchange(RateSettings_Object, asset)) _settings = asset;
    _settings->RateLevels = RemoteConfigManager::GamePlaySettings().RATE_LEVELS;
}

bool RateManager_Template::CheckRatePopup(bool ShowPopUp, Action onRateCompleted) {
    // The count serves as a bool: with levels 5 and 12 listed, level 5 gives 1 and level 6 gives
    // 0.
    const bool due = !RatePopUpSeen() && !NewSession() && std::ranges::count(LevelsToShowRatePopUp(), CurrentLevelID());
    // A plain query ends here: it does not run onRateCompleted, and it ignores
    // RatePopUpOnThisLevel.
    if (!ShowPopUp) return due;
    const bool asks = due && !RatePopUpOnThisLevel();
    asks ? Ask(std::move(onRateCompleted)) : onRateCompleted();
    return asks;
}

void RateManager_Template::Ask(Action onRateCompleted) {
    const auto answered = [this, onRateCompleted](PopUpResponse response) {
        // An answer other than Yes leaves the flag unset, so a later listed level can ask again.
        if (response == PopUpResponse::Yes) {
            SetRatePopUpSeen(true);
            if (Linker::i()) Linker::i()->OPEN_MARKET_LINK();
        }
        onRateCompleted();
    };
    PopUp::ShowPopUp(SecondPopUp_PresetAlias_Android(), {this, answered});
}

bool RateManager::RatePopUpOnThisLevel() const {
    return RatedFlow().CurrentSession->RatePopUpOnThisLevel;
}

void RateManager::SetRatePopUpOnThisLevel(bool asked) {
    RatedFlow().CurrentSession->RatePopUpOnThisLevel = asked;
}

int RateManager::CurrentLevelID() const {
    return RatedFlow().CurrentSession->Parameters.ID;
}

bool RateManager::NewSession() const {
    return RatedFlow().CurrentSession->NewSession;
}

bool RateManager::RatePopUpSeen() const {
    return RatedFlow().Profile->RatePopUpSeen;
}

void RateManager::SetRatePopUpSeen(bool seen) {
    RatedFlow().Profile->RatePopUpSeen = seen;
}

}  // namespace zorvan
