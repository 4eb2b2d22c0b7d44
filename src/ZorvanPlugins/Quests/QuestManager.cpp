/*
 * Supplies the game's side of quests: the figures each type of condition is checked against, and
 * the payment when a quest is collected. The base manager or a condition asks GetParametersOfType
 * for a provider and calls it at the moment of the check, so the figures are current. Providers
 * fall back to zero or false when the app flow, session or wallet is absent.
 */
#include "ZorvanPlugins/Quests/QuestManager.h"

#include <algorithm>
#include <map>

#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"

namespace zorvan {
namespace {

int WonLevelCount() {
    GameFlow* flow = GameFlow::i();
    return flow && flow->Profile ? flow->Profile->GetHistory_DistinctLevelsCompleted(flow->GB_LevelWonThreshold()) : 0;
}

LevelSession* SessionUnderCheck() {
    return GameFlow::i() ? GameFlow::i()->CurrentSession.get() : nullptr;
}

}  // namespace

bool QuestManager::isANYQuestReadyToCollect() {
    // Looks in the completed list, since a quest is moved there before it can be collected.
    return std::ranges::any_of(CompletedQuest(), [](const auto& quest) { return quest && quest->IsReadyToCollect(); });
}

void QuestManager::QuestCollected(Quest& quest) {
    Trace::LogFormat("QM: Quest Collected! {0}({1}) => +{2}", quest.Type(), quest.ID(), quest.Reward());
    CurrencyAnimation animation;
    // The coins fly from the button the player last pressed; without one they are added with the
    // default animation.
    if (LastQuestButtonClickedByPlayer) {
        animation.AnimateParticles = true;
        animation.Particles_StartPoint = LastQuestButtonClickedByPlayer->rect.WorldPosition();
    }
    auto* wallet = CurrencyManager::i();
    if (wallet) wallet->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, quest.Reward(), animation);
}

ValidateParameterHandler QuestManager::GetParametersOfType(std::string_view type) {
    // Built on the first call and kept. The keys must equal the type strings of the conditions
    // exactly, and a new type needs an entry here before it can be checked.
    static const std::map<std::string_view, ValidateParameters (*)()> providers = {
        {"LEVELS", LevelsParameters}, {"TILE", PageParameters},   {"RUSH", RushParameters},
        {"PLAY", PlayParameters},     {"HINT", HintParameters},   {"SHARE", ShareParameters},
        {"SHOP", ShopParameters},     {"FLASH", FlashParameters}, {"SUPERFLASH", SuperFlashParameters},
        {"HIDDEN", HiddenParameters},
    };
    if (const auto provider = providers.find(type); provider != providers.end()) return provider->second;
    Trace::LogError("QM: No encuentro el tipo de PARAMETRO!");
    // Becomes an empty handler, which callers must test before calling.
    return nullptr;
}

ValidateParameters QuestManager::LevelsParameters() {
    return {.ParameterInt1 = WonLevelCount(), .ParameterBool1 = true};
}

ValidateParameters QuestManager::PageParameters() {
    LevelSession* session = SessionUnderCheck();
    // Outside a session the answer is level 0, not won.
    if (!session) return {};
    return {.ParameterInt1 = session->Parameters.ID, .ParameterBool1 = session->PlayerWon()};
}

ValidateParameters QuestManager::RushParameters() {
    // Passes on the win without the level's ID, so ParameterInt1 stays 0 whichever level was
    // played.
    return {.ParameterBool1 = PageParameters().ParameterBool1};
}

ValidateParameters QuestManager::StarsParameters() {
    return {.ParameterInt1 = WonLevelCount()};
}

ValidateParameters QuestManager::MoneyParameters() {
    auto* wallet = CurrencyManager::i();
    return {.ParameterInt1 = wallet ? wallet->GetCurrency(CurrencyManager::MONEY) : 0};
}

}  // namespace zorvan
