/*
 * Turns a line of text into a call on the Driver and the outcome into a line of JSON. CarryOut
 * splits the line into a name and arguments, looks the name up in a table, checks the number of
 * words and runs the entry's function on a CommandCall. That object parses arguments on demand and
 * collects the answer. Failures travel as exceptions up to Answer, which turns them into an error
 * reply.
 */
#include "App/Drive/Commands.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "App/Drive/Driver.h"
#include "App/Drive/GameHooks.h"
#include "Engine/Core/Strings.h"

namespace zorvan {
namespace {

/// The arguments are not what the command takes.
struct BadArguments {};

/// A command being carried out.
struct CommandCall {
    Driver& driver;
    /// All that follows the command's name, and the same split at spaces.
    std::string text;
    std::vector<std::string> words;
    // A command that only acts leaves this as it is; `look` adds the screen to it.
    Json answer = {{"ok", true}};

    // The whole word must be a number, so "12x" is refused. The range test is negated as a whole
    // because NaN fails both comparisons and is thus refused too. The index must be within
    // `words`, which Takes has checked before a command runs.
    double Number(int index, double min, double max) const {
        const char *begin = words[index].data(), *end = begin + words[index].size();
        double value = 0;
        const auto parsed = std::from_chars(begin, end, value);
        if (parsed.ec != std::errc() || parsed.ptr != end || !(value >= min && value <= max)) throw BadArguments();
        return value;
    }
    double Duration() const { return Number(0, 0, 1e6); }
    float Coordinate(int index) const { return static_cast<float>(Number(index, -1e6, 1e6)); }
    Vec2 Position() const { return {Coordinate(0), Coordinate(1)}; }
    int Side(int index) const { return static_cast<int>(Number(index, 1, Options::MaxWindowSide)); }

    bool OnOrOff() const {
        if (words[0] != "on" && words[0] != "off") throw BadArguments();
        return words[0] == "on";
    }
    // Anything but the two words must be a number: "2.5" means loaded, with 2.5 as the seconds.
    AdLoads Loads() const {
        if (words[0] == "fail") return {AdLoads::End::Failed};
        if (words[0] == "never") return {AdLoads::End::Never};
        return {AdLoads::End::Loaded, static_cast<float>(Duration())};
    }
};

struct DriveCommand {
    std::string_view name, arguments;
    void (*run)(CommandCall&);

    // The usage text doubles as the word count: "X Y" takes two, and "SECONDS|fail|never" has no
    // space, so it takes one. Texts and file names may contain spaces and need just one word or
    // more.
    bool Takes(std::size_t wordCount) const {
        if (arguments == "TEXT" || arguments == "FILE") return wordCount > 0;
        return wordCount == (arguments.empty() ? 0 : Split(arguments, ' ').size());
    }
};

// A new command needs only a row here. Its function must read all its arguments before it acts, as
// these do, so that a bad one changes nothing.
constexpr DriveCommand DriveCommands[] = {
    {"step", "SECONDS", [](CommandCall& call) { call.driver.Step(call.Duration()); }},
    {"tap", "X Y", [](CommandCall& call) { call.driver.Tap(call.Position()); }},
    {"press", "X Y", [](CommandCall& call) { call.driver.Press(call.Position()); }},
    {"move", "X Y", [](CommandCall& call) { call.driver.Move(call.Position()); }},
    {"release", "", [](CommandCall& call) { call.driver.Release(); }},
    {"back", "", [](CommandCall& call) { call.driver.Back(); }},
    {"type", "TEXT", [](CommandCall& call) { call.driver.Type(call.text); }},
    {"clock", "SECONDS", [](CommandCall& call) { call.driver.JumpClock(call.Number(0, -1e10, 1e10)); }},
    {"focus", "on|off", [](CommandCall& call) { call.driver.SetFocus(call.OnOrOff()); }},
    {"resize", "W H", [](CommandCall& call) { call.driver.Resize(call.Side(0), call.Side(1)); }},
    {"ads", "SECONDS|fail|never", [](CommandCall& call) { SetAdLoads(call.Loads()); }},
    {"look", "", [](CommandCall& call) { call.answer.update(ScreenView::Now().ToJson()); }},
    {"shot", "FILE", [](CommandCall& call) { call.driver.Shot(Trim(call.text)); }},
    {"quit", "", [](CommandCall& call) { call.driver.Quit(); }},
};

Json CarryOut(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::istringstream stream{std::string(line)};
    std::string name;
    CommandCall call{driver};
    stream >> name;
    // Only the one separator after the name is dropped, so further spaces belong to the text of
    // `type`. With a bare name the stream is already at its end, the read fails and the text stays
    // empty.
    std::getline(stream.ignore(), call.text);
    std::istringstream words(call.text);
    for (std::string word; words >> word;) call.words.push_back(word);

    const DriveCommand* command = std::ranges::find(DriveCommands, name, &DriveCommand::name);
    if (command == std::end(DriveCommands)) throw std::runtime_error("unknown command \"" + name + "\"");
    try {
        if (!command->Takes(call.words.size())) throw BadArguments();
        command->run(call);
    } catch (const BadArguments&) {
        // "tap 5" is answered with "usage: tap X Y". Trim removes the space left over when a
        // command has no arguments.
        throw std::runtime_error(std::string(Trim(fmt::format("usage: {} {}", name, command->arguments))));
    }
    // Tells the caller that the game has ended, for example in the middle of a `step`, since no
    // more frames will run.
    if (driver.HasQuit() && name != "quit") call.answer["quit"] = true;
    return call.answer;
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
    Json answer;
    try {
        answer = CarryOut(driver, line);
    } catch (const std::exception& error) {
        // Replaces the answer as a whole, so nothing half filled goes out with an error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the JSON on one line. Invalid UTF-8 is replaced because the default
    // handler would throw, and this call is outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zorvan
