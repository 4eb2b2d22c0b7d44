#pragma once

#include <string>
#include <vector>

#include "Engine/Json/JsonFields.h"
#include "Engine/Scene/Template.h"
#include "ZorvanPlugins/BasicTools/AliasedEntries.h"

namespace zorvan {

/// A toast template and how it is pooled.
struct ToastPrefab {
    std::string Alias = "New Prefab";
    Template Prefab{};
    int ToastToInitialize = 2;
    /// One instance, which is renewed while it shows.
    bool Unique = false;
    bool IsDefault = false;

    /// The entry of the built-in template.
    static ToastPrefab Default(bool isDefault) {
        return {
            .Alias = "Default", .Prefab = Template("ToastDefaultPrefab"), .Unique = isDefault, .IsDefault = isDefault};
    }

    void Fields(JsonFields& field) {
        field("Alias", Alias);
        field("Prefab", Prefab);
        field("ToastToInitialize", ToastToInitialize);
        field("Unique", Unique);
        field("IsDefault", IsDefault);
    }
};

/// The settings of the toast module.
struct ToastSettings {
    static constexpr auto prefsPathFromResources = "ToastSettings/ToastSettings";

    std::vector<ToastPrefab> Prefabs;

    /// Null for an unknown alias.
    ToastPrefab* GetPrefab(std::string_view alias) { return aliased::Find(Prefabs, alias); }
    std::vector<std::string> GetAllPrefabAlias() const { return aliased::Aliases<ToastPrefab>(Prefabs); }
    bool IsDefaultInPrefabs() { return GetPrefab(aliased::Default) != nullptr; }

    void CheckDoubleNames_Prefabs() { aliased::MakeDistinct(Prefabs, &ToastPrefab::IsDefault); }
    std::string CheckPrefabName(int index, const std::string& newName) const {
        return aliased::NumberedName(GetAllPrefabAlias(), index, newName);
    }
    static std::string RemoveNumbers(std::string_view s) { return aliased::RemoveNumbers(s); }

    void Fields(JsonFields& field) { field("Prefabs", Prefabs); }
};

}  // namespace zorvan
