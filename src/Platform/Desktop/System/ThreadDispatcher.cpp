/*
 * Offload queues work for pool threads, which loop in Serve; Post keeps it until RunPosted runs it
 * on the caller's thread. The mutex is let go while work runs, so work may itself post or offload.
 */
#include "Platform/Desktop/System/ThreadDispatcher.h"

#include <exception>
#include <string>
#include <utility>

namespace zorvan::platform {

void ThreadDispatcher::Post(Work work) {
    const std::lock_guard lock(mutex_);
    if (!stopped_) posted_.push_back(std::move(work));
}

void ThreadDispatcher::Offload(Work work) {
    const std::lock_guard lock(mutex_);
    if (stopped_) return;
    offloaded_.push_back(std::move(work));
    // Counts queued and running work. With two threads both busy, a third piece makes 3 > 2 and
    // starts another thread.
    if (++unfinished_ > threads_.size()) threads_.emplace_back([this] { Serve(); });
    offered_.notify_one();
}

void ThreadDispatcher::RunPosted() {
    std::unique_lock lock(mutex_);
    // Work posted during this run waits for the next one.
    std::vector<Work> due = std::exchange(posted_, {});
    lock.unlock();
    for (Work& work : due) Run(std::move(work));
}

void ThreadDispatcher::WaitForBackground() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
}

void ThreadDispatcher::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    offered_.notify_all();
    // Joins the threads, without the lock, which they need to finish.
    threads_.clear();
    posted_.clear();
}

void ThreadDispatcher::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        offered_.wait(lock, [this] { return stopped_ || !offloaded_.empty(); });
        // Empty only after Stop, so queued work is finished first.
        if (offloaded_.empty()) return;
        Work work = std::move(offloaded_.front());
        offloaded_.pop_front();
        lock.unlock();
        Run(std::move(work));
        lock.lock();
        if (--unfinished_ == 0) finished_.notify_all();
    }
}

void ThreadDispatcher::Run(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        log_.Write(Severity::Error, std::string("Exception in dispatched work: ") + error.what());
    }
}

}  // namespace zorvan::platform
