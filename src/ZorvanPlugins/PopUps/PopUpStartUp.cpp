/*
 * Builds the pop-up manager and its pop-ups when the game starts. `Initialize` puts the manager on
 * a lasting pool object, loads the standard settings and then the advanced ones, and in the last
 * callback builds the pools and the registry before it calls back. A failed load is logged and the
 * chain goes on, so the two builders check for null settings themselves. In a normal start the
 * advanced pop-ups are then switched on for one frame with the camera off, and `initializated` is
 * set after that.
 */
#include <algorithm>

#include "Engine/Assets/Assets.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/PopUps/PopUp.h"
#include "ZorvanPlugins/PopUps/PopUpObject.h"
#include "ZorvanPlugins/PopUps/PopUpSettings.h"

namespace zorvan {
namespace {

/// The pool grows when all of its pop-ups are in use, so a start never needs to make more than a few.
constexpr int MostInstancesAtStart = 8;

void LogFailedStart(const std::string& reason) {
    Log::Error("PopUp Initialization Failed: " + reason);
}

void LogIgnoredPrefab(const PopUpPrefab& prefab, const std::string& lack) {
    LogFailedStart("the Prefab Setting " + prefab.Alias + " Does not have a " + lack +
                   "\n Ignoring this ConfigSpawning");
}

/// Without its template the pool is an empty object, so that the modules that wait for this one still start.
SceneObject& MakePool() {
    if (const Template pool("PopUpPrefabs\\PopUpPool"); pool) return pool.Instantiate();
    Log::Error("PopUp: Cannot find Pool Prefab");
    return SceneObject::Create("PopUpPool");
}

}  // namespace

void PopUp_Template::Initialize(Action callback) {
    SceneObject& pool = MakePool();
    pool.KeepAcrossScenes();
    // The loaders and their callbacks reach the manager through `i()`, so the instance has to be
    // set before the first load.
    SetInstance(&pool.GetOrAdd<PopUp>());
    i()->SettingsLoader({i(), [callback](std::shared_ptr<PopUpSettings> settings) {
                             if (!(Settings = settings)) LogFailedStart("Settings couldnt be loaded");
                             i()->AdvancedSettingsLoader(
                                 {i(), [callback](std::shared_ptr<AdvancedPopUpSettings> advanced) {
                                      if (!(AdvSettings = advanced))
                                          LogFailedStart("Advanced Settings couldnt be loaded");
                                      // This starts the re-charge pass while the registry is still
                                      // to be filled. The order works because `Recharge` waits for
                                      // the next frame before it touches the registry.
                                      i()->BuildStandardPools();
                                      i()->BuildAdvancedRegistry();
                                      callback();
                                  }});
                         }});
}

void PopUp_Template::SettingsLoader(Callback<std::shared_ptr<PopUpSettings>> callback) {
    Assets::LoadLater<PopUpSettings>("PopUpSettings", std::move(callback));
}

void PopUp_Template::AdvancedSettingsLoader(Callback<std::shared_ptr<AdvancedPopUpSettings>> callback) {
    Assets::LoadLater<AdvancedPopUpSettings>("AdvancedPopUpSettings", std::move(callback));
}

void PopUp_Template::BuildStandardPools() {
    if (initializated) return;
    // The null check has to stay first, because the two after it read through `Settings`.
    const std::string problem = !Settings                   ? "Settings may be corrupted"
                                : Settings->Prefabs.empty() ? "No Prebas to create"
                                : Settings->Presets.empty() ? "No Presets to create"
                                                            : "";
    initializated = !problem.empty();
    if (initializated) return LogFailedStart(problem);
    for (const PopUpPrefab& prefab : Settings->Prefabs) {
        // A setting of 20 makes 8 instances, and one of 0 or less makes none.
        const int count = std::min(prefab.PopUpsToInitialize, MostInstancesAtStart);
        // A null result ends the loop, so a template that is of no use logs one error and not one
        // for each copy.
        for (int made = 0; made < count && MakeInstance(prefab);) ++made;
    }
    if (!GameFlow::isThisInstanceTest) StartRechargeAdvancedPopUps({this, [] { initializated = true; }});
}

PopUpObject* PopUp_Template::MakeInstance(const PopUpPrefab& prefab) {
    if (!prefab.Prefab) {
        LogIgnoredPrefab(prefab, "prefab!");
        return nullptr;
    }
    SceneObject& object = prefab.Prefab.Instantiate(Object());
    // The counter starts at 0 and is raised before 1 is added, so the first instance of "Default"
    // is named "Default_PopUp_2".
    object.SetName(Format("{0}_PopUp_{1}", prefab.Alias, ++AmountOfPrefabs[prefab.Alias] + 1));
    // Only an object with a `PopUpObject` enters the pool. Any other is destroyed, though its name
    // has used up a number.
    if (auto* instance = object.Get<PopUpObject>()) return PrefabsPool[prefab.Alias].emplace_back(instance).Get();
    LogIgnoredPrefab(prefab, "'PopUpObject' Script attached");
    object.Destroy();
    return nullptr;
}

void PopUp_Template::BuildAdvancedRegistry() {
    AdvancedPopUps.Clear();
    // Each canvas is given this camera, so without it the registry stays empty.
    if (!Object().Get<Camera>()) return Trace::LogError("PopUps: The pool has no Camera on its root");
    if (!AdvSettings) return;
    for (const auto& [alias, prefab] : AdvSettings->AdvancedPopUp) Register(alias, prefab);
}

void PopUp_Template::Register(const std::string& alias, const Template& prefab) {
    const std::string name = "PopUps: Advanced Popup " + alias;
    if (!prefab) return Log::Error(name + " has no template \"" + prefab.ToText() + "\"");
    SceneObject& object = prefab.Instantiate(Object(), false);
    // The entry is null when the template's root has no `AdvancedPopUp`, so code that walks the
    // registry has to check for that. It is stored before the canvas check, so a pop-up without a
    // canvas stays registered.
    AdvancedPopUps.SetItem(alias, object.Get<AdvancedPopUp>());
    Canvas* canvas = object.Get<Canvas>();
    if (!canvas) return Trace::LogError(name + " Prefab Does NOT have a Canvas on it's root");
    canvas->SetCamera(Object().Get<Camera>());
}

void PopUp_Template::StartRechargeAdvancedPopUps(Action callback) {
    Start(Recharge(std::move(callback)));
}

Routine PopUp_Template::Recharge(Action callback) {
    co_await NextFrame();
    SetRecharging(true);
    // The pop-ups stay active until this frame ends, and are switched off again before the next
    // one.
    co_await EndOfFrame();
    SetRecharging(false);
    callback();
}

void PopUp_Template::SetRecharging(bool recharging) {
    // With the camera off, the pop-ups that are switched on for the pass are not drawn by it.
    if (auto* camera = Object().Get<Camera>()) camera->SetEnabled(!recharging);
    for (const auto& [alias, popUp] : AdvancedPopUps) {
        // One that is open or closing is left alone. Otherwise the second call would switch off a
        // pop-up that was opened during the pass.
        if (popUp && !popUp->IsOpen() && !popUp->IsClosing()) popUp->Object().SetActive(recharging);
    }
}

}  // namespace zorvan
