#pragma once

#include <functional>

namespace zorvan::platform {

/// Carries work between the main thread and background threads.
class Dispatcher {
public:
    using Work = std::function<void()>;

    virtual ~Dispatcher() = default;

    /// Runs `work` on the main thread at the start of a later frame, in order. Safe on any thread.
    virtual void Post(Work work) = 0;
    /// Runs `work` on a background thread, without waiting behind other work that blocks. Safe on any thread.
    virtual void Offload(Work work) = 0;
    /// Runs what has been posted so far. The engine calls this once a frame.
    virtual void RunPosted() = 0;
    /// Blocks until no background work is left, so that driven runs repeat.
    virtual void WaitForBackground() = 0;
};

}  // namespace zorvan::platform
