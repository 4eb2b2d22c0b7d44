#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Dispatcher.h"
#include "Platform/Logs.h"

namespace zorvan::platform {

/// A pool of threads that grows whenever all of them are busy. An exception out of any work is logged.
class ThreadDispatcher : public Dispatcher {
public:
    explicit ThreadDispatcher(EngineLog& log) : log_(log) {}
    ~ThreadDispatcher() override { Stop(); }

    void Post(Work work) override;
    void Offload(Work work) override;
    void RunPosted() override;
    void WaitForBackground() override;

    /// Finishes the background work, drops what was posted, and takes no more of either.
    void Stop();

private:
    void Serve();
    void Run(Work work);

    EngineLog& log_;
    std::mutex mutex_;
    std::condition_variable offered_, finished_;
    std::vector<Work> posted_;
    std::deque<Work> offloaded_;
    std::vector<std::jthread> threads_;
    std::size_t unfinished_ = 0;
    bool stopped_ = false;
};

}  // namespace zorvan::platform
