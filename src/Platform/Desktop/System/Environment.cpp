#include "Platform/Desktop/System/Environment.h"

#include <cstdlib>

#include <malloc.h>

namespace zorvan::platform {
namespace {

constexpr const char* GameFolderName = "zorvan-pairs";

Path XdgFolder(const char* variable, const char* belowHome) {
    const Path chosen = EnvironmentVariable(variable);
    return (chosen.is_absolute() ? chosen : Path(EnvironmentVariable("HOME")) / belowHome) / GameFolderName;
}

}  // namespace

UserFolders UserFolders::Standard() {
    return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache"),
            XdgFolder("XDG_STATE_HOME", ".local/state") / "logs"};
}

UserFolders UserFolders::Under(const Path& root) {
    const Path data = std::filesystem::absolute(root);
    return {data, data / "cache", data / "logs"};
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserLocale(const char* fallback) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = EnvironmentVariable(variable);
        const std::string name = value.substr(0, value.find_first_of(".@"));
        if (name == "C" || name == "POSIX") break;
        if (!name.empty()) return name;
    }
    return fallback;
}

Path ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::vector<Path> ShippedAssetFolders() {
    const Path program = ProgramFolder();
    const Path above = program.parent_path();
    std::error_code ignored;
    const Path installed = above / "share" / GameFolderName;
    if (std::filesystem::is_directory(installed / "assets", ignored))
        return {installed / "assets", installed / "baked"};
    // The build links the assets beside its programs, wherever the build tree is.
    return {program / "assets", program / "baked"};
}

void ShareOneHeap() {
    ::mallopt(M_ARENA_MAX, 1);
    // Large blocks, such as pictures and pages of sprites, are mapped apart and go back to the system when freed. Left
    // to itself, the heap would keep them for the next, once one had been freed.
    ::mallopt(M_MMAP_THRESHOLD, 64 << 10);
}

}  // namespace zorvan::platform
