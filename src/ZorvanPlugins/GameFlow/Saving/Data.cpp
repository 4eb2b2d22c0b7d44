#include "ZorvanPlugins/GameFlow/Saving/Data.h"

#include "BuildSettings.h"
#include "Engine/Json/JsonFields.h"
#include "Platform/Device.h"
#include "ZorvanPlugins/BasicTools/Trace.h"
#include "ZorvanPlugins/GameFlow/Saving/Rijndael.h"

namespace zorvan {
namespace {

platform::FileSystem& Files() {
    return *platform::device.files;
}

/// With `unreadable`, a file that is there but cannot be read gets that line; a missing one is no failure.
Result<std::string> ReadDeciphered(const Path& path, std::string_view unreadable = {}) {
    const Result<std::string> bytes = Files().Read(path);
    if (!bytes && !unreadable.empty() && Files().Exists(path)) Trace::Log(std::string(unreadable) + bytes.Reason());
    return bytes ? Rijndael::Decrypt(*bytes, SavedRecord::JSON_ENCRYPTED_KEY) : bytes;
}

/// "Name.bad", or when that is taken "Name.2.bad" and so on.
Path UnusedBadPath(const Path& path) {
    Path bad = path.string() + ".bad";
    for (int number = 2; Files().Exists(bad); ++number) bad = Format("{0}.{1}.bad", path.string(), number);
    return bad;
}

}  // namespace

constinit const std::string_view SavedRecord::JSON_ENCRYPTED_KEY = build::SaveKey;

Path SavedRecord::MainPath() const {
    return platform::device.facts.dataFolder / SAVE_FILE();
}

Path SavedRecord::TwinPath() const {
    return platform::device.facts.dataFolder / ("temp_" + SAVE_FILE());
}

void SavedRecord::Fields(JsonFields& field) {
    field("Save_Time_Binary", Save_Time_Binary);
    field("Saveable", Saveable);
    field("FirstSave", FirstSave);
}

void SavedRecord::Save() {
    if (SaveLock || !Saveable) return;
    Save_Time = Moment::Now();
    Save_Time_Binary = Save_Time.ToBinary();
    FirstSave = SaveLock = true;
    const Result<> saved = WriteFiles();
    SaveLock = false;
    if (saved) return;
    Trace::LogError("DATA: Save Failed!, reason: " + saved.Reason());
    OnSaveFailed.Raise();
}

Result<> SavedRecord::WriteFiles() try {
    const Result<std::string> bytes = Rijndael::Encrypt(ToJson(*this), JSON_ENCRYPTED_KEY);
    if (!bytes) return Failure{bytes.Reason()};
    const Result<> twin = Files().Replace(TwinPath(), *bytes);
    // Once the twin is in place the record is safe: a load prefers it to a main file that differs.
    if (twin) {
        std::ignore = Files().Replace(MainPath(), *bytes);
        return twin;
    }
    if (const Result<> main = Files().Replace(MainPath(), *bytes); !main) return main;
    // An old twin that is left beside the new main file would be taken for the newer record. Until the main file is
    // in place, though, it may be the only whole copy.
    if (const Result<> removed = Files().Remove(TwinPath()); !removed && Files().Read(TwinPath())) return removed;
    Trace::LogWarning("DATA: Saved without its twin, reason: " + twin.Reason());
    return {};
} catch (const std::exception& exception) {
    return Failure{exception.what()};
}

void SavedRecord::DeleteFiles() const {
    for (const Path& path : {TwinPath(), MainPath()}) {
        const Result<> removed = Files().Remove(path);
        if (!removed) Trace::LogError("DATA: Delete Failed!, reason: " + removed.Reason());
    }
}

SavedRecord::Record SavedRecord::LoadNewest(Maker make) {
    if (std::exchange(LoadLock, true)) return shared_from_this();
    const Result<std::string> mainJson = ReadDeciphered(MainPath(), "Carga Fallado: "),
                              twinJson = ReadDeciphered(TwinPath(), "Carga de TEMP Fallado: ");
    const Record main = mainJson ? Parse(*mainJson, make) : nullptr;
    // After a save that went well the two are the same, and parsing is most of the cost of a load.
    const bool twinDiffers = twinJson && (!mainJson || *twinJson != *mainJson);
    const Record twin = twinDiffers ? Parse(*twinJson, make) : nullptr;
    LoadLock = false;
    // The twin is put in place first, so a twin that loads and differs is the newer record, whatever the clock said
    // when each was saved.
    if (main || twin) return twin ? twin : main;
    if (KeepsUnreadableFiles()) {
        SetAside(MainPath());
        SetAside(TwinPath());
    }
    return shared_from_this();
}

void SavedRecord::SetAside(const Path& path) {
    if (!Files().Exists(path)) return;
    const Path bad = UnusedBadPath(path);
    const Result<> renamed = Files().Rename(path, bad);
    Trace::LogErrorFormat("DATA: Load Failed! {0} cannot be loaded; {1}", path.filename().string(),
                          renamed ? "it is kept as " + bad.filename().string() : renamed.Reason());
    // Better a run that is not saved than a save over what may still be recovered.
    if (!renamed) Saveable = false;
}

SavedRecord::Record SavedRecord::ReadFile(const Path& path, Maker make) {
    const Result<std::string> json = ReadDeciphered(path);
    return json ? Parse(*json, make) : nullptr;
}

SavedRecord::Record SavedRecord::ReadFileAloud(const Path& path, Maker make) {
    const Result<std::string> json = ReadDeciphered(path);
    if (!json) Trace::LogErrorFormat("DATA: Load Failed!, reason: {0}, file: {1}", json.Reason(), path.string());
    return json ? Parse(*json, make, "FailedFailed: CastFromJson: ") : nullptr;
}

SavedRecord::Record SavedRecord::Parse(std::string_view json, Maker make, std::string_view unparsable) {
    Record record = make();
    if (const Result<> read = ReadJson(json, *record); !read) {
        if (!unparsable.empty()) Trace::Log(std::string(unparsable) + read.Reason());
        return nullptr;
    }
    record->Save_Time = Moment::FromBinary(record->Save_Time_Binary);
    return record;
}

bool SavedRecord::IsNewer(const Record& record, const Record& other) {
    // Below the two bits of its kind, a stored moment is universal time, so a change of zone does not reorder two
    // saves.
    constexpr std::int64_t Ticks = (std::int64_t{1} << 62) - 1;
    return record && other && (record->Save_Time_Binary & Ticks) > (other->Save_Time_Binary & Ticks);
}

}  // namespace zorvan
