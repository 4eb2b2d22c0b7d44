#include "Platform/FileSystem.h"

namespace zorvan::platform {

Result<> FileSystem::Replace(const Path& path, std::string_view bytes) {
    const Path scratch = path.string() + ".scratch";
    Result<> result = Write(scratch, bytes);
    if (result) result = Flush(scratch);
    if (result) result = Rename(scratch, path);
    if (!result) std::ignore = Remove(scratch);
    return result;
}

}  // namespace zorvan::platform
