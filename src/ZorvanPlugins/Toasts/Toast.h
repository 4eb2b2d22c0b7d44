#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"

namespace zorvan {

class ToastObject;
struct ToastPrefab;
struct ToastSettings;

/// Shows short messages that hide by themselves, from pools of the templates that the settings list. As a component it
/// only sees the settings through their load.
class Toast : public Component {
public:
    using ToastList = std::vector<Handle<ToastObject>>;

    /// Builds the pools, after loading the settings when none are given.
    static void Initialize(std::shared_ptr<ToastSettings> settings);
    /// Shows `toastText` as it stands: translate it first.
    static void ShowToast(const std::string& toastText, const std::string& alias = "Default");
    /// The instances of a template, or null.
    static ToastList* GetConfigPool(const std::string& alias);

    void LoadSettings(Callback<std::shared_ptr<ToastSettings>> settingsCallback);

    static inline std::shared_ptr<ToastSettings> Settings;
    static inline Handle<SceneObject> PoolSceneObject;
    static inline std::map<std::string, ToastList> PrefabsPool;
    static inline std::map<std::string, int> AmountOfPrefabs;
    static inline bool initializated = false;

private:
    void OnSettingsLoaded(std::shared_ptr<ToastSettings> settings);
    static SceneObject& PoolRoot();
    static void BuildPools();
    static void BuildPool(ToastPrefab& entry);
    /// Adds an instance to its pool. Null when the template is no toast, which `report` is told.
    static ToastObject* MakeInstance(const ToastPrefab& entry, void (*report)(std::string_view));
    static ToastObject* TakeInstance(const std::string& alias);
};

}  // namespace zorvan
