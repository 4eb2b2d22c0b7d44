/*
 * Gives the two kinds of run one interface: a command goes in as text and its answer comes back as
 * JSON. One kind calls the driver directly, the other writes a line to a child process and blocks
 * until a line returns.
 */
#include "Support/GameSession.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Drive/Commands.h"

namespace zorvan {
namespace {

Options DriveOptions(const std::vector<std::string>& arguments) {
    const auto parsed = ParseOptions(Program::Drive, arguments);
    // Options that would make the program stop early become an exception here, so no driver is
    // built from them.
    if (const auto* early = std::get_if<EarlyExit>(&parsed)) throw std::invalid_argument(early->text);
    return std::get<Options>(parsed);
}

std::vector<std::string> DriveCommandLine(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), BuiltProgram("drive"));
    return arguments;
}

}  // namespace

DriveHere::DriveHere(const std::vector<std::string>& arguments) : driver(DriveOptions(arguments)) {
    driver.OpenGame();
}

Json DriveHere::Send(const std::string& command) {
    return Json::parse(Answer(driver, command));
}

DriveProcess::DriveProcess(std::vector<std::string> arguments) : process_(DriveCommandLine(std::move(arguments))) {
    // The qualified name calls this class's own version, as virtual dispatch in a constructor
    // would not reach a derived class anyway.
    DriveProcess::Send("step 0");  // Its answer says that the game has started.
}

DriveProcess::~DriveProcess() {
    // Waits for the process to end. A wrong status is recorded as a test failure and not thrown,
    // because an exception leaving a destructor would terminate the program.
    EXPECT_EQ(process_.Wait(), 0) << "the exit status of drive";
}

Json DriveProcess::Send(const std::string& command) {
    process_.WriteLine(command);
    // No line means that the process closed its output, which would otherwise show up only as a
    // parse error.
    const std::optional<std::string> answer = process_.ReadLine();
    if (!answer) throw std::runtime_error("drive ended without answering \"" + command + "\"");
    return Json::parse(*answer);
}

ScreenView DriveProcess::Look() {
    return ScreenView::FromJson(Send("look"));
}

}  // namespace zorvan
