#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/FileSystem.h"

namespace zorvan {

/// A string in the game's sources or settings.
struct Literal {
    std::string text;
    /// What stands before it on its line.
    std::string before;
    /// The file and the line.
    std::string where;
};

/// The files with that extension below a folder of the repository.
std::vector<Path> ShippedFiles(const Path& folder, std::string_view extension);
/// The strings of one file, but for those in comments.
std::vector<Literal> LiteralsOf(const Path& file);
std::vector<Literal> SourceLiterals();
/// Those of the sources and of the settings.
std::vector<Literal> ShippedLiterals();

}  // namespace zorvan
