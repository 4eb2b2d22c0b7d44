#pragma once

#include <string>
#include <vector>

namespace zorvan::platform {

/// The chain of calls at one moment. Taking it is cheap; putting it into words is not, so do that off the frame.
class CallStack {
public:
    /// The caller's stack, less its `skip` innermost frames.
    static CallStack Capture(int skip = 0);

    /// One line a frame, with file and line where they are known. Safe on any thread.
    std::string ToString() const;

private:
    std::vector<const void*> frames_;
};

}  // namespace zorvan::platform
