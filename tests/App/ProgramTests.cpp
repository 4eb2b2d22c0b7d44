/*
 * Runs the built programs as child processes and checks their exit status and what they print.
 * `OutputOf` points each run at the test's data folder and merges errors into the output, so a
 * test that expects a single line also proves that nothing else was printed. Bad options end with
 * status 2, and failures of the surroundings with 1.
 */
#include <cstdlib>

#include "Support/ChildProcess.h"
#include "Support/GameTest.h"

namespace zorvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProgramTest : public GameTest {
protected:
    ProgramTest() {
        // The child inherits this environment, so without these a window cannot open on the
        // display of whoever runs the tests.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(variable);
    }

    /// All that the program prints.
    std::vector<std::string> OutputOf(const char* program, Arguments arguments, int expectedStatus) {
        arguments.insert(arguments.begin(), {BuiltProgram(program), "--data-dir", DataFolder()});
        ChildProcess process(arguments, ChildProcess::Errors::WithOutput);
        EXPECT_EQ(process.Wait(), expectedStatus) << arguments.back();
        std::vector<std::string> lines;
        while (const auto line = process.ReadLine()) lines.push_back(*line);
        return lines;
    }
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplayAndTouchNoFolder) {
    EXPECT_THAT(OutputOf("zorvan-pairs", {"--help"}, 0), testing::Contains(HasSubstr("--remote-config")));
    EXPECT_THAT(OutputOf("zorvan-pairs", {"--version"}, 0), ElementsAre(testing::StartsWith("Zorvan Pairs ")));
    // `OutputOf` did pass the folder, so its absence shows that these options end the program
    // before it is created.
    EXPECT_FALSE(std::filesystem::exists(DataFolder()));
}

TEST_F(ProgramTest, ABadOptionGetsOneLineThatNamesIt) {
    const std::vector<Arguments> cases = {
        {"--colour"},      {"--size", "540"},  {"--size", "0x960"},        {"--size", "540x960x2"},
        {"--eu", "maybe"}, {"--seed", "many"}, {"--assets", "/no/folder"}, {"--now", "2030-02-30T00:00:00Z"},
        {"--database"}};
    for (const Arguments& arguments : cases)
        EXPECT_THAT(OutputOf("drive", arguments, 2), ElementsAre(HasSubstr(arguments[0])));
    // The number is well formed, so here the option itself is refused.
    EXPECT_THAT(OutputOf("zorvan-pairs", {"--seed", "1"}, 2), ElementsAre(HasSubstr("--seed")));
}

TEST_F(ProgramTest, NoDisplayGetsOneLine) {
    EXPECT_THAT(OutputOf("zorvan-pairs", {}, 1), ElementsAre(HasSubstr("no display")));
    ::setenv("DISPLAY", ":4711", true);
    EXPECT_THAT(OutputOf("zorvan-pairs", {}, 1), ElementsAre(HasSubstr("cannot open a window")));
}

TEST_F(ProgramTest, AnUnwritableDataFolderGetsOneLine) {
    // A plain file at that path keeps the folder from being created.
    WriteFile(DataFolder(), "a file in the folder's place");
    EXPECT_THAT(OutputOf("drive", {}, 1), ElementsAre(HasSubstr("cannot write to the data folder")));
}

TEST_F(ProgramTest, ADataFolderTakesOneGameAtATime) {
    StartProcess();
    EXPECT_THAT(OutputOf("drive", {}, 1), ElementsAre(HasSubstr("already running")));
    Kill();
    // A killed game gets no chance to tidy up, and its hold on the folder must still end with it.
    StartProcess();
    Quit();
}

}  // namespace
}  // namespace zorvan
