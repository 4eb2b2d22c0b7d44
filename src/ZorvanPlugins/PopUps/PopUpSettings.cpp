/*
 * Looks up presets by alias, numbers a preset name that is taken, and lists the stored fields of
 * the pop-up settings. The `Fields` methods tie each JSON key to a member, so a key renamed here
 * no longer matches settings that are already stored.
 */
#include "ZorvanPlugins/PopUps/PopUpSettings.h"

#include <algorithm>

#include "Engine/Json/JsonFields.h"

namespace zorvan {

std::shared_ptr<PopUpPreset> PopUpSettings::GetPreset(std::string_view alias) const {
    const auto preset = std::ranges::find(Presets, alias, &PopUpPreset::Alias);
    if (preset != Presets.end()) return *preset;
    // The second search is for "Default" itself, so the recursion ends after one step. A new
    // preset keeps the alias "New PopUp Preset", by which `IsDefaultInPresets` tells that the
    // entry is missing.
    return alias == aliased::Default ? std::make_shared<PopUpPreset>() : GetPreset(aliased::Default);
}

std::string PopUpSettings::CheckPresetName(int index, const std::string& newName) const {
    if (std::ranges::count(aliased::Others(GetAllPresetsAlias(), index), newName) == 0) return newName;
    // The number is how many of the present aliases `RemoveNumbers` turns into `newName`: with two
    // of them, a taken "Shop" becomes "Shop2".
    return newName + std::to_string(std::ranges::count(GetAllPresetsAlias(), newName, RemoveNumbers));
}

// `ResponseCallback` is not stored, as it belongs to a single showing.
void PopUpPreset::Fields(JsonFields& field) {
    field("Alias", Alias);
    field("Type", Type);
    field("AliasOfThePrefabToUse", AliasOfThePrefabToUse);
    field("TitleText", TitleText);
    field("ContentText", ContentText);
    field("ContentImage", ContentImage);
    field("StopTime", StopTime);
    field("ClickThrough", ClickThrough);
    field("ClickOutsideCloses", ClickOutsideCloses);
    field("OkText", OkText);
    field("YesText", YesText);
    field("NoText", NoText);
    field("AutoTranslate", AutoTranslate);
    field("_IsDefault", _IsDefault);
    field("DisableBackButton", DisableBackButton);
}

void PopUpPrefab::Fields(JsonFields& field) {
    field("Alias", Alias);
    field("Prefab", Prefab);
    field("PopUpsToInitialize", PopUpsToInitialize);
    field("IsDefault", IsDefault);
}

void PopUpSettings::Fields(JsonFields& field) {
    field("Prefabs", Prefabs);
    field("Presets", Presets);
}

void AdvancedPopUpSettings::Entry::Fields(JsonFields& field) {
    field("Alias", Alias);
    field("Prefab", Prefab);
}

void AdvancedPopUpSettings::Fields(JsonFields& field) {
    field("AdvancedPopUp", AdvancedPopUp);
}

}  // namespace zorvan
