/*
 * Carries out each file operation through system calls and turns a failure into a text with the
 * path and the system's reason. Nothing is kept between calls. Write empties the target and fills
 * it in place, without forcing it to disk; Flush does that, and Rename puts a finished file in
 * another's place.
 */
#include "Platform/Desktop/System/DiskFiles.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

#include "Platform/Desktop/System/Descriptor.h"

namespace zorvan::platform {
namespace {

Failure Cannot(const char* action, const Path& path) {
    // Taken first, since building the message could change errno. Call this straight after the
    // call that failed.
    const std::string cause = std::generic_category().message(errno);
    return {std::string("cannot ") + action + " " + path.string() + ": " + cause};
}

Failure TooLarge(const Path& path) {
    return {"cannot read " + path.string() + ": it is 2 GiB or larger"};
}

}  // namespace

bool DiskFiles::Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

Result<std::string> DiskFiles::Read(const Path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat facts {};
    if (!file || ::fstat(file.Number(), &facts) != 0) return Cannot("read", path);
    // Refuses a file known to be too large before any of it is read.
    if (static_cast<std::uint64_t>(facts.st_size) > LargestReadable) return TooLarge(path);
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = ::read(file.Number(), block.data(), block.size())) {
        // A read that a signal interrupted is tried again; a count of zero ends the loop.
        if (count < 0 && errno != EINTR) return Cannot("read", path);
        if (count > 0) bytes.append(block.data(), count);
        // It may grow while it is read.
        if (bytes.size() > LargestReadable) return TooLarge(path);
    }
    return bytes;
}

Result<> DiskFiles::Write(const Path& path, std::string_view bytes) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);
    // Also fails when the folder could not be made. A new file is open to its user alone.
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file) return Cannot("write", path);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return Cannot("write", path);
        // One call may take only a part: if 4 of 10 bytes were written, the next round offers the
        // other 6.
        if (count > 0) bytes.remove_prefix(count);
    }
    return {};
}

Result<> DiskFiles::Flush(const Path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file || ::fsync(file.Number()) != 0) return Cannot("flush", path);
    return {};
}

Result<> DiskFiles::Rename(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Cannot("replace", to);
    return {};
}

Result<> DiskFiles::Remove(const Path& path) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Cannot("remove", path);
    return {};
}

}  // namespace zorvan::platform
