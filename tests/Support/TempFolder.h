#pragma once

#include <string>
#include <string_view>

#include "Platform/FileSystem.h"

namespace zorvan {

/// A fresh folder that vanishes with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    Path operator/(const Path& relative) const { return path_ / relative; }

private:
    Path path_;
};

/// Empty when there is no such file.
std::string ReadFile(const Path& path);
/// Also makes the folders above it.
void WriteFile(const Path& path, std::string_view bytes);

}  // namespace zorvan
