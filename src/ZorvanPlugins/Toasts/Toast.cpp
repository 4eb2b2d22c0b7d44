/*
 * Keeps a pool of toasts per alias, under one scene object that outlives scene changes, and shows
 * texts on them. Initialize builds the pools from the settings it is given; without any, it adds a
 * temporary component that loads them and calls Initialize again with the result. From then on
 * ShowToast takes an instance by alias. Settings, pools and the set-up flag are static, so the
 * loader component and all callers share them.
 */
#include "ZorvanPlugins/Toasts/Toast.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/Toasts/ToastObject.h"
#include "ZorvanPlugins/Toasts/ToastSettings.h"

namespace zorvan {

void Toast::Initialize(std::shared_ptr<ToastSettings> settings) {
    if (settings) {
        Settings = std::move(settings);
        BuildPools();
    } else {
        Toast& loader = PoolRoot().Add<Toast>();
        loader.LoadSettings({&loader, &Toast::OnSettingsLoaded});
    }
}

void Toast::LoadSettings(Callback<std::shared_ptr<ToastSettings>> settingsCallback) {
    Assets::LoadLater(ToastSettings::prefsPathFromResources, std::move(settingsCallback));
}

void Toast::OnSettingsLoaded(std::shared_ptr<ToastSettings> settings) {
    // A failed load must end here, since handing null to Initialize would start another load. The
    // loader removes itself in both cases.
    if (settings) {
        Initialize(std::move(settings));
    } else {
        Trace::LogError("Toast Initialization Failed: Settings couldnt be loaded");
    }
    Destroy();
}

SceneObject& Toast::PoolRoot() {
    if (!PoolSceneObject) {
        PoolSceneObject = SceneObject::Create("ToastPool");
        PoolSceneObject->KeepAcrossScenes();
    }
    return *PoolSceneObject;
}

void Toast::BuildPools() {
    // The flag lets the pools be built once, however often Initialize is called.
    if (std::exchange(initializated, true)) return;
    if (Settings->Prefabs.empty()) Trace::LogError("Toast Initialization Failed: No Prebas to create");
    for (ToastPrefab& entry : Settings->Prefabs) BuildPool(entry);
}

void Toast::BuildPool(ToastPrefab& entry) {
    if (!entry.Prefab) {
        return Trace::LogError("ToastPrefab Initialization Failed: the Prefab Setting " + entry.Alias +
                               " Does not have a prefab!\n Ignoring this ConfigSpawning");
    }
    if (entry.Unique) entry.ToastToInitialize = 1;
    for (int made = 0; made < entry.ToastToInitialize; ++made) {
        // Each copy comes from the same template, so one without the script would fail again: the
        // first failure ends the loop.
        if (!MakeInstance(entry, &Trace::LogError)) return;
    }
}

ToastObject* Toast::MakeInstance(const ToastPrefab& entry, void (*report)(std::string_view)) {
    SceneObject& object = entry.Prefab.Instantiate(PoolRoot());
    object.SetName(fmt::format("{}_Toast_{}", entry.Alias, ++AmountOfPrefabs[entry.Alias] + 1));
    // A pool comes into being together with its first toast, so TakeInstance can call front() on a
    // pool it finds.
    if (auto* toast = object.Get<ToastObject>()) return PrefabsPool[entry.Alias].emplace_back(toast).Get();

    object.Destroy();
    report("Toast Initialization Failed: the Prefab Setting " + entry.Alias +
           " Does not have a 'ToastObject' Script attached\n Ignoring this ConfigSpawning");
    return nullptr;
}

void Toast::ShowToast(const std::string& toastText, const std::string& alias) {
    ToastObject* toast = TakeInstance(alias);
    if (!toast) return;
    if (toast->InUse()) {
        toast->Renew(toastText);
    } else {
        toast->Show(toastText);
    }
}

Toast::ToastList* Toast::GetConfigPool(const std::string& alias) {
    const auto pool = PrefabsPool.find(alias);
    return pool == PrefabsPool.end() ? nullptr : &pool->second;
}

ToastObject* Toast::TakeInstance(const std::string& alias) {
    // `Settings` may still be null before the set-up is done, so this check has to come before
    // they are used.
    if (!initializated) {
        Log::Error("Toast Error: Getting a free Prefab With Alias: " + alias +
                   ". Dictionary is Empty! Something went wrong");
        return nullptr;
    }
    const ToastPrefab* entry = Settings->GetPrefab(alias);
    if (!entry) {
        Log::Error("Toast Error: Prefab with alias " + alias + " Does not Exits.");
        return nullptr;
    }
    if (const ToastList* pool = GetConfigPool(alias)) {
        // Handed out even while it shows; ShowToast then renews it.
        if (entry->Unique) return pool->front().Get();
        const auto idle =
            std::find_if(pool->rbegin(), pool->rend(), [](const auto& toast) { return toast && !toast->InUse(); });
        if (idle != pool->rend()) return idle->Get();
    }
    // A pool with no idle toast grows: with 2 instances showing, the next call makes a third,
    // which stays in the pool.
    return entry->Prefab && !entry->Unique ? MakeInstance(*entry, &Log::Error) : nullptr;
}

}  // namespace zorvan
