#pragma once

#include "Platform/FileSystem.h"

namespace zorvan::platform {

/// The real file system. Safe on any thread.
class DiskFiles : public FileSystem {
public:
    bool Exists(const Path& path) override;
    Result<std::string> Read(const Path& path) override;
    Result<> Write(const Path& path, std::string_view bytes) override;
    Result<> Flush(const Path& path) override;
    Result<> Rename(const Path& from, const Path& to) override;
    Result<> Remove(const Path& path) override;
};

}  // namespace zorvan::platform
