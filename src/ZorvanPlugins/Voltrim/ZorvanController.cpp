/*
 * Starts modules once their dependencies are ready and tracks which have reported. Initializers
 * have to be attached before the loader wakes, because waking copies the registry's entries and
 * collects the required names from the copy. On start, each active module that needs set-up gets
 * its own routine, which waits, calls the initializer and leaves it to the callback to report
 * ready. The waiting routines watch the same static lists that the reports change.
 */
#include "ZorvanPlugins/Voltrim/ZorvanController.h"

#include <algorithm>

#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Voltrim/ZorvanInitializer.h"

namespace zorvan {
namespace {

void LogDuplicate(const std::string& name) {
    Trace::LogError("ZorvanController: Error when loading a Zorvan! Another Zorvan " + name +
                    " is already initialized!, Please check Zorvan Names for duplicates");
}

}  // namespace

void ZorvanInitializer::AttachToZorvanInitialization(std::string_view name,
                                                     std::shared_ptr<ZorvanInitializer> initializer) {
    ZorvanController::AttachInitialization(name, std::move(initializer));
}

std::shared_ptr<ZorvanControllerSettings> ZorvanController::mySettings() {
    return Assets::Load<ZorvanControllerSettings>(prefsPathFromResources);
}

void ZorvanController::AttachInitialization(std::string_view zorvanName,
                                            std::shared_ptr<ZorvanInitializer> initializer) {
    const auto settings = mySettings();
    if (!settings) return;
    const auto entry = std::ranges::find(settings->Links, zorvanName, &ZorvanLinker::ZorvanName);
    // An existing entry keeps its stored settings and only gets the initializer. A new one is
    // built by Link(), which has to run before the pointer is moved away below.
    ZorvanLinker& link = entry != settings->Links.end() ? *entry : settings->Links.emplace_back(initializer->Link());
    link.Initializer = std::move(initializer);
}

void ZorvanController::OnWake() {
    Object().KeepAcrossScenes();
    if (const auto settings = mySettings()) TakeLinks(settings->Links);
    // These lists are static and would otherwise carry names over from an earlier loader.
    ZorvansReady.clear();
    RequiredZorvans.clear();
    for (const ZorvanLinker& link : TotalList) {
        if (link.Required && link.Active) RequiredZorvans.push_back(link.ZorvanName);
    }
    ZorvanFinished = RequiredZorvans.empty();
}

void ZorvanController::TakeLinks(const std::vector<ZorvanLinker>& links) {
    TotalList.clear();
    for (const ZorvanLinker& link : links) {
        // A later entry of a name has no initializer, so it would report ready before the module had even begun.
        if (std::ranges::count(TotalList, link.ZorvanName, &ZorvanLinker::ZorvanName) == 0) {
            TotalList.push_back(link);
        } else {
            LogDuplicate(link.ZorvanName);
        }
    }
}

void ZorvanController::OnStart() {
    for (const ZorvanLinker& link : TotalList) {
        if (link.NeedsInitialization && link.Active) Start(StartModule(link));
    }
}

// Takes the link by value, as the routine lives on across frames.
Routine ZorvanController::StartModule(ZorvanLinker link) {
    if (!link.Initializer) co_return ReportReady(link.ZorvanName, link.Required);
    // Checked again each frame until it holds, so modules that depend on each other in a circle
    // would wait forever.
    while (!std::ranges::all_of(link.Dependencies, std::bind_front(&ZorvanController::IsSatisfied, this))) {
        co_await NextFrame();
    }
    // Copies of this callback share one flag through the shared pointer, so a second call finds it
    // true and does nothing.
    const auto reportOnce = [name = link.ZorvanName, required = link.Required, reported = std::make_shared<bool>()] {
        if (!std::exchange(*reported, true)) ReportReady(name, required);
    };
    link.Initializer->Initialize({Object(), {this, reportOnce}});
}

bool ZorvanController::IsSatisfied(const std::string& dependency) const {
    // A required module must not name this itself, since its own name stays in the list until it
    // has reported.
    if (dependency == "Requireds") return RequiredZorvans.empty();
    const bool listed = std::ranges::count(TotalList, dependency, &ZorvanLinker::ZorvanName) > 0;
    // A name that is not in the list holds nobody up.
    return !listed || std::ranges::count(ZorvansReady, dependency) > 0;
}

void ZorvanController::ReportReady(const std::string& name, bool required) {
    // With A and B required, A's report leaves one name and ZorvanFinished stays false; B's report
    // empties the list and turns it true.
    if (const auto pending = std::ranges::find(RequiredZorvans, name); required && pending != RequiredZorvans.end()) {
        RequiredZorvans.erase(pending);
        ZorvanFinished = RequiredZorvans.empty();
    } else if (required) {
        Trace::LogError(
            "ZorvanController: Error when loading a Zorvan! Another Required Zorvan is already initialized or " + name +
            " is not onthe list!, Please check Zorvan Names for duplicates");
    }
    if (std::ranges::count(ZorvansReady, name) > 0) return LogDuplicate(name);
    ZorvansReady.push_back(name);
}

}  // namespace zorvan
