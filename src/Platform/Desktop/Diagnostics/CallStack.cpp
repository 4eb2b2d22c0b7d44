#include "Platform/CallStack.h"

#include <mutex>

#include <boost/stacktrace.hpp>

namespace zorvan::platform {

CallStack CallStack::Capture(int skip) {
    constexpr std::size_t MaxDepth = 32;
    CallStack stack;
    for (const auto& frame : boost::stacktrace::stacktrace(skip + 1, MaxDepth))
        stack.frames_.push_back(frame.address());
    return stack;
}

std::string CallStack::ToString() const {
    // All threads share one table of symbols, which is read on first use.
    static std::mutex symbols;
    const std::lock_guard lock(symbols);
    std::string text;
    for (const void* address : frames_) text += to_string(boost::stacktrace::frame(address)) + '\n';
    return text;
}

}  // namespace zorvan::platform
