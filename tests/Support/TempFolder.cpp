/*
 * Makes a uniquely named folder and removes it with its contents, and reads and writes whole files
 * on the disk.
 */
#include "Support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "Platform/Desktop/System/DiskFiles.h"

namespace zorvan {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "zorvan-test-XXXXXX";
    // Replaces the X's in place, so `name` then holds the real path.
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const Path& path) {
    const Result<std::string> bytes = platform::DiskFiles().Read(path);
    return bytes ? *bytes : "";
}

void WriteFile(const Path& path, std::string_view bytes) {
    if (const Result<> written = platform::DiskFiles().Write(path, bytes); !written)
        throw std::runtime_error(written.Reason());
}

}  // namespace zorvan
