/*
 * Ties the registry's members to their names in JSON, with the settings at the top, then the
 * links, then their symbols. The names are part of the data format and differ from the members'
 * names in places.
 */
#include "ZorvanPlugins/Voltrim/ZorvanLinker.h"

#include "Engine/Json/JsonFields.h"

namespace zorvan {

void ZorvanScriptingSymbol::Fields(JsonFields& field) {
    field("_symbol", Symbol);
    field("_startEnabled", StartEnabled);
}

// Initializer has no field, because it is a live object that gets bound at run time.
void ZorvanLinker::Fields(JsonFields& field) {
    field("needsInitialization", NeedsInitialization);
    field("required", Required);
    field("zorvanName", ZorvanName);
    field("active", Active);
    field("updatedAt", updatedAt);
    field("outdated", Outdated);
    field("_hasWarnings", HasWarnings);
    field("_scriptingSymbols", ScriptingSymbols);
    field("_dependencies", Dependencies);
}

void ZorvanControllerSettings::Fields(JsonFields& field) {
    field("Links", Links);
}

}  // namespace zorvan
