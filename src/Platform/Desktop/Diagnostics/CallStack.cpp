/*
 * Records a call stack as bare addresses and puts it into words when asked. Naming is costly, as
 * it starts a child process, so ToString keeps the texts by their addresses for all threads.
 */
#include "Platform/CallStack.h"

#include <map>
#include <mutex>

#include <boost/stacktrace.hpp>

#include "Platform/Desktop/Diagnostics/FrameNamer.h"

namespace zorvan::platform {

CallStack CallStack::Capture(int skip) {
    constexpr std::size_t MaxDepth = 32;
    CallStack stack;
    // The extra one leaves out Capture itself, so a skip of 0 begins at its caller.
    for (const auto& frame : boost::stacktrace::stacktrace(skip + 1, MaxDepth))
        stack.frames_.push_back(frame.address());
    return stack;
}

std::string CallStack::ToString() const {
    // A warning logged over and over comes from the same place each time.
    constexpr std::size_t MostRemembered = 64;
    static std::mutex mutex;
    static std::map<std::vector<const void*>, std::string> named;
    const std::lock_guard lock(mutex);
    if (const auto known = named.find(frames_); known != named.end()) return known->second;
    // Dropping everything at the limit bounds the memory; a stack that comes back is just named
    // again.
    if (named.size() == MostRemembered) named.clear();
    return named.emplace(frames_, FrameNamer::Describe(frames_)).first->second;
}

}  // namespace zorvan::platform
