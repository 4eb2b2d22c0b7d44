/*
 * Sets up the board of a level, deals its pictures and decides whether a stored board can be
 * played on. Both forms of StartSession let the base class begin the level and then call
 * CreateSession, which makes one card per pair and has DealPictures fill them. The arcade starts
 * go the same way, after switching the app flow's mode. CardsData is also the measure of winning:
 * once a session has started, an empty list means the level is beaten.
 */
#include "ZorvanPlugins/GameFlow/Records/LevelSession.h"

#include <set>

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyManager.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/MemoryGame/Memory.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"

namespace zorvan {

LevelSession::LevelSession(bool saveable, int level_id) : LevelSession(saveable) {
    Parameters = LevelParameters::OfLevel(level_id);
}

LevelSession::LevelSession(bool saveable, bool newSession, bool finishedSession, LevelParameters parameters, int level,
                           int tile, int coinsGained, int powerGained, std::optional<Moment> started)
    : LevelSession(saveable) {
    NewSession = newSession;
    FinishedSession = finishedSession;
    Parameters = std::move(parameters);
    SetLevel(level);
    SetTile(tile);
    SetCoinsGained(coinsGained);
    SetPowerGained(powerGained);
    // Without a given time, the start stays at the moment of construction.
    if (started) LevelStarted = *started;
}

LevelSession LevelSession::Copy() const {
    LevelSession copy(Saveable, NewSession, FinishedSession, Parameters, Level(), Tile(), CoinsGained(), PowerGained(),
                      LevelStarted);
    copy.LevelFinished = LevelFinished;
    copy.PlayerCannotWin = PlayerCannotWin;
    copy.FirstSave = FirstSave;
    return copy;
}

bool LevelSession::IsArcade() const {
    return Parameters.GameMode == GameMode::ARCADE || Parameters.SceneName == SceneNames::ArcadeGameScene;
}

bool LevelSession::CanBeResumed() const {
    if (!SceneNames::IsLevelScene(Parameters.SceneName) && Parameters.SceneName != SceneNames::ArcadeGameScene) {
        return false;
    }
    // An arcade level is dealt afresh, and goes on beyond the table.
    if (IsArcade()) return true;
    // Level 0 is drawn at random, so it needs no row of its own.
    if (Parameters.ID != 0 && !DBReader::GetLevelParameters(Parameters.ID)) return false;
    std::set<decltype(CardData::ID)> ids;
    for (const CardData& card : CardsData) ids.insert(card.ID);
    // The set drops repeated ids: cards 0, 1, 1 leave two ids for three cards, and the board is
    // refused. An empty board is refused too, since it would count as won at once.
    return !ids.empty() && ids.size() == CardsData.size() && ids.size() <= MemorySettings::MaxPairs;
}

void LevelSession::StartSession(int level_id, int level, int tile, bool lastLevel) {
    LevelSession_Template::StartSession(level_id, level, tile, lastLevel);
    CreateSession();
}

void LevelSession::StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel) {
    LevelSession_Template::StartSession(parameters, level, tile, lastLevel);
    CreateSession();
}

void LevelSession::StartArcadeSession(int level_id, int score, bool retryUsed) {
    // Set before the level starts, because a level's parameters are chosen by the app flow's
    // current mode.
    if (GameFlow* flow = GameFlow::i()) flow->GameMode = GameMode::ARCADE;
    Score = score;
    RetryUsed = retryUsed;
    StartSession(level_id, 0, 0, false);
    if (CurrencyManager* currency = CurrencyManager::i()) currency->SetCurrency(CurrencyManager::ARCADE_SCORE, Score);
}

void LevelSession::StartArcadeSession(int level_id, int score, Categories category, bool retryUsed) {
    StartArcadeSession(level_id, score, retryUsed);
    // The start above has already dealt a category of its own, so the wanted one is put in and the
    // pictures are dealt again.
    Parameters.Category = category;
    DealPictures();
}

void LevelSession::CreateSession() {
    Parameters.NumPairs = std::clamp(Parameters.NumPairs, 0, MemorySettings::MaxPairs);
    CardsData.assign(Parameters.NumPairs, {});
    // Numbering from 0 keeps the ids distinct, which CanBeResumed relies on.
    for (int index = 0; index < Parameters.NumPairs; ++index) CardsData[index].ID = index;
    DealPictures();
}

void LevelSession::DealPictures() {
    const Handle<Memory> memory = Memory::i();
    const std::vector<Sprite> pictures = memory->GetSpriteList(Parameters.Category, std::ssize(CardsData));
    for (std::size_t index = 0; index < CardsData.size(); ++index) {
        // When the category has too few pictures, the remaining cards get a blank sprite: with 3
        // pictures for 4 cards, the fourth is blank.
        CardsData[index].sprite = index < pictures.size() ? pictures[index] : Sprite();
        CardsData[index].category = Parameters.Category;
    }
}

void LevelSession::RestorePictures() {
    // The blank sprite's name is in the set from the start, so a missing picture fails to insert
    // just as a repeated one does. One such card has the whole board dealt again, while the card
    // ids stay.
    std::set<std::string> names{Sprite().Name()};
    for (const CardData& card : CardsData) {
        if (!names.insert(card.sprite.Name()).second) return DealPictures();
    }
}

void LevelSession::Fields(JsonFields& field) {
    LevelSession_Template::Fields(field);
    field("HintsTaken", HintsTaken);
    field("CardsData", CardsData);
    field("score", Score);
    field("IsGameSceneStarted", IsGameSceneStarted);
    if (!field.IsReading()) return;
    // The count may not fall below the cards still on the board: a stored 2 with 4 cards becomes
    // 4, up to MaxPairs.
    Parameters.NumPairs = std::min(std::max<int>(Parameters.NumPairs, std::ssize(CardsData)), MemorySettings::MaxPairs);
}

}  // namespace zorvan
