/*
 * Checks that a record survives saving, loading and failures at any step between them. Data writes
 * an encrypted twin first and the main file second, so that one whole copy exists at every moment,
 * and loading chooses between the two. Note is the small record used for this, while FailingFiles
 * breaks chosen disk operations and DataTest gives access to both files. Profiles follow a
 * stricter rule, tested near the end: a file that cannot be read is moved aside or left alone,
 * never overwritten.
 */
#include <fmt/core.h>

#include "BuildSettings.h"
#include "Engine/Json/JsonFields.h"
#include "Platform/Device.h"
#include "Support/ChildProcess.h"
#include "Support/Diary.h"
#include "Support/TracedTest.h"
#include "ZorvanPlugins/GameFlow/Records/Profile.h"
#include "ZorvanPlugins/GameFlow/Saving/Rijndael.h"

namespace zorvan {
namespace {

using namespace testing;

struct Note : Data<Note> {
    std::string text;
    // Runs inside Save, just before the record is turned into text, so a test can call Save again
    // or throw at that point.
    std::function<void()> whileSaving;

    std::string SAVE_FILE() const override { return "note.dat"; }
    void OnBeforeSerialize() override {
        if (whileSaving) whileSaving();
    }
    void Fields(JsonFields& field) override {
        // The base fields come first, and the openssl test compares the text in exactly this
        // order.
        Data::Fields(field);
        field("text", text);
    }
};

/// Stands in for the disk while it lives, and fails one operation, or that and all after it as a crash would.
class FailingFiles : public platform::FileSystem {
public:
    FailingFiles(int failing, bool crash) : failing_(failing), crash_(crash) {}
    ~FailingFiles() override { platform::device.files = &disk_; }

    // count_ is the number of changes tried so far. With failing_ at 0 the first one fails and
    // raises it to 1, so a count above failing_ means that the failure has happened.
    bool DidFail() const { return count_ > failing_; }

    // Looking and reading are passed on and not counted; just the four operations that change the
    // disk can fail.
    bool Exists(const Path& path) override { return disk_.Exists(path); }
    Result<std::string> Read(const Path& path) override { return disk_.Read(path); }
    Result<> Flush(const Path& path) override { return Fails() ? Fault() : disk_.Flush(path); }
    Result<> Rename(const Path& from, const Path& to) override { return Fails() ? Fault() : disk_.Rename(from, to); }
    Result<> Remove(const Path& path) override { return Fails() ? Fault() : disk_.Remove(path); }
    Result<> Write(const Path& path, std::string_view bytes) override {
        if (!Fails()) return disk_.Write(path, bytes);
        // Leaves half of the bytes behind, as an interrupted write can, so that a torn file has to
        // be coped with.
        std::ignore = disk_.Write(path, bytes.substr(0, bytes.size() / 2));
        return Fault();
    }

private:
    static Result<> Fault() { return Failure{"disk fault"}; }
    // Counts and decides in one step, so it must be called once per operation. With failing_ at 2,
    // the first two succeed and the third fails; after a crash all later ones fail too, otherwise
    // they succeed again.
    bool Fails() { return crash_ ? count_++ >= failing_ : count_++ == failing_; }

    // The file system that was in place before, which the destructor puts back.
    FileSystem& disk_ = *std::exchange(platform::device.files, this);
    int failing_, count_ = 0;
    bool crash_;
};

class DataTest : public TracedTest {
protected:
    static std::shared_ptr<Note> Saved(std::string text) {
        const auto note = std::make_shared<Note>();
        note->text = std::move(text);
        note->Save();
        return note;
    }
    // Loads into a new record, so nothing can come from the memory of the one that was saved.
    static std::shared_ptr<Note> Loaded() { return std::make_shared<Note>()->Load(); }
    static std::string Hex(std::string_view bytes) {
        std::string hex;
        // Read as unsigned, since a byte above 7f could otherwise come out as a negative number.
        for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
        return hex;
    }

    const Path main = DataFolder() / "note.dat", twin = DataFolder() / "temp_note.dat";
};

TEST_F(DataTest, ASavedRecordComesBackWithItsStamp) {
    const auto fresh = std::make_shared<Note>();
    // With no file on the disk, Load returns the record itself, unchanged.
    EXPECT_EQ(fresh->Load(), fresh);
    EXPECT_FALSE(fresh->FirstSave);

    const auto saved = Saved("año 一"), loaded = Loaded();
    EXPECT_EQ(loaded->text, "año 一");
    EXPECT_TRUE(loaded->FirstSave);
    EXPECT_EQ(loaded->Save_Time, saved->Save_Time);
    EXPECT_LT(loaded->Save_Time_Binary, 0);
    EXPECT_EQ(ReadFile(main), ReadFile(twin));
}

TEST_F(DataTest, OpensslReadsASave) {
    const auto note = Saved("hello");
    const Path plain = temp / "plain";
    // A save is bare AES-256-CBC output with the usual padding, with no salt or header before it.
    // openssl takes the key and the vector as hex digits.
    ChildProcess openssl({"openssl", "enc", "-d", "-aes-256-cbc", "-K", Hex(build::SaveKey), "-iv",
                          Hex(build::SaveVector), "-in", main, "-out", plain});
    ASSERT_EQ(openssl.Wait(), 0);
    EXPECT_EQ(ReadFile(plain), R"({"Save_Time_Binary":)" + std::to_string(note->Save_Time_Binary) +
                                   R"(,"Saveable":true,"FirstSave":true,"text":"hello"})");
}

TEST_F(DataTest, LoadTakesATwinThatDiffersOrElseAFileThatCanBeRead) {
    // Builds a file by hand with any stamp, and with any text in front of the JSON.
    const auto file = [](int time, std::string_view text, std::string_view start = "") {
        const auto json = fmt::format(R"({}{{"Save_Time_Binary":{},"text":"{}"}})", start, time, text);
        return *Rijndael::Encrypt(json, build::SaveKey);
    };
    // Without its first byte, the fourth main file no longer consists of whole cipher blocks. The
    // fifth decrypts but is not JSON. The sixth begins with a byte order mark, which is accepted,
    // while its twin is no valid save. Two empty files give an empty record.
    const struct {
        std::string main, twin, expected;
    } cases[] = {
        // The twin is written first, so it is the newer one even when the clock was turned back in between.
        {file(2, "main"), file(1, "twin"), "twin"},
        {file(1, "main"), file(2, "twin"), "twin"},
        {file(1, "main"), file(1, "twin"), "twin"},
        {file(2, "main").substr(1), file(1, "twin"), "twin"},
        {file(2, "main", "not JSON"), file(1, "twin"), "twin"},
        {file(1, "main", "\xEF\xBB\xBF"), std::string(32, 'x'), "main"},
        {"", "", ""},
    };
    for (const auto& files : cases) {
        WriteFile(main, files.main);
        WriteFile(twin, files.twin);
        EXPECT_EQ(Loaded()->text, files.expected) << "case " << &files - cases;
        // This check goes by the stamps, so it is true just for the second case, where the twin's
        // 2 is above the main file's 1. Loading also takes the twin in the first and third.
        EXPECT_EQ(Note::CheckTempIsNewer(main, twin), &files == &cases[1]);
    }
}

TEST_F(DataTest, AFailureAtAnyStepLeavesTheOldProfileOrTheNew) {
    Diary failures;
    SavedRecord::OnSaveFailed.Add(failures.Writes("failed"));
    const auto profile = std::make_shared<Profile>();
    for (const bool crash : {false, true}) {
        std::vector<int> loadedSizes;
        // Each pass lets the next operation fail, counting from 0 by the results collected so far,
        // and the loop ends with the first save that meets no failure.
        for (bool failed = true; failed;) {
            // Both files hold one win before the save with two is disturbed, so a loaded size of 1
            // means the old profile and 2 the new.
            profile->LevelHistory.assign(1, LevelProfile::Won(1));
            profile->Save();
            profile->LevelHistory.push_back(LevelProfile::Won(2));
            {
                // Ends with this block, so the load below works on the real disk again.
                FailingFiles files(static_cast<int>(loadedSizes.size()), crash);
                profile->Save();
                failed = files.DidFail();
            }
            loadedSizes.push_back(static_cast<int>(std::make_shared<Profile>()->Load()->LevelHistory.size()));
        }
        // Write, flush and rename, for the twin and then for the main file; last, no failure. A twin that fails
        // alone leaves the main file to be written.
        if (crash) {
            EXPECT_THAT(loadedSizes, ElementsAre(1, 1, 1, 2, 2, 2, 2));
        } else {
            EXPECT_THAT(loadedSizes, AllOf(SizeIs(7), Each(2)));
        }
    }
    // Saving counts as failed when neither file was written. That happens in the three crashes
    // during the twin; once the twin is in place, a broken main file is no error.
    EXPECT_THAT(Errors(), AllOf(SizeIs(3), Each("DATA: Save Failed!, reason: disk fault")));
    EXPECT_EQ(failures.Take(), "failed failed failed");
}

TEST_F(DataTest, ATwinThatCannotBeWrittenLeavesTheMainFileToBeSaved) {
    for (const Path& blocked : {Path(twin.string() + ".scratch"), twin}) {
        SCOPED_TRACE(blocked.filename().string());
        Saved("old");
        std::filesystem::remove(blocked);
        // A directory with something in it cannot be written to or replaced as a file, so it
        // blocks the path on a real disk.
        WriteFile(blocked / "in the way", "");
        for (const char* text : {"new", "newer"}) {
            Saved(text);
            EXPECT_EQ(Loaded()->text, text);
        }
        std::filesystem::remove_all(blocked);
        EXPECT_EQ(Loaded()->text, "newer") << "no old twin is left to be taken for the newer";
    }
    EXPECT_THAT(Errors(), IsEmpty());
    // Two blocked paths with two saves each make four warnings and no error, since the main file
    // was written every time.
    EXPECT_THAT(Warnings(), AllOf(SizeIs(4), Each(StartsWith("Warning: DATA: Saved without its twin, reason: "))));
}

TEST_F(DataTest, ASaveThatWritesNeitherFileKeepsTheOnlyWholeCopy) {
    Saved("old");
    // The twin is now the one readable copy. A save that cleared it away before failing would lose
    // the record.
    WriteFile(main, "damaged");
    for (const Path& file : {main, twin}) WriteFile(Path(file.string() + ".scratch") / "in the way", "");
    Saved("new");
    EXPECT_EQ(Loaded()->text, "old");
    EXPECT_THAT(Errors(), ElementsAre(StartsWith("DATA: Save Failed!, reason: ")));
}

TEST_F(DataTest, NothingIsWrittenWhenUnsaveableNestedOrUnserializable) {
    const auto note = std::make_shared<Note>();
    note->Saveable = false;
    note->Save();
    EXPECT_FALSE(note->FirstSave);

    note->Saveable = true;
    note->whileSaving = [&] {
        // The nested call has to return at once because of the lock. Without it, each Save would
        // run this function again without end.
        note->Save();
        throw std::runtime_error("broken");
    };
    note->Save();
    // The twin is the first file to be written, so its absence shows that nothing was.
    EXPECT_FALSE(std::filesystem::exists(twin));
    // The lock is released after the exception too, or the record could never be saved again.
    EXPECT_FALSE(note->SaveLock);
    EXPECT_THAT(Errors(), ElementsAre("DATA: Save Failed!, reason: broken"));
}

TEST_F(DataTest, UnreadableProfilesAreSetAsideAndNeverOverwritten) {
    const Path file = DataFolder() / "ProfileFile.dat";
    for (const char* damaged : {"first", "second"}) {
        WriteFile(file, damaged);
        const auto profile = std::make_shared<Profile>()->Load();
        profile->Save();
        // Clears the way for the second pass. The file set aside is not deleted with the others,
        // and the second one gets a number instead of replacing it.
        profile->DeleteFiles();
    }
    EXPECT_EQ(ReadFile(DataFolder() / "ProfileFile.dat.bad"), "first");
    EXPECT_EQ(ReadFile(DataFolder() / "ProfileFile.dat.2.bad"), "second");
    EXPECT_THAT(Errors(), AllOf(SizeIs(2), Each(HasSubstr("ProfileFile.dat cannot be loaded"))));

    WriteFile(file, "cannot be moved");
    // Just the first change fails, which is the attempt to move the file aside. Later writes would
    // succeed, so the content survives because the profile does not try to save over it.
    const FailingFiles files(0, false);
    std::make_shared<Profile>()->Load()->Save();
    EXPECT_EQ(ReadFile(file), "cannot be moved");
}

TEST_F(DataTest, TheCipherNamesAMissingArgument) {
    EXPECT_EQ(Rijndael::Encrypt("", build::SaveKey).Reason(), "plainText");
    EXPECT_EQ(Rijndael::Decrypt("", build::SaveKey).Reason(), "cipherText");
    EXPECT_EQ(Rijndael::Encrypt("text", "").Reason(), "Key");
    EXPECT_EQ(Rijndael::EncryptStringToBytes("text", build::SaveKey, "").Reason(), "IV");
    // In UTF-8 the ñ takes two bytes, yet the key counts as 32 characters. Characters outside
    // ASCII turn into a question mark, so both keys are the same.
    const std::string rest(31, 'k');
    EXPECT_EQ(*Rijndael::Decrypt(*Rijndael::Encrypt("text", "ñ" + rest), "?" + rest), "text");
}

}  // namespace
}  // namespace zorvan
