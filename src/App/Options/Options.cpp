/*
 * Turns the arguments of either program into `Options`, or into an `EarlyExit` with the text to
 * print and the exit status. `ParseOptions` first registers the options, bound by reference to one
 * local `Options`, and the parse then writes their values through callbacks. A reader refuses bad
 * text by returning false, which `AddOption` turns into an exception that ends in status 2.
 */
#include "App/Options/Options.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include <CLI/CLI.hpp>

#include "BuildSettings.h"
#include "Platform/Desktop/System/Clocks.h"

namespace zorvan {
namespace {

/// Adds an option whose text `read` takes in, or refuses by returning false.
void AddOption(CLI::App& parser, const std::string& name, const std::string& form, const std::string& meaning,
               std::function<bool(const std::string&)> read) {
    // Captures by copy, since the parser keeps this callback and runs it after `AddOption` has
    // returned.
    const auto readOrThrow = [=](const std::string& text) {
        if (!read(text)) throw CLI::ValidationError(name, "expected " + form + ", not \"" + text + "\"");
    };
    parser.add_option_function<std::string>(name, readOrThrow, meaning)->type_name(form);
}

// `Text` is whatever takes a string by assignment: here a path, a string or an optional string,
// which stays empty when its option is absent.
template <class Text>
void AddText(CLI::App& parser, const std::string& name, const std::string& form, const std::string& meaning,
             Text& target) {
    AddOption(parser, name, form, meaning, [&target](const std::string& text) {
        target = text;
        return true;
    });
}

// Takes two whole numbers with an `x` between them and nothing after: `540x960` passes,
// `540x960px` fails because the stream is not at its end. Both sides must lie from 1 to 8192. A
// refused text may leave the members changed, but then the parse fails and the `Options` are
// dropped.
bool ReadSize(const std::string& text, Options& options) {
    std::istringstream stream(text);
    char times = 0;
    if (!(stream >> options.width >> times >> options.height) || times != 'x' || !stream.eof()) return false;
    return std::min(options.width, options.height) > 0 &&
           std::max(options.width, options.height) <= Options::MaxWindowSide;
}

void AddGameOptions(CLI::App& parser, Options& options) {
    AddText(parser, "--data-dir", "DIR", "Keep saves, cache, logs and the embedded database under DIR",
            options.dataDir);
    AddOption(parser, "--assets", "DIR", "A file in DIR replaces the shipped asset at the same path", [&](auto& text) {
        std::error_code error;
        options.assets = text;
        return std::filesystem::is_directory(options.assets, error);
    });
    AddOption(parser, "--size", "WxH", "The window's size (540x960)",
              [&](auto& text) { return ReadSize(text, options); });
    parser.add_flag("--auto-rotate", options.autoRotate, "Turn the phone's auto-rotation setting on");
    AddOption(parser, "--eu", "yes|no", "Whether the player is in the EU (from the locale and time zone)",
              [&](auto& text) {
                  options.eu = text == "yes";
                  return text == "yes" || text == "no";
              });
    parser.add_flag("--offline", options.offline, "The network reads as unreachable");
    AddText(parser, "--database", "URL", "sqlite:PATH, or http(s)://host:port of an etcd cluster", options.database);
    AddText(parser, "--remote-config", "URL",
            "A JSON object of remote values, from https:, http: or file:", options.remoteConfig);
    parser.add_flag("--dev", options.dev, "Debug panel, frame rate, ad test screen, a notch, and the logs on stderr");
}

void AddDriveOptions(CLI::App& parser, Options& options) {
    // Set by offering these options, not by parsing one, so that `drive` without arguments is
    // driven too.
    options.driven = true;
    parser.add_option("--seed", options.seed, "The seed of all random numbers (1)")->type_name("N");
    AddOption(parser, "--now", "YYYY-MM-DDThh:mm:ssZ", "Where the clock starts (the present)", [&](auto& text) {
        options.now = platform::FromTimestamp(text);
        return options.now.has_value();
    });
    AddText(parser, "--time-url", "URL", "The page whose date header tells the time", options.timeUrl);
}

}  // namespace

int EarlyExit::Report() const {
    std::fprintf(status == 0 ? stdout : stderr, "%s\n", text.c_str());
    return status;
}

std::variant<Options, EarlyExit> ParseOptions(Program program, std::vector<std::string> arguments) {
    const bool drive = program == Program::Drive;
    CLI::App parser(drive ? "Plays Zorvan Pairs without a window: one command a line in, one line of JSON out."
                          : "Zorvan Pairs, a card-pair memory game.",
                    drive ? "drive" : "zorvan-pairs");
    // Must come before the options are added, since each takes its defaults at that moment. Of
    // `--size 540x960 --size 600x800` the second counts.
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", "Zorvan Pairs " + std::string(build::Version));
    Options options;
    AddGameOptions(parser, options);
    if (drive) AddDriveOptions(parser, options);
    // Help and version are kinds of `ParseError`, so their handlers must stand before its own, or
    // both would end with status 2. An option that was not registered, such as `--seed` for the
    // game, lands in the last handler.
    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        parser.parse(arguments);
        return options;
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{0, version.what()};
    } catch (const CLI::ParseError& error) {
        return EarlyExit{2, parser.get_name() + ": " + error.what() + " (see --help)"};
    }
}

}  // namespace zorvan
