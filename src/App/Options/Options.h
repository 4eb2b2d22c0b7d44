#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/FileSystem.h"

namespace zorvan {

/// What the command line asks for. `--help` explains each member.
struct Options {
    /// The game runs under `drive`: no window, a stepped clock, no sound, no links opened, no host but loopback.
    bool driven = false;

    Path dataDir;
    Path assets;
    int width = 540, height = 960;
    bool autoRotate = false;
    std::optional<bool> eu;
    bool offline = false;
    std::optional<std::string> database;
    std::string remoteConfig;
    bool dev = false;

    // Only `drive` has these.
    std::optional<std::uint64_t> seed;
    /// Steps of 100 ns since 1970.
    std::optional<std::int64_t> now;
    std::optional<std::string> timeUrl;

    static constexpr int MaxWindowSide = 8192;
};

/// The command line asks for no game: help or the version (status 0), or it is wrong (status 2).
struct EarlyExit {
    int status = 0;
    std::string text;

    /// Prints the text where it belongs and returns the status.
    int Report() const;
};

enum class Program { Game, Drive };

/// `arguments` are those after the program's name.
std::variant<Options, EarlyExit> ParseOptions(Program program, std::vector<std::string> arguments);

}  // namespace zorvan
