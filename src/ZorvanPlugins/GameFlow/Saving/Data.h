#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Moment.h"
#include "Platform/FileSystem.h"

namespace zorvan {

class JsonFields;

/// A record that is kept whole in an enciphered file of its own, and again in a twin of that file, so that a failure
/// at any step of a save leaves the old record or the new one. Derive from `Data<T>`.
class SavedRecord : public std::enable_shared_from_this<SavedRecord> {
public:
    static const std::string_view JSON_ENCRYPTED_KEY;
    /// After each save that left the record unwritten, so that the player can be told.
    static inline Event<> OnSaveFailed;

    explicit SavedRecord(bool saveable = true) : Saveable(saveable) {}
    /// A copy has no save time and no locks.
    SavedRecord(const SavedRecord& other)
        : enable_shared_from_this(), Saveable(other.Saveable), FirstSave(other.FirstSave) {}
    SavedRecord& operator=(const SavedRecord&) = default;
    virtual ~SavedRecord() = default;

    /// The name of the main file.
    virtual std::string SAVE_FILE() const = 0;
    Path MainPath() const;
    Path TwinPath() const;

    /// Does nothing when the record is not saveable or is being saved. A failure is logged and raises
    /// `OnSaveFailed`.
    void Save();
    /// Deletes each of the two files that exists, the twin first.
    void DeleteFiles() const;

    /// An override lists its base's fields first.
    virtual void Fields(JsonFields& field);
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    Moment Save_Time;
    std::int64_t Save_Time_Binary = 0;
    bool Saveable = true;
    /// The record has been saved at least once.
    bool FirstSave = false;
    bool SaveLock = false, LoadLock = false;

protected:
    using Record = std::shared_ptr<SavedRecord>;
    using Maker = Record (*)();

    /// For a record that must never be lost: when neither file loads, `Load` renames them with ".bad".
    virtual bool KeepsUnreadableFiles() const { return false; }

    Record LoadNewest(Maker make);
    static Record ReadFile(const Path& path, Maker make);
    static Record ReadFileAloud(const Path& path, Maker make);
    static bool IsNewer(const Record& record, const Record& other);

private:
    Result<> WriteFiles();
    /// Null for a text that is not such a record. With `unparsable`, that line tells why.
    static Record Parse(std::string_view json, Maker make, std::string_view unparsable = {});
    void SetAside(const Path& path);
};

/// The base of the saved record `T`, which lives in a `shared_ptr`: `profile = profile->Load();`.
template <class T>
class Data : public SavedRecord {
public:
    using SavedRecord::SavedRecord;

    /// The newer of the two files that can be read, which is the twin when both can and they differ; or else this
    /// very record.
    std::shared_ptr<T> Load() { return std::static_pointer_cast<T>(LoadNewest(&Make)); }

    /// For tools: the record in one file, or null. The old form logs why a file does not decipher.
    static std::shared_ptr<T> LoadFrom(const Path& filename) {
        return std::static_pointer_cast<T>(ReadFile(filename, &Make));
    }
    static std::shared_ptr<T> LoadFrom_old(const Path& filename) {
        return std::static_pointer_cast<T>(ReadFileAloud(filename, &Make));
    }
    /// Both files load, and the twin was saved later.
    static bool CheckTempIsNewer(const Path& filename, const Path& filename_temp) {
        return IsNewer(LoadFrom(filename_temp), LoadFrom(filename));
    }

private:
    static Record Make() { return std::make_shared<T>(); }
};

}  // namespace zorvan
