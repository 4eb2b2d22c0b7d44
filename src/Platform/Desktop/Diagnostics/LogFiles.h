#pragma once

#include <cstdint>
#include <fstream>
#include <mutex>

#include "Platform/Clock.h"
#include "Platform/FileSystem.h"
#include "Platform/Logs.h"

namespace zorvan::platform {

/// A file of lines that stays within a size: when full it becomes "NAME.1", in place of the one before.
class CappedFile {
public:
    explicit CappedFile(Path path, std::uintmax_t maxBytes = 2 << 20);

    /// The line is in the file when this returns. Safe on any thread.
    void Append(std::string_view line);

private:
    void StartAnew();

    const Path path_;
    const std::uintmax_t maxBytes_;
    std::mutex mutex_;
    std::ofstream stream_;
    std::uintmax_t size_ = 0;
};

/// "engine.log": each line has the time, the severity in brackets and the text.
class EngineLogFile : public EngineLog {
public:
    /// With `echo`, every line also goes to stderr.
    EngineLogFile(const Path& folder, const Clock& clock, bool echo);

    void Write(Severity severity, std::string_view line) override;

private:
    CappedFile file_;
    const Clock& clock_;
    const bool echo_;
};

/// "services.jsonl".
class ServiceLogFile : public ServiceLog {
public:
    ServiceLogFile(const Path& folder, const Clock& clock, bool echo);

    void Record(std::string_view service, std::string_view call, const Json& arguments) override;

private:
    CappedFile file_;
    const Clock& clock_;
    const bool echo_;
};

}  // namespace zorvan::platform
