/*
 * Keeps the scene builders by name, the loads still to be carried out and the root object of each
 * loaded scene. `Load` only queues a request; `RunLoads` later opens those that are not held. A
 * single load empties and reuses the active root and drops the additive ones, while the kept root
 * stays.
 */
#include "Engine/Scene/Scenes.h"

#include <map>

#include "Engine/Core/Log.h"

namespace zorvan {
namespace {

// Fixed places in `sceneRoots`; additive roots follow from 2 on, so unloading from 1 spares the
// kept root.
constexpr std::size_t KeptRootIndex = 0, ActiveRootIndex = 1;

std::map<std::string, SceneObject::Builder, std::less<>> sceneBuilders;
std::vector<std::shared_ptr<SceneLoad>> pendingLoads;
std::vector<std::unique_ptr<SceneObject>> sceneRoots;

}  // namespace

void Scenes::Register(std::string name, SceneObject::Builder build) {
    // Registering a name again replaces its builder.
    sceneBuilders[std::move(name)] = std::move(build);
}

bool Scenes::Exists(std::string_view name) {
    return sceneBuilders.contains(name);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, SceneMode mode) {
    auto load = std::make_shared<SceneLoad>(std::move(name), mode);
    // The caller and the queue share the request, so setting `held` on the result delays the load.
    if (Exists(load->name)) return pendingLoads.emplace_back(load);
    Log::Error("There is no scene named \"" + load->name + "\"");
    load->done = true;
    return load;
}

std::span<const std::unique_ptr<SceneObject>> Scenes::Roots() {
    while (sceneRoots.size() <= ActiveRootIndex) AddRoot("");
    return sceneRoots;
}

SceneObject& Scenes::ActiveRoot() {
    return *Roots()[ActiveRootIndex];
}
SceneObject& Scenes::KeptRoot() {
    return *Roots()[KeptRootIndex];
}

SceneObject& Scenes::AddRoot(std::string name) {
    SceneObject& root = *sceneRoots.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    // A new object starts inactive in the tree, and a root has no parent to take the state from.
    // Without this nothing below it would become active.
    root.UpdateActivity();
    return root;
}

void Scenes::RunLoads() {
    // Loads that are asked for from here on wait for the next frame.
    for (std::size_t i = 0, count = pendingLoads.size(); i < count; ++i) {
        // A copy, because a builder may call `Load` and so move the vector's elements.
        const auto load = pendingLoads[i];
        if (load->held) continue;
        Guarded("a scene load", [&] { Open(*load); });
        load->done = true;
    }
    std::erase_if(pendingLoads, [](const auto& load) { return load->done; });
}

void Scenes::Open(const SceneLoad& load) {
    // Also a copy: `ActiveName()` refers to the string that `SetName` overwrites below.
    const std::string previous = ActiveName();
    const SceneObject::Builder& build = sceneBuilders.at(load.name);
    if (load.mode == SceneMode::Additive) return AddRoot(load.name).Build(build);

    UnloadFrom(ActiveRootIndex);
    ActiveRoot().SetName(load.name);
    ActiveRoot().Build(build);
    OnActiveSceneChanged.Raise(previous, load.name);
}

void Scenes::UnloadFrom(std::size_t firstRoot) {
    for (std::size_t index = Roots().size(); index-- > firstRoot;) {
        // A hook may add objects to the scene that is going.
        for (SceneObject& root = *sceneRoots[index]; root.ChildCount() > 0; FreeDestroyed()) {
            for (SceneObject* object : root.Children()) object->Destroy();
        }
    }
    sceneRoots.resize(ActiveRootIndex + 1);
}

void Scenes::UnloadAll() {
    // Roots go last, since destroy hooks may still ask for them. The extra `FreeDestroyed` covers
    // things destroyed earlier when the roots have no children left to trigger it.
    UnloadFrom(KeptRootIndex);
    FreeDestroyed();
    pendingLoads.clear();
    sceneRoots.clear();
}

}  // namespace zorvan
