/*
 * Keeps the lists of enabled counters: a registry for each of the two orientations, and in it a
 * list for each currency key. `_Register` appends, so the back of a list is the newest counter.
 * `_UnRegister` removes a list that has become empty, which is why `GetInstance` may read the back
 * of a list without a check. Lookups that name no orientation take it from `ResolutionChecker`,
 * while `AllListed` gathers from both registries.
 */
#include "Engine/Core/Enum.h"
#include "ZorvanPlugins/CurrencySystem/CurrencyUI.h"
#include "ZorvanPlugins/Resolution/ResolutionChecker.h"

namespace zorvan {

CurrencyUI::Registry& CurrencyUI::RegistryFor(Orientation orientation) {
    return orientation == Orientation::Landscape ? _instance_landscape : _instance_portrait;
}

void CurrencyUI::_Register(CurrencyUI& thisInstance, Orientation orientation, const std::string& type) {
    // `RegistryFor` answers with the portrait registry for whatever is not landscape, so an
    // invalid value would otherwise be listed there.
    if (!IsEnumerator(orientation)) return;
    List list = RegistryFor(orientation).ValueOr(type);
    // A counter that is already listed keeps its place and does not become the newest again.
    if (std::find(list.begin(), list.end(), &thisInstance) == list.end()) list.emplace_back(thisInstance);
    RegistryFor(orientation).SetItem(type, std::move(list));
}

void CurrencyUI::_UnRegister(CurrencyUI& thisInstance, Orientation orientation, const std::string& type) {
    List* list = RegistryFor(orientation).TryGetValue(type);
    if (!list) return;
    // Handles whose counter is gone leave along with this one, so a list that held nothing else is
    // removed as well.
    std::erase_if(*list, [&](const auto& counter) { return !counter || counter == &thisInstance; });
    if (list->empty()) RegistryFor(orientation).Remove(type);
}

const CurrencyUI::List* CurrencyUI::GetInstanceList(Orientation orientation, const std::string& type) {
    return RegistryFor(orientation).TryGetValue(type);
}

const CurrencyUI::List* CurrencyUI::GetInstanceList(const std::string& type) {
    return ResolutionChecker::i() ? GetInstanceList(ResolutionChecker::ScreenOrientation, type) : nullptr;
}

CurrencyUI* CurrencyUI::GetInstance(Orientation orientation, const std::string& type) {
    const List* list = GetInstanceList(orientation, type);
    return list ? list->back().Get() : nullptr;
}

CurrencyUI* CurrencyUI::GetInstance(const std::string& type) {
    return ResolutionChecker::i() ? GetInstance(ResolutionChecker::ScreenOrientation, type) : nullptr;
}

void CurrencyUI::DoForeach(const std::string& type, const std::function<void(CurrencyUI&)>& action) {
    const List* list = GetInstanceList(type);
    if (!list || !action) return;
    // The action may enable or disable counters.
    for (const auto& counter : List(*list)) {
        if (counter) action(*counter);
    }
}

CurrencyUI::List CurrencyUI::AllListed() {
    List all;
    for (const Registry* registry : {&_instance_portrait, &_instance_landscape}) {
        for (const auto& [type, list] : *registry) all.insert(all.end(), list.begin(), list.end());
    }
    std::erase_if(all, [](const auto& counter) { return !counter || !counter->Object().IsActiveInTree(); });
    return all;
}

void CurrencyUI::UpdateAndAnimate_AllInstances(float AnimateTime, Action callback) {
    const List counters = AllListed();
    // With no counters no step would ever run, so the callback has to be called here.
    if (counters.empty()) return callback();
    // Counted beforehand: a counter that has no way to go finishes inside its call.
    const auto unfinished = std::make_shared<std::size_t>(counters.size());
    // Three counters take the number from 3 to 0, and the third to finish calls back. A count that
    // is replaced on the way never takes its step, so the callback then does not run.
    const auto step = [unfinished, callback] {
        if (--*unfinished == 0) callback();
    };
    for (const auto& counter : counters) counter->UpdateAndAnimate(AnimateTime, {Nobody, step});
}

}  // namespace zorvan
