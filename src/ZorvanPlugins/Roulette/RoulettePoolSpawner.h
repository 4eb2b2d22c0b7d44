#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/Roulette/RouletteSlates.h"

namespace zorvan {

/// The slates made from one template. An inactive one is free.
template <class Slate>
struct RoulettePool {
    Template Original;
    Handle<SceneObject> TransformToSpawnTo;
    std::vector<Handle<Slate>> pool{};
};

/// The backs of one tier: "T1", "T2" or "T3".
struct RoulettePool_Tier : RoulettePool<RouletteSlate> {
    std::string Tier;
};

/// The fronts of one currency.
struct RoulettePool_Type : RoulettePool<RouletteSlate_Text> {
    std::string Type;
};

/// Hands a wheel its slates, in two layers of backs and two of fronts.
class RoulettePoolSpawner : public Component {
public:
    std::vector<RoulettePool_Type> FrontPool, FrontTextPool;
    std::vector<RoulettePool_Tier> BackPool, BackTextPool;

    /// An active slate; or null, after an error, when there is no such pool.
    RouletteSlate* GiveMeBack(const std::string& Tier);
    RouletteSlate* GiveMeBack_Text(const std::string& Tier);
    RouletteSlate_Text* GiveMeFront(const std::string& Type);
    RouletteSlate_Text* GiveMeFront_Text(const std::string& Type);
    void RemoveAll();
};

}  // namespace zorvan
