/*
 * Writes paths as file URLs, and replaces files by way of a scratch file beside them.
 */
#include "Platform/FileSystem.h"

#include <cctype>

#include <fmt/core.h>

namespace zorvan::platform {

std::string FileUrl(const Path& path) {
    std::string url = "file://";
    for (const char c : std::filesystem::absolute(path).lexically_normal().string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) != 0 && byte < 0x80;
        if (plain || std::string_view("-._~/").find(c) != std::string_view::npos) {
            url += c;
        } else {
            // Works on bytes, so "é" in UTF-8 becomes "%C3%A9".
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

Result<> FileSystem::Replace(const Path& path, std::string_view bytes) {
    const Path scratch = path.string() + ".scratch";
    Result<> result = Write(scratch, bytes);
    // Must come before the rename, or the new name could point to contents that a power cut loses.
    if (result) result = Flush(scratch);
    if (result) result = Rename(scratch, path);
    // The outcome is dropped so that the caller gets the first failure.
    if (!result) std::ignore = Remove(scratch);
    return result;
}

}  // namespace zorvan::platform
