/*
 * Hands out slates from the pool whose key matches a slice's tier or currency, one list of pools
 * for each of the four layers. A wheel frees them all through `RemoveAll` before it lays out a new
 * table, and again when it is disabled.
 */
#include "ZorvanPlugins/Roulette/RoulettePoolSpawner.h"

#include <algorithm>

#include "ZorvanPlugins/BasicTools/SlatePool.h"
#include "ZorvanPlugins/BasicTools/Trace.h"

namespace zorvan {
namespace {

template <class Pool>
auto* TakeSlate(std::vector<Pool>& pools, std::string Pool::*keyOf, const std::string& key, std::string_view layer) {
    const auto pool = std::ranges::find(pools, key, keyOf);
    // A pool without its template or its parent object counts as missing. The caller gets null and
    // leaves out that one layer, so the rest of the slice still shows.
    const bool usable = pool != pools.end() && pool->Original && pool->TransformToSpawnTo;
    auto* slate = usable ? &slates::Take(pool->pool, pool->Original, *pool->TransformToSpawnTo) : nullptr;
    if (!slate) Trace::LogErrorFormat("RoulettePoolSpawner: No puedo dar un Slate {0} de Tier: {1}", layer, key);
    return slate;
}

void FreeSlates(const auto& pools) {
    // The pools are read as const, so the slates stay in their lists for the next layout.
    for (const auto& entry : pools) slates::FreeAll(entry.pool);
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
