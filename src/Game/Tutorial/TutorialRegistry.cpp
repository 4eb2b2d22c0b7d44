// How tutorials are found by their aliases.

#include "Game/Tutorial/Tutorial.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {

// Keeps the tutorials in one map by alias, on which registering, lookup and listing all work. It
// is built on the first call, so it is ready even for a caller that runs during static
// initialisation.
Tutorial::Registry& Tutorial::i() {
    static Registry registry;
    return registry;
}

RegisterTutorialResolutionEnum Tutorial::_RegisterTutorial(Tutorial* tut) {
    if (!tut) {
        Trace::LogError("Tutorial: Register Failed-> Is null");
        return RegisterTutorialResolutionEnum::TutorialIsNull;
    }
    if (IsTutorial(tut->GetAlias())) {
        Trace::LogWarning("Tutorial: Tutorial Already Existing");
        return RegisterTutorialResolutionEnum::TutorialNameRepeated;
    }
    // Entered before the event, so that listeners can already find the tutorial by its alias.
    i()[tut->GetAlias()] = tut;
    OnTutorialRegistered.Raise(*tut);
    return RegisterTutorialResolutionEnum::Sucess;
}

UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(Tutorial* tut) {
    if (tut) return _UnregisterTutorial(tut->GetAlias());
    Trace::LogError("Tutorial: Un-Register Failed-> Is null");
    return UnRegisterTutorialResolutionEnum::TutorialIsNull;
}

UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(const std::string& alias) {
    // Fetched before the erase, because the event still needs it. An entry whose handle is empty
    // counts as absent here and stays in the map.
    Tutorial* removed = GetTutorial(alias);
    if (!removed) return UnRegisterTutorialResolutionEnum::TutorialDidntExitsAlready;
    i().erase(alias);
    OnTutorialUnRegistered.Raise(*removed);
    return UnRegisterTutorialResolutionEnum::Sucess;
}

Tutorial* Tutorial::GetTutorial(const std::string& alias) {
    const auto entry = i().find(alias);
    return entry == i().end() ? nullptr : entry->second.Get();
}

bool Tutorial::IsTutorialActive(const std::string& alias) {
    return IsTutorial(alias) && GetTutorial(alias)->isActive();
}

std::vector<Tutorial*> Tutorial::AllTutorials() {
    std::vector<Tutorial*> all;
    for (const auto& [alias, tutorial] : i()) {
        // A handle may have lost its tutorial while its entry remains, so empty ones are left out.
        if (tutorial) all.push_back(tutorial.Get());
    }
    return all;
}

// Filters a list of its own, so the caller may unregister tutorials while walking the result.
std::vector<Tutorial*> Tutorial::ActiveTutorials() {
    std::vector<Tutorial*> shown = AllTutorials();
    std::erase_if(shown, [](const Tutorial* tutorial) { return !tutorial->isActive(); });
    return shown;
}

}  // namespace zorvan
