/*
 * Opens pop-ups by alias through the live manager that i() returns. Standard ones show a preset on
 * a pooled instance of a prefab, and a new instance is made when none is free. Advanced ones are
 * single objects that are looked up in AdvancedPopUps and open and close themselves. The rest
 * tells which of them are active and passes the Android back key on.
 */
#include "ZorvanPlugins/PopUps/PopUp.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/GameFlow.h"
#include "ZorvanPlugins/PopUps/AdvancedPopUp.h"
#include "ZorvanPlugins/PopUps/PopUpObject.h"
#include "ZorvanPlugins/PopUps/PopUpSettings.h"

namespace zorvan {

// For callers that count on a manager: a missing one is logged and comes back as null. The show
// and close calls check i() themselves.
PopUp_Template* PopUp_Template::Expected() {
    if (!i()) Trace::LogError("PopUp: No hay local!, error gordo...");
    return i();
}

void PopUp_Template::ShowPopUp(const std::string& alias, Callback<PopUpResponse> response) {
    // Without settings the preset is a blank one, and the overload below then finds no prefab and
    // logs that.
    const auto preset = Settings ? Settings->GetPreset(alias) : std::make_shared<PopUpPreset>();
    preset->ResponseCallback = std::move(response);
    ShowPopUp(preset);
}

void PopUp_Template::ShowPopUp(std::shared_ptr<PopUpPreset> preset) {
    // A reference into the preset, so it must not be used once the preset has been moved into
    // Show.
    const std::string& alias = preset->AliasOfThePrefabToUse;
    const PopUpPrefab* prefab = Settings ? Settings->GetPrefab(alias) : nullptr;
    if (!prefab) return Log::Error("PopUp Error: Prefab with alias " + alias + " Does not Exits.");
    if (!i()) {
        return Log::Error("PopUp: Error Getting a free Prefab With Alias: " + alias +
                          ". Dictionary is Empty! Something went wrong");
    }
    PopUpObject* instance = i()->TakeFreeInstance(*prefab);
    if (!instance) return;
    // Pooled instances are used again, so this one may lie behind others that were shown since.
    instance->Object().MoveToFront();
    instance->Show(std::move(preset));
}

PopUpObject* PopUp_Template::TakeFreeInstance(const PopUpPrefab& prefab) {
    Handle<PopUpObject> free;
    // Indexing makes an empty pool for an alias seen for the first time. The loop runs to the end,
    // so of several free instances the last is taken.
    for (const auto& instance : PrefabsPool[prefab.Alias]) {
        if (instance && !instance->InUse()) free = instance;
    }
    return free ? free.Get() : MakeInstance(prefab);
}

std::shared_ptr<PopUpPreset> PopUp_Template::GetPreset(const std::string& alias) {
    // A copy, so the caller can change it without touching the preset that the settings returned.
    return std::make_shared<PopUpPreset>(Settings ? *Settings->GetPreset(alias) : PopUpPreset());
}

const PopUp_Template::Instances* PopUp_Template::GetConfigPool(const std::string& alias) {
    // Null both without a manager and for an alias that has no pool yet. The pointer leads into
    // the live pool and is not a copy.
    return i() && i()->PrefabsPool.contains(alias) ? &i()->PrefabsPool.at(alias) : nullptr;
}

void PopUp_Template::ShowAdvancedPopUp(const std::string& alias) {
    if (!i()) return;
    const Handle<AdvancedPopUp> popUp = i()->AdvancedPopUps.ValueOr(alias);
    // Catches an unknown alias as well as an object that no longer exists.
    if (!popUp) return Trace::LogError("PopUp: Advanced PopUp '" + alias + "' not found");
    popUp->Open();
}

void PopUp_Template::CloseAllAdvancedPopUps(bool) {
    if (!i()) return;
    for (AdvancedPopUp* popUp : i()->OpenAdvancedPopUps()) popUp->ClosePopUp();
}

void PopUp_Template::CloseAllAdvancedPopUps_AndroidBack(bool) {
    if (!i()) return;
    // One press closes all open pop-ups that allow it, not just the front one.
    for (AdvancedPopUp* popUp : i()->OpenAdvancedPopUps()) {
        if (popUp->AndroidBackClosable) popUp->ClosePopUp();
    }
}

// Returns a list of its own, because ClosePopUp can run an outcome at once, and that may open
// another pop-up. One opened in this way is not in the list and stays open.
std::vector<AdvancedPopUp*> PopUp_Template::OpenAdvancedPopUps() const {
    std::vector<AdvancedPopUp*> open;
    for (const auto& [alias, popUp] : AdvancedPopUps) {
        if (popUp && popUp->IsOpen()) open.push_back(popUp.Get());
    }
    return open;
}

bool PopUp_Template::IsStandartPopUpActive() {
    return Expected() && !i()->ActiveStandardAliases().empty();
}

bool PopUp_Template::IsAdvancedPopUpActive() {
    return Expected() && !i()->ActiveAdvancedAliases().empty();
}

bool PopUp_Template::IsAdvancedPopUpActive(const std::string& alias) {
    return Expected() && std::ranges::count(i()->ActiveAdvancedAliases(), alias) > 0;
}

// Goes by the active object and not by IsOpen, so a pop-up still playing its exit counts here,
// though OpenAdvancedPopUps leaves it out.
std::vector<std::string> PopUp_Template::ActiveAdvancedAliases() const {
    std::vector<std::string> aliases;
    for (const auto& [alias, popUp] : AdvancedPopUps) {
        if (popUp && popUp->Object().IsActive()) aliases.push_back(alias);
    }
    return aliases;
}

std::vector<std::string> PopUp_Template::ActiveStandardAliases() const {
    std::vector<std::string> aliases;
    for (const auto& [prefab, instances] : PrefabsPool) {
        for (const auto& instance : instances) {
            // Gives the alias of the preset on show, not the prefab's, which is the key of the
            // pool. An alias appears twice when two instances show the same preset.
            if (instance && instance->InUse() && instance->myConfig) aliases.push_back(instance->myConfig->Alias);
        }
    }
    return aliases;
}

void PopUp_Template::OnEnable() {
    // AddUnique keeps a repeated enabling from adding the listener twice. Without a GameFlow at
    // this moment the back key stays unheard until the next enabling.
    if (GameFlow::i()) GameFlow::i()->OnAndroidBackButtonPress.AddUnique({this, &PopUp_Template::OnBackKey});
}

void PopUp_Template::OnBackKey() {
    if (IsLive()) CloseAllAdvancedPopUps_AndroidBack();
}

}  // namespace zorvan
