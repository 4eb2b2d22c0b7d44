#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/Voltrim/ZorvanLinker.h"

namespace zorvan {

/// The module loader. It starts each active module of the registry as soon as its dependencies are ready, and its
/// object carries their managers for the rest of the run.
class ZorvanController : public Component {
public:
    static constexpr auto prefsPathFromResources = "ZorvanControllerSettings";

    /// False from the loader's wake until the last required module is ready.
    static inline bool ZorvanFinished = true;
    static inline std::vector<std::string> ZorvansReady;
    /// The required modules that are not ready yet.
    static inline std::vector<std::string> RequiredZorvans;

    /// The registry, or null without one.
    static std::shared_ptr<ZorvanControllerSettings> mySettings();
    /// Binds `initializer` to the entry of that name, or appends its built-in entry.
    static void AttachInitialization(std::string_view zorvanName, std::shared_ptr<ZorvanInitializer> initializer);

    void OnWake() override;
    void OnStart() override;

private:
    /// The registry's entries, each name once.
    void TakeLinks(const std::vector<ZorvanLinker>& links);
    Routine StartModule(ZorvanLinker link);
    bool IsSatisfied(const std::string& dependency) const;
    static void ReportReady(const std::string& name, bool required);

    std::vector<ZorvanLinker> TotalList;
};

}  // namespace zorvan
