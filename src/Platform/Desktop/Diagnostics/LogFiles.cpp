/*
 * Writes the engine's log as plain text and the service log as one JSON object a line. Both stamp
 * the time, build a line and pass it through AppendAndEcho to a CappedFile, whose lock keeps the
 * stream and the counted size in step across threads.
 */
#include "Platform/Desktop/Diagnostics/LogFiles.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "Platform/Desktop/System/Clocks.h"

namespace zorvan::platform {
namespace {

const char* LabelOf(Severity severity) {
    if (severity == Severity::Info) return " [info] ";
    return severity == Severity::Warning ? " [warning] " : " [error] ";
}

void AppendAndEcho(CappedFile& file, const std::string& line, bool echo) {
    file.Append(line);
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

CappedFile::CappedFile(Path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
    std::error_code error;
    // Errors are swallowed here, so a folder that cannot be made does not stop the program.
    std::filesystem::create_directories(path_.parent_path(), error);
    stream_.open(path_, std::ios::app);
    size_ = std::filesystem::file_size(path_, error);
    // On an error file_size gives the largest number, which would overflow the sum in Append.
    if (error) size_ = 0;
}

void CappedFile::Append(std::string_view line) {
    // Leaves room for the line break, so that even the longest line fits into an empty file. The
    // limit must be at least 1.
    line = line.substr(0, maxBytes_ - 1);
    const std::lock_guard lock(mutex_);
    // With a limit of 100 and 90 bytes used, a line of 9 just fits, while one of 10 makes 101 and
    // starts a new file.
    if (size_ + line.size() + 1 > maxBytes_) StartAnew();
    stream_.clear();  // A disk that was full may have room again.
    stream_ << line << std::endl;
    size_ += line.size() + 1;
}

// The caller holds the mutex. If the rename fails, the old lines are lost to the truncation, but
// the size limit still holds.
void CappedFile::StartAnew() {
    stream_.close();
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".1", ignored);
    stream_.open(path_, std::ios::trunc);
    size_ = 0;
}

EngineLogFile::EngineLogFile(const Path& folder, const Clock& clock, bool echo)
    : file_(folder / "engine.log"), clock_(clock), echo_(echo) {}

void EngineLogFile::Write(Severity severity, std::string_view line) {
    AppendAndEcho(file_, ToTimestamp(clock_.UnixTicks()).append(LabelOf(severity)).append(line), echo_);
}

ServiceLogFile::ServiceLogFile(const Path& folder, const Clock& clock, bool echo)
    : file_(folder / "services.jsonl"), clock_(clock), echo_(echo) {}

void ServiceLogFile::Record(std::string_view service, std::string_view call, const Json& arguments) {
    Json entry = {{"time", ToTimestamp(clock_.UnixTicks())}, {"service", service}, {"call", call}};
    if (arguments.is_object()) {
        // An existing key is not replaced, so an argument named "time", "service" or "call" is
        // dropped.
        for (const auto& [name, value] : arguments.items()) entry.emplace(name, Json(value));
    }
    // Line breaks within texts come out escaped, which keeps an entry on one line, and invalid
    // UTF-8 is replaced where dump would otherwise throw.
    AppendAndEcho(file_, entry.dump(-1, ' ', false, Json::error_handler_t::replace), echo_);
}

}  // namespace zorvan::platform
