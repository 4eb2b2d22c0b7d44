/*
 * Tests the reader of the game's tables: levels grouped into tiles, quests built from rows, word
 * tables, and the download of a table file. Load feeds BBDDManager either the shipped asset or one
 * written from the given text, and the DBReader queries then answer from that data. Before any
 * load they return -1 or an empty list, so a caller may ask early.
 */
#include "Engine/Assets/Assets.h"
#include "Support/LoopbackServer.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/GameFlow/Records/LevelParameters.h"
#include "ZorvanPlugins/Quests/Quest.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReader.h"
#include "ZorvanPlugins/ScriptableBBDD/DBReaderAndroidLoader.h"
#include "ZorvanPlugins/ScriptableBBDD/ScriptableBBDD.h"
#include "ZorvanPlugins/ScriptableBBDD/WordTables.h"

namespace zorvan {
namespace {

using namespace testing;

class DBReaderTest : public TracedTest {
protected:
    static void Load() { BBDDManager::Initialize(Assets::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources)); }
    // Takes the table objects separated by commas, without the surrounding brackets. It replaces
    // the shipped asset, so it has to write before loading.
    void Load(const std::string& tables) {
        WriteAsset("Settings/BBDD/BBDD.json", R"({"Tables": [)" + tables + "]}");
        Load();
    }
};

TEST_F(DBReaderTest, TheShippedTableHasFortyTilesOfFiveLevelsInOrder) {
    EXPECT_EQ(DBReader::GetMaxLevel(), -1);
    EXPECT_EQ(DBReader::GetMaxTile(), -1);
    EXPECT_THAT(DBReader::GetLevelsAtTile(1), IsEmpty());
    Load();
    EXPECT_EQ(DBReader::GetMaxLevel(), 200);
    EXPECT_EQ(DBReader::GetMaxTile(), 40);
    for (int index = 0; index < 200; ++index) {
        // Both numbers count from 1: level 8 has index 7, so it is level 7 % 5 + 1 = 3 of tile 7 /
        // 5 + 1 = 2, out of 5.
        ASSERT_EQ(DBReader::GetRelativeLevelAndTile(index + 1), (RelativeLevel{index % 5 + 1, index / 5 + 1, 5}));
        EXPECT_EQ(DBReader::GetLevelParameters(index + 1)->SceneName, "Game");
    }
}

TEST_F(DBReaderTest, RowsMayBeUnsortedAndTheLastTableOfAKindCounts) {
    Load(R"({"Table_Name": "LEVELPARAMETERS", "LevelParameters_list": [{"ID": 7}]},
            {"Table_Name": "LEVELWORDS_EN", "listWords": [{"ID_LEVELPARAMETERS": 1, "WORDS": "fox"}]},
            {"Table_Name": "LEVELPARAMETERS", "LevelParameters_list": [
                {"ID": 15, "ParentLevel": 2}, {"ID": 11, "ParentLevel": 2}, {"ID": 1, "ParentLevel": 1}]})");
    // The tile lists its levels in row order, but the place within the tile follows the ID: 15
    // comes after 11 and is the second of two.
    EXPECT_THAT(DBReader::GetLevelsAtTile(2), ElementsAre(15, 11));
    EXPECT_EQ(DBReader::GetRelativeLevelAndTile(15), (RelativeLevel{2, 2, 2}));
    // The number of rows, not the highest ID, which is 15.
    EXPECT_EQ(DBReader::GetMaxLevel(), 3);
    // Level 7 stood in the first LEVELPARAMETERS table, which the later one replaces entirely.
    EXPECT_FALSE(DBReader::GetLevelParameters(7) || DBReader::GetRelativeLevelAndTile(7) || DBReader::GetQuestByID(7));
}

TEST_F(DBReaderTest, AQuestIsBuiltFromItsRowWithoutUnknownConditions) {
    Load(R"({"Table_Name": "QUEST", "Quests_list": [{"ID": 7, "Type": "OPTIONAL", "Reward": 50, "Conditions": [
                {"ID": 1, "Type": "DANCE"}, {"ID": 2, "Type": "HINT", "Parameter1": 3}]}]})");
    const auto quest = DBReader::GetQuestByID(7);
    ASSERT_TRUE(quest);
    // The type and the ID together form the key. The unknown condition is dropped with an error,
    // and the rest of the quest survives.
    EXPECT_EQ(quest->UniqueID, "OPTIONAL7");
    EXPECT_EQ(quest->Reward(), 50);
    EXPECT_THAT(quest->Conditions(), SizeIs(1));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("DANCE")));
}

TEST_F(DBReaderTest, ACopyWritesOnlyASuccessfulResponse) {
    auto& loader = SceneObject::Create("Loader").Add<DBReaderAndroidLoader>();
    // The order matters: the failed request runs second and must leave the earlier copy, "200",
    // untouched. The end is called in both cases, or a waiting loader would hang.
    for (const int status : {200, 404}) {
        const LoopbackServer server(platform::HttpResponse{.status = status, .body = std::to_string(status)});
        bool ended = false;
        loader.CopyBBDD(server.Url(), DataFolder() / "copy", {Nobody, [&ended] { ended = true; }});
        ASSERT_TRUE(StepUntil([&ended] { return ended; }));
        EXPECT_EQ(ReadFile(DataFolder() / "copy"), "200");
    }
    EXPECT_THAT(Warnings(), ElementsAre("Warning: DBReader: Cannot Copy new BBDD... => No Download Data"));
}

TEST_F(DBReaderTest, AWordTableKeepsTheFirstOfARepeatedId) {
    LevelWordsTable_BBDD table;
    EXPECT_EQ(table.AmountOfWords(), -1);
    table.init("LEVELWORDS_EN", "EN", {{1, "fox"}, {1, "owl"}}).Initialize();
    EXPECT_EQ(table.Words.at(1).WORDS, "fox");
    EXPECT_THAT(Errors(), ElementsAre("La Tabla: LEVELWORDS_EN en Lenguaje EN contiene un ID de puzzle repetido: 1"));
}

}  // namespace
}  // namespace zorvan
