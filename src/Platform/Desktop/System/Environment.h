#pragma once

#include <string>
#include <vector>

#include "Platform/FileSystem.h"

namespace zorvan::platform {

/// Where the game keeps its files.
struct UserFolders {
    Path data, cache, logs;

    /// The XDG folders of this user.
    static UserFolders Standard();
    /// Saves in `root`, the rest in its "cache" and "logs".
    static UserFolders Under(const Path& root);
};

/// Empty when it is not set.
std::string EnvironmentVariable(const char* name);
/// The user's language and country, as in "pt_BR", or `fallback` when none is set.
std::string UserLocale(const char* fallback = "en_US");
/// The folder of the running program.
Path ProgramFolder();
/// The hand-written assets, then the baked ones, of a build tree or an installed game.
std::vector<Path> ShippedAssetFolders();

/// The game's threads allocate little, so they share one heap: a heap for each would keep memory that none uses. Large
/// blocks are given back when freed. Call it before the first thread starts.
void ShareOneHeap();

}  // namespace zorvan::platform
