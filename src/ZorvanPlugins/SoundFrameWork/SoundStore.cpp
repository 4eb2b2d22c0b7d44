/*
 * Filters the rows of the settings asset by alias and picks one at random when a single row is
 * wanted. The lookups share `RowsOf`, and the results point into the asset's own lists. A pointer
 * therefore holds only while that asset lives and its list is unchanged.
 */
#include "ZorvanPlugins/SoundFrameWork/SoundStore.h"

#include "ZorvanPlugins/BasicTools/Extensions.h"
#include "ZorvanPlugins/SoundFrameWork/SoundDiagnostics.h"

namespace zorvan {
namespace {

template <class Row>
std::vector<const Row*> RowsOf(const std::vector<Row>& rows, std::string_view alias) {
    std::vector<const Row*> matching;
    for (const Row& row : rows) {
        if (row.Alias == alias) matching.push_back(&row);
    }
    return matching;
}

}  // namespace

void SoundStore::Initialize(std::shared_ptr<SoundStoreSettings> asset) {
    // A null asset leaves the current settings in place, so `Sounds()` and `Musics()` still have
    // an object to read.
    if (asset) settings = std::move(asset);
}

std::vector<const SoundParity*> SoundStore::LookForAlias(std::string_view alias) const {
    return RowsOf(Sounds(), alias);
}

std::vector<const MusicParity*> SoundStore::LookForAliasMusic(std::string_view alias) const {
    return RowsOf(Musics(), alias);
}

std::vector<const SoundParity*> SoundStore::GetAllAlias(std::string_view alias) const {
    // Reports only a list without rows; an unknown alias in a filled list gives an empty result
    // without a line.
    if (Sounds().empty()) Diagnose(Log::Warning, "El Store de Sonidos esta vacío!");
    return LookForAlias(alias);
}

std::vector<const MusicParity*> SoundStore::GetAllMusicAlias(std::string_view alias) const {
    if (Musics().empty()) Diagnose(Log::Warning, "El Store de Música esta vacío!");
    return LookForAliasMusic(alias);
}

const SoundParity* SoundStore::GetAlias(std::string_view alias) const {
    return MusicExtensions::RandomItem(GetAllAlias(alias));
}

const MusicParity* SoundStore::GetMusicAlias(std::string_view alias) const {
    return MusicExtensions::RandomItem(GetAllMusicAlias(alias));
}

}  // namespace zorvan
