#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "Platform/Desktop/System/Descriptor.h"

namespace zorvan {

/// Another program, spoken to in lines. It is ended with this object, or with this process.
class ChildProcess {
public:
    enum class Errors { Shown, WithOutput };

    explicit ChildProcess(std::vector<std::string> command, Errors errors = Errors::Shown);
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Nothing once the program's output has ended.
    std::optional<std::string> ReadLine();
    void Signal(int signal);
    /// Ends its input and waits. The exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    platform::Descriptor socket_;
    pid_t id_ = 0;
    std::string unread_;
    std::optional<int> status_;
};

/// The path of "drive" or "zorvan-pairs" of this build.
std::string BuiltProgram(const std::string& name);

}  // namespace zorvan
