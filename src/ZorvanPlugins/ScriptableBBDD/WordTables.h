#pragma once

#include <optional>

#include "ZorvanPlugins/ScriptableBBDD/Tables.h"

// The database also admits two tables for word games, one of each for a language. This game has none.
namespace zorvan {

struct Dic_LevelWords_Tuple {
    int ID_LEVELPARAMETERS = 0;
    std::string WORDS;

    void Fields(JsonFields& field);
};

/// The words of each level.
struct LevelWordsTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "LEVELWORDS_%L%";

    std::string Language;
    std::optional<std::vector<Dic_LevelWords_Tuple>> listWords;
    std::map<int, Dic_LevelWords_Tuple> Words;

    LevelWordsTable_BBDD& init(std::string table_name, std::string Lang, std::vector<Dic_LevelWords_Tuple> list);
    /// -1 without a list.
    int AmountOfWords() const { return listWords ? static_cast<int>(listWords->size()) : -1; }

    void Initialize() override;
    void Fields(JsonFields& field) override;
};

struct Dic_OrigWord_Tuple {
    std::string WORD, WORD_ORIG;

    bool operator==(const Dic_OrigWord_Tuple& other) const { return WORD == other.WORD; }
    void Fields(JsonFields& field);
};

/// Every word, with its original spelling.
struct DicTable_BBDD : Table_BBDD {
    static constexpr std::string_view TableName = "DICT_%L%";

    std::string Language;
    std::vector<Dic_OrigWord_Tuple> Words;

    void Fields(JsonFields& field) override;
};

}  // namespace zorvan
