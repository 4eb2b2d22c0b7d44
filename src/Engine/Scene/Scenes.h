#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace zorvan {

enum class SceneMode { Single, Additive };

/// A request to load a scene. It is carried out early in the first later frame in which it is not held.
struct SceneLoad {
    std::string name;
    SceneMode mode = SceneMode::Single;
    bool held = false;
    bool done = false;

    /// 0.9 while it is held, 1 once it is done.
    float Progress() const { return done ? 1 : held ? 0.9f : 0; }
};

/// The scenes that can be loaded and those that are. A scene is a function that adds children to the root it is given.
class Scenes {
public:
    static void Register(std::string name, SceneObject::Builder build);
    static bool Exists(std::string_view name);

    /// A load of an unknown scene logs an error and is done at once.
    static std::shared_ptr<SceneLoad> Load(std::string name, SceneMode mode = SceneMode::Single);
    /// Empty until the first scene loads.
    static const std::string& ActiveName() { return ActiveRoot().Name(); }

    /// Raised with the old and the new name, after the new scene woke and before it starts.
    static inline Event<const std::string&, const std::string&> OnActiveSceneChanged;

    /// The parents of the top-level objects: of the active scene, and of what is kept across scenes.
    static SceneObject& ActiveRoot();
    static SceneObject& KeptRoot();
    /// Those two and the roots of additive scenes.
    static std::span<const std::unique_ptr<SceneObject>> Roots();

    /// Every `T` on an object that is active in the tree.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const auto& root : Roots()) {
            for (T* match : root->GetAllBelow<T>()) {
                if (match->Object().IsActiveInTree()) all.push_back(match);
            }
        }
        return all;
    }

    /// The first of those, or null. Asking again for what is not there costs nothing until something is activated.
    template <class T>
    static T* Find() {
        static unsigned missedAt = 0;
        if (missedAt == SceneObject::ActivationCount()) return nullptr;
        const std::vector<T*> all = FindAll<T>();
        if (all.empty()) missedAt = SceneObject::ActivationCount();
        return all.empty() ? nullptr : all.front();
    }

    /// The engine's steps.
    static void RunLoads();
    static void FreeDestroyed() { SceneObject::FreeDestroyed(); }
    static void UnloadAll();

private:
    static void Open(const SceneLoad& load);
    static void UnloadFrom(std::size_t firstRoot);
    static SceneObject& AddRoot(std::string name);
};

}  // namespace zorvan
