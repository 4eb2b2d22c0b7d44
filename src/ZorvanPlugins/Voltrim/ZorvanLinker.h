#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Moment.h"

namespace zorvan {

class JsonFields;
class ZorvanInitializer;

/// The name of a module's build switch. The loader does not read it.
struct ZorvanScriptingSymbol {
    std::string Symbol;
    bool StartEnabled = true;

    void Fields(JsonFields& field);
};

/// One module in the registry.
struct ZorvanLinker {
    std::string ZorvanName;
    /// An inactive module is neither started nor counted as required.
    bool Active = true;
    /// The dependency "Requireds" waits for it.
    bool Required = false;
    bool NeedsInitialization = true;
    std::vector<ZorvanScriptingSymbol> ScriptingSymbols;
    /// Names of modules, or "Requireds".
    std::vector<std::string> Dependencies;
    /// Bound when the app loads. Without one the module is ready at once.
    std::shared_ptr<ZorvanInitializer> Initializer;

    /// Bookkeeping only.
    std::int64_t updatedAt = Moment::Now().ToBinary();
    bool Outdated = false;
    bool HasWarnings = false;

    Moment UpdatedAt() const { return Moment::FromBinary(updatedAt); }
    void Fields(JsonFields& field);
};

/// The registry: every module, in the order in which those that are due in the same frame start.
struct ZorvanControllerSettings {
    std::vector<ZorvanLinker> Links;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
