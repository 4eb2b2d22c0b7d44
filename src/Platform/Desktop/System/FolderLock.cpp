/*
 * Takes an exclusive flock on a file in the data folder and hands its descriptor to the caller,
 * who must keep it: closing it frees the folder.
 */
#include "Platform/Desktop/System/FolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace zorvan::platform {

Result<Descriptor> LockDataFolder(const Path& folder) {
    const auto unwritable = [&](std::error_code error) {
        return Failure{"cannot write to the data folder " + folder.string() + ": " + error.message()};
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return unwritable(error);
    // An existing folder passes the step above even when it is read-only.
    if (::access(folder.c_str(), W_OK) != 0) return unwritable({errno, std::generic_category()});

    Descriptor lock(::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!lock) return unwritable({errno, std::generic_category()});
    // LOCK_NB makes this fail at once rather than wait for the other game to end.
    if (::flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Failure{"the game is already running on the data folder " + folder.string()};
    }
    return lock;
}

}  // namespace zorvan::platform
