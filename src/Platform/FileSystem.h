#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/Result.h"

namespace zorvan {
using Path = std::filesystem::path;
}

namespace zorvan::platform {

/// The few file operations that the game needs, each of which can fail on its own.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// No file of the game comes near this size; one that reaches it is taken for damaged and is not read.
    static constexpr std::uint64_t LargestReadable = (std::uint64_t{1} << 31) - 1;

    virtual bool Exists(const Path& path) = 0;
    /// Fails for a file larger than `LargestReadable`.
    virtual Result<std::string> Read(const Path& path) = 0;
    /// Creates or overwrites a file that only the user can read, and the folders above it.
    virtual Result<> Write(const Path& path, std::string_view bytes) = 0;
    /// Waits until what was written is on the disk.
    virtual Result<> Flush(const Path& path) = 0;
    /// Replaces `to` in one step.
    virtual Result<> Rename(const Path& from, const Path& to) = 0;
    /// Succeeds also when there is no such file.
    virtual Result<> Remove(const Path& path) = 0;

    /// Puts `bytes` in place through a scratch file, so that a failure at any step leaves the old file whole.
    Result<> Replace(const Path& path, std::string_view bytes);
};

/// The address of a file or folder for the desktop's own handler: absolute, with every byte of the path escaped but
/// letters, digits, "-._~" and the separators, so that no character of a name can change what the address says.
std::string FileUrl(const Path& path);

}  // namespace zorvan::platform
