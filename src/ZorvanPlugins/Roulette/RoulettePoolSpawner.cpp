#include "ZorvanPlugins/Roulette/RoulettePoolSpawner.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

template <class Slate>
Slate* TakeSlate(RoulettePool<Slate>& from) {
    for (const Handle<Slate>& slate : from.pool) {
        if (!slate || slate->Object().IsActive()) continue;
        slate->Object().SetActive(true);
        return slate.Get();
    }
    if (!from.Original || !from.TransformToSpawnTo) return nullptr;
    return from.pool.emplace_back(from.Original.Instantiate(*from.TransformToSpawnTo).template Get<Slate>()).Get();
}

template <class Pool>
auto* TakeSlate(std::vector<Pool>& pools, std::string Pool::*keyOf, const std::string& key, std::string_view layer) {
    const auto pool = std::ranges::find(pools, key, keyOf);
    auto* slate = pool != pools.end() ? TakeSlate(*pool) : nullptr;
    if (!slate) Trace::LogErrorFormat("RoulettePoolSpawner: No puedo dar un Slate {0} de Tier: {1}", layer, key);
    return slate;
}

void FreeSlates(const auto& pools) {
    for (const auto& entry : pools) {
        for (const auto& slate : entry.pool) {
            if (slate) slate->Object().SetActive(false);
        }
    }
}

}  // namespace

RouletteSlate* RoulettePoolSpawner::GiveMeBack(const std::string& Tier) {
    return TakeSlate(BackPool, &RoulettePool_Tier::Tier, Tier, "Back");
}

RouletteSlate* RoulettePoolSpawner::GiveMeBack_Text(const std::string& Tier) {
    return TakeSlate(BackTextPool, &RoulettePool_Tier::Tier, Tier, "Back Text");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront(const std::string& Type) {
    return TakeSlate(FrontPool, &RoulettePool_Type::Type, Type, "Front");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront_Text(const std::string& Type) {
    return TakeSlate(FrontTextPool, &RoulettePool_Type::Type, Type, "Front");
}

void RoulettePoolSpawner::RemoveAll() {
    FreeSlates(BackPool);
    FreeSlates(FrontPool);
    FreeSlates(BackTextPool);
    FreeSlates(FrontTextPool);
}

}  // namespace zorvan
