#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/PopUps/PopUpPreset.h"

namespace zorvan {

/// A template for standard pop-ups, and how many of it are made at the start.
struct PopUpPrefab {
    static PopUpPrefab Default(bool isDefault = true) {
        return {.Alias = "Default", .Prefab = Template("PopUpPrefabs/PopUpObject"), .IsDefault = isDefault};
    }

    std::string Alias = "New Prefab";
    Template Prefab;
    int PopUpsToInitialize = 2;
    bool IsDefault = false;

    void Fields(JsonFields& field);
};

/// The standard pop-ups: their templates and their presets.
struct PopUpSettings {
    std::vector<PopUpPrefab> Prefabs;
    std::vector<std::shared_ptr<PopUpPreset>> Presets;

    /// For an unknown alias the "Default" preset, and without that a new one.
    std::shared_ptr<PopUpPreset> GetPreset(std::string_view alias) const;
    /// Null for an unknown alias.
    const PopUpPrefab* GetPrefab(std::string_view alias) const;
    std::vector<std::string> GetAllPrefabAlias() const;
    std::vector<std::string> GetAllPresetsAlias() const;
    bool IsDefaultInPrefabs() const { return GetPrefab("Default"); }
    bool IsDefaultInPresets() const { return GetPreset("Default")->Alias == "Default"; }

    /// For editing: these number the aliases that repeat, and keep "Default" for the marked entry.
    void CheckDoubleNames_Prefabs();
    void CheckDoubleNames_Presets();
    /// `newName` for the entry at `index`, numbered if it is taken.
    std::string CheckPrefabName(int index, const std::string& newName) const;
    std::string CheckPresetName(int index, const std::string& newName) const;
    /// Without the digits at its end.
    static std::string RemoveNumbers(const std::string& s) { return s.substr(0, s.find_last_not_of("0123456789") + 1); }

    void Fields(JsonFields& field);
};

/// The template of each advanced pop-up, in the order they are drawn.
struct AdvancedPopUpSettings {
    struct Entry {
        std::string Alias;
        Template Prefab;

        void Fields(JsonFields& field);
    };

    std::vector<Entry> AdvancedPopUp;

    void Fields(JsonFields& field);
};

}  // namespace zorvan
