/*
 * Checks the small system services of the desktop build: files, file URLs, logs, clocks,
 * environment, libraries loaded at run time and call stacks. The tests work on the real system,
 * with temporary folders, environment variables and the process's own entries under /proc. Each
 * test sets the variables it depends on before it asks for the value derived from them. Expected
 * failures are provoked by real conditions, such as a full device or a missing library.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Platform/CallStack.h"
#include "Platform/Desktop/Diagnostics/LogFiles.h"
#include "Platform/Desktop/System/Clocks.h"
#include "Platform/Desktop/System/DiskFiles.h"
#include "Platform/Desktop/System/Environment.h"
#include "Platform/Desktop/System/LateLibrary.h"
#include "Support/TempFolder.h"

namespace zorvan::platform {
namespace {

TEST(DiskFiles, WritesPrivateFilesAndReportsFailures) {
    const TempFolder folder;
    DiskFiles files;
    // The folder "new" does not exist yet, so Replace has to create it.
    const Path path = folder / "new/save";
    ASSERT_TRUE(files.Replace(path, "a longer first text"));
    // Shorter than the first text, so any remainder of the old content would show.
    ASSERT_TRUE(files.Replace(path, "second"));
    EXPECT_EQ(*files.Read(path), "second");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    EXPECT_FALSE(files.Read(folder / "new"));
    EXPECT_FALSE(files.Write(path / "below-a-file", ""));
    // On Linux, writes to this device fail for lack of space. The error may appear only when
    // buffered data is flushed, so it must be checked there too.
    EXPECT_FALSE(files.Write("/dev/full", "no room"));
    EXPECT_TRUE(files.Remove(path));
    // Removing what is already gone counts as success, because the wanted state is reached.
    EXPECT_TRUE(files.Remove(path));
    EXPECT_FALSE(files.Read(path));
}

TEST(DiskFiles, AFileOf2GiBIsNotRead) {
    const TempFolder folder;
    DiskFiles files;
    const Path path = folder / "sparse";
    ASSERT_TRUE(files.Write(path, ""));
    // Growing the file this way stores no data, so on common file systems one byte more than the
    // limit takes hardly any disk space.
    std::filesystem::resize_file(path, FileSystem::LargestReadable + 1);
    EXPECT_THAT(files.Read(path).Reason(), testing::HasSubstr("2 GiB or larger"));
}

TEST(FileUrls, AreAbsoluteAndEscapeEverythingThatCouldChangeTheAddress) {
    // A raw '#' would start a fragment and '?' a query, and a raw '%' would be read as an escape.
    // Dots are resolved first, so "/x/./y/../" becomes "/x/". The é is escaped byte by byte, as
    // two escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/share.png", "file:///tmp/share.png"},
        {"/home/a b/100%#?.png", "file:///home/a%20b/100%25%23%3F.png"},
        {"/x/./y/../caf\xC3\xA9;rm -rf", "file:///x/caf%C3%A9%3Brm%20-rf"},
    };
    for (const auto& [path, url] : cases) EXPECT_EQ(FileUrl(path), url) << path;
    EXPECT_EQ(FileUrl("share.png"), "file://" + (std::filesystem::current_path() / "share.png").string());
}

TEST(Logs, AFullFileMakesWayAlsoAcrossRuns) {
    const TempFolder folder;
    // Each line opens the file anew, as a new run would, and takes four bytes with its line break.
    // Two lines fill the eight bytes exactly; "six" then moves them to log.1, and "end" does the
    // same with "six" and "ten", which replace the older pair.
    for (const char* line : {"one", "two", "six", "ten", "end"}) CappedFile(folder / "log", 8).Append(line);
    EXPECT_EQ(ReadFile(folder / "log.1"), "six\nten\n");
    EXPECT_EQ(ReadFile(folder / "log"), "end\n");
}

TEST(Logs, AServiceCallIsOneLineOfJsonWhateverItsArguments) {
    const TempFolder folder;
    const SteppedClock clock(*FromTimestamp("2030-01-10T12:00:00Z"));
    // The line break must be escaped to keep the entry on one line, and the byte that is not UTF-8
    // is replaced. An argument named like a field of the log itself must not displace it, so
    // "call" stays "Show".
    ServiceLogFile(folder / "", clock, false).Record("share", "Show", {{"text", "a\n\xFF"}, {"call", "forged"}});
    EXPECT_EQ(ReadFile(folder / "services.jsonl"),
              R"({"time":"2030-01-10T12:00:00Z","service":"share","call":"Show","text":"a\n�"})"
              "\n");
}

TEST(Clocks, FollowTheTimeZoneThroughTheYear) {
    ::setenv("TZ", "Europe/Madrid", true);
    // Converts ticks to seconds, which is what UtcOffset expects. The offset belongs to the given
    // moment, not to today: one hour in January and two in July.
    const auto offsetAt = [](const char* moment) {
        return SystemClock().UtcOffset(*FromTimestamp(moment) / 10'000'000);
    };
    EXPECT_EQ(offsetAt("2030-01-10T12:00:00Z"), 3600);
    EXPECT_EQ(offsetAt("2030-07-10T12:00:00Z"), 7200);
}

TEST(Environment, GivesTheLocaleAndTheXdgFolders) {
    ::setenv("LC_ALL", "pt_BR.UTF-8", true);
    // The encoding is cut off and the language and country remain. "C" names no language, so the
    // default applies.
    EXPECT_EQ(UserLocale(), "pt_BR");
    ::setenv("LC_ALL", "C.UTF-8", true);
    EXPECT_EQ(UserLocale(), "en_US");

    ::setenv("HOME", "/home/ada", true);
    ::setenv("XDG_DATA_HOME", "relative", true);
    ::setenv("XDG_CACHE_HOME", "/fast", true);
    // The XDG rules accept absolute paths only, so the relative data folder is ignored in favour
    // of the usual place under HOME. The cache folder is absolute and is used.
    EXPECT_EQ(UserFolders::Standard().data, "/home/ada/.local/share/zorvan-pairs");
    EXPECT_EQ(UserFolders::Standard().cache, "/fast/zorvan-pairs");
}

struct Strings {
    ZORVAN_LATE_FUNCTION(strlen)
};

// Has the same content as the struct above but must be a type of its own, because the table and
// the result of loading are kept per type.
struct Absent {
    ZORVAN_LATE_FUNCTION(strlen)
};

TEST(LateLibrary, LoadsItsFunctionsOnceOrTellsWhatIsMissing) {
    // The macro is given just the function's name, so the parameters have to be called library and
    // table.
    const auto findAll = [](LateLibrary& library, Strings& table) { ZORVAN_FIND_LATE(strlen) };
    const Result<>& loaded = LoadLate<Strings>("libc.so.6", findAll);
    ASSERT_TRUE(loaded) << loaded.Reason();
    EXPECT_EQ(LateTable<Strings>().strlen("four"), 4u);
    // The same address shows that the second call returns the stored result instead of loading
    // again.
    EXPECT_EQ(&LoadLate<Strings>("libc.so.6", findAll), &loaded);

    const Result<>& missing =
        LoadLate<Absent>("libzorvan-absent.so.1", [](LateLibrary& library, Absent& table) { ZORVAN_FIND_LATE(strlen) });
    EXPECT_THAT(missing.Reason(), testing::StartsWith("cannot load libzorvan-absent.so.1: "));
    EXPECT_EQ(LateTable<Absent>().strlen, nullptr);

    LateLibrary library("libc.so.6");
    // Starts with a valid function, so that the null below proves that Find cleared it.
    std::size_t (*unknown)(const char*) = &std::strlen;
    library.Find(unknown, "zorvan_unknown");
    EXPECT_EQ(unknown, nullptr);
    EXPECT_EQ(library.Problem(), "libc.so.6 has no zorvan_unknown");
}

TEST(CallStack, StartsAtItsCaller) {
    const std::string text = CallStack::Capture().ToString();
    // The innermost entry must be this test, without the frames of the capturing code above it.
    EXPECT_THAT(text.substr(0, text.find('\n')), testing::HasSubstr("SystemTests.cpp")) << text;
}

TEST(CallStack, IsNamedWithoutKeepingAnyPartOfTheProgramMapped) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto mappingsOfProgram = [&program] {
        std::ifstream maps("/proc/self/maps");
        int count = 0;
        // Counts the mappings that end in the program's path. The space in front keeps out a
        // longer path with the same ending.
        for (std::string line; std::getline(maps, line);) count += line.ends_with(" " + program);
        return count;
    };
    const int before = mappingsOfProgram();
    const std::string text = CallStack::Capture().ToString();
    // The line number shows that the debug information was really read. Otherwise the unchanged
    // count below would prove nothing.
    EXPECT_THAT(text, testing::HasSubstr("SystemTests.cpp:"));
    EXPECT_EQ(mappingsOfProgram(), before);
}

}  // namespace
}  // namespace zorvan::platform
