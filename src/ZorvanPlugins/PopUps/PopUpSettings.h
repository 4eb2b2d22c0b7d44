#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/BasicTools/AliasedEntries.h"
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
    const PopUpPrefab* GetPrefab(std::string_view alias) const { return aliased::Find(Prefabs, alias); }
    std::vector<std::string> GetAllPrefabAlias() const { return aliased::Aliases<PopUpPrefab>(Prefabs); }
    std::vector<std::string> GetAllPresetsAlias() const { return aliased::Aliases<PopUpPreset>(Presets); }
    bool IsDefaultInPrefabs() const { return GetPrefab(aliased::Default); }
    bool IsDefaultInPresets() const { return GetPreset(aliased::Default)->Alias == aliased::Default; }

    /// For editing: these number the aliases that repeat, and keep "Default" for the marked entry.
    void CheckDoubleNames_Prefabs() { aliased::MakeDistinct(Prefabs, &PopUpPrefab::IsDefault); }
    void CheckDoubleNames_Presets() { aliased::MakeDistinct(Presets, &PopUpPreset::_IsDefault); }
    /// `newName` for the entry at `index`, numbered if it is taken.
    std::string CheckPrefabName(int index, const std::string& newName) const {
        return aliased::NumberedName(GetAllPrefabAlias(), index, newName);
    }
    std::string CheckPresetName(int index, const std::string& newName) const;
    static std::string RemoveNumbers(std::string_view s) { return aliased::RemoveNumbers(s); }

    void Fields(JsonFields& field);
};

/// The template of each advanced pop-up, in the order they are drawn where their canvases do not say otherwise.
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
