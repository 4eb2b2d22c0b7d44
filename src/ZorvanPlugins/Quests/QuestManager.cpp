#include "ZorvanPlugins/Quests/QuestManager.h"

#include <map>

#include "Engine/Core/Random.h"
#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/Quests/QuestProfile.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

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

void QuestSettings::Fields(JsonFields& field) {
    field("FirstLevelsMenuQuestID", FirstLevelsMenuQuestID);
}

std::string QuestManager_Template::GenerateUniqueID(const std::string& type, int id) {
    constexpr int Draws = 999;
    const std::string base = type + std::to_string(id);
    std::string candidate = base;
    // The draws could all be taken; counting on beyond them must find a free one.
    for (int attempt = 1; CheckUniqueID(candidate); ++attempt) {
        candidate = base + std::to_string(attempt <= Draws ? Random::Range(1, Draws + 1) : attempt);
    }
    return candidate;
}

bool QuestManager_Template::CheckUniqueID(std::string_view s) {
    const QuestProfile* profile = QuestProfile::OfPlayer();
    return profile && profile->HasQuest(s);
}

QuestList QuestManager_Template::GenerateDefaultListOfQuest() {
    return DBReader_Template::GetAllStartingNonLevelsMenuQuestList(LevelsQuest());
}

std::shared_ptr<Quest> QuestManager_Template::FirstLevelsMenuQuest() {
    if (GameFlow::i() && !GameFlow::i()->GB_UseMapQuests()) return nullptr;
    return DBReader_Template::GetQuestByID(settings->FirstLevelsMenuQuestID);
}

ValidateParameterHandler QuestManager::GetParametersOfType(std::string_view type) {
    static const std::map<std::string_view, ValidateParameters (*)()> providers = {
        {"LEVELS", LevelsParameters}, {"TILE", PageParameters},   {"RUSH", RushParameters},
        {"PLAY", PlayParameters},     {"HINT", HintParameters},   {"SHARE", ShareParameters},
        {"SHOP", ShopParameters},     {"FLASH", FlashParameters}, {"SUPERFLASH", SuperFlashParameters},
        {"HIDDEN", HiddenParameters},
    };
    if (const auto provider = providers.find(type); provider != providers.end()) return provider->second;
    Trace::LogError("QM: No encuentro el tipo de PARAMETRO!");
    return nullptr;
}

ValidateParameters QuestManager::LevelsParameters() {
    return {.ParameterInt1 = WonLevelCount(), .ParameterBool1 = true};
}

ValidateParameters QuestManager::PageParameters() {
    LevelSession* session = SessionUnderCheck();
    if (!session) return {};
    return {.ParameterInt1 = session->Parameters.ID, .ParameterBool1 = session->PlayerWon()};
}

ValidateParameters QuestManager::RushParameters() {
    return {.ParameterBool1 = PageParameters().ParameterBool1};
}

ValidateParameters QuestManager::StarsParameters() {
    return {.ParameterInt1 = WonLevelCount()};
}

ValidateParameters QuestManager::MoneyParameters() {
    auto* wallet = CurrencyManager_Template::i();
    return {.ParameterInt1 = wallet ? wallet->GetCurrency("Money") : 0};
}

}  // namespace zorvan
