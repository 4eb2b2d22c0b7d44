/*
 * Maps the JSON fields of the two kinds of word table and indexes the level words by level id. The
 * level words arrive as a list, from Fields or from init, and can be looked up in Words only after
 * Initialize has run. The dictionary stays a plain list and needs no such step.
 */
#include "ZorvanPlugins/ScriptableBBDD/WordTables.h"

#include "Engine/Json/JsonFields.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

void Dic_LevelWords_Tuple::Fields(JsonFields& field) {
    field("ID_LEVELPARAMETERS", ID_LEVELPARAMETERS);
    field("WORDS", WORDS);
}

LevelWordsTable_BBDD& LevelWordsTable_BBDD::init(std::string table_name, std::string Lang,
                                                 std::vector<Dic_LevelWords_Tuple> list) {
    Table_BBDD::init(std::move(table_name));
    Language = std::move(Lang);
    listWords = std::move(list);
    return *this;
}

void LevelWordsTable_BBDD::Initialize() {
    // Without a list, Words stays as it was.
    if (!listWords) return;
    Words.clear();
    for (const Dic_LevelWords_Tuple& tuple : *listWords) {
        // Words holds copies of the tuples, not pointers into the list. A repeated id is logged
        // and its first tuple stays: the ids 3, 5, 3 leave two entries in Words, while
        // AmountOfWords still says 3.
        if (Words.emplace(tuple.ID_LEVELPARAMETERS, tuple).second) continue;
        Trace::LogErrorFormat("La Tabla: {0} en Lenguaje {1} contiene un ID de puzzle repetido: {2}", Table_Name,
                              Language, tuple.ID_LEVELPARAMETERS);
    }
}

void LevelWordsTable_BBDD::Fields(JsonFields& field) {
    field("Language", Language);
    field("listWords", listWords);
}

void Dic_OrigWord_Tuple::Fields(JsonFields& field) {
    field("WORD", WORD);
    field("WORD_ORIG", WORD_ORIG);
}

void DicTable_BBDD::Fields(JsonFields& field) {
    field("Language", Language);
    field("Words", Words);
}

}  // namespace zorvan
