#pragma once

#include <stdexcept>
#include <string>

namespace zorvan {

/// A logged error in the form that the crash reports take. It is never thrown.
class TraceException : public std::runtime_error {
public:
    TraceException(const std::string& log, std::string oldStackTrace)
        : std::runtime_error(log), _oldStackTrace(std::move(oldStackTrace)) {}

    /// The stack of the code that logged the error.
    const std::string& StackTrace() const { return _oldStackTrace; }

private:
    std::string _oldStackTrace;
};

}  // namespace zorvan
