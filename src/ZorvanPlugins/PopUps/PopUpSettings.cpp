#include "ZorvanPlugins/PopUps/PopUpSettings.h"

#include <algorithm>

#include "Engine/Json/JsonFields.h"

namespace zorvan {
namespace {

/// What presets and templates have in common.
struct Named {
    std::string& alias;
    bool isDefault;
};

void NumberRepeats(const std::vector<Named>& entries) {
    for (const Named& entry : entries) {
        if (!entry.isDefault && entry.alias == "Default") entry.alias = "CannotBeDefault";
    }
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        int repeats = 0;
        for (auto later = first + 1; later != entries.end(); ++later) {
            if (later->alias == first->alias) later->alias += std::to_string(++repeats);
        }
    }
}

/// The first entry always counts.
std::vector<std::string> AllBut(int index, std::vector<std::string> aliases) {
    if (index > 0 && index < std::ssize(aliases)) aliases.erase(aliases.begin() + index);
    return aliases;
}

}  // namespace

std::shared_ptr<PopUpPreset> PopUpSettings::GetPreset(std::string_view alias) const {
    const auto preset = std::ranges::find(Presets, alias, &PopUpPreset::Alias);
    if (preset != Presets.end()) return *preset;
    return alias == "Default" ? std::make_shared<PopUpPreset>() : GetPreset("Default");
}

const PopUpPrefab* PopUpSettings::GetPrefab(std::string_view alias) const {
    const auto prefab = std::ranges::find(Prefabs, alias, &PopUpPrefab::Alias);
    return prefab == Prefabs.end() ? nullptr : &*prefab;
}

std::vector<std::string> PopUpSettings::GetAllPrefabAlias() const {
    std::vector<std::string> aliases;
    for (const PopUpPrefab& prefab : Prefabs) aliases.push_back(prefab.Alias);
    return aliases;
}

std::vector<std::string> PopUpSettings::GetAllPresetsAlias() const {
    std::vector<std::string> aliases;
    for (const auto& preset : Presets) aliases.push_back(preset->Alias);
    return aliases;
}

void PopUpSettings::CheckDoubleNames_Prefabs() {
    std::vector<Named> entries;
    for (PopUpPrefab& prefab : Prefabs) entries.push_back({prefab.Alias, prefab.IsDefault});
    NumberRepeats(entries);
}

void PopUpSettings::CheckDoubleNames_Presets() {
    std::vector<Named> entries;
    for (const auto& preset : Presets) entries.push_back({preset->Alias, preset->_IsDefault});
    NumberRepeats(entries);
}

std::string PopUpSettings::CheckPrefabName(int index, const std::string& newName) const {
    const auto count = std::ranges::count(AllBut(index, GetAllPrefabAlias()), RemoveNumbers(newName), RemoveNumbers);
    return count == 0 ? newName : newName + std::to_string(count);
}

std::string PopUpSettings::CheckPresetName(int index, const std::string& newName) const {
    if (std::ranges::count(AllBut(index, GetAllPresetsAlias()), newName) == 0) return newName;
    return newName + std::to_string(std::ranges::count(GetAllPresetsAlias(), newName, RemoveNumbers));
}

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
