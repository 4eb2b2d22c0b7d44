#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "ZorvanPlugins/SoundFrameWork/SoundSettings.h"

namespace zorvan {

/// Turns aliases, which match exactly, into the rows that hold their clips.
class SoundStore : public Component {
public:
    static constexpr auto prefsPathFromResources = "SoundStoreSettings";

    /// Without an asset the store is empty.
    void Initialize(std::shared_ptr<SoundStoreSettings> asset);

    const std::vector<SoundParity>& Sounds() const { return settings->Sounds; }
    const std::vector<MusicParity>& Musics() const { return settings->Musics; }

    /// Every row of the alias, in the order of the list.
    std::vector<const SoundParity*> LookForAlias(std::string_view alias) const;
    std::vector<const MusicParity*> LookForAliasMusic(std::string_view alias) const;
    /// The same, with a diagnostic line when the whole list is empty.
    std::vector<const SoundParity*> GetAllAlias(std::string_view alias) const;
    std::vector<const MusicParity*> GetAllMusicAlias(std::string_view alias) const;
    /// One of them at random, or null.
    const SoundParity* GetAlias(std::string_view alias) const;
    const MusicParity* GetMusicAlias(std::string_view alias) const;

private:
    std::shared_ptr<SoundStoreSettings> settings = std::make_shared<SoundStoreSettings>();
};

}  // namespace zorvan
