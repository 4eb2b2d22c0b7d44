#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace zorvan {

/// Delivers messages on a background thread, one at a time and in the order they were sent.
class Courier {
public:
    using Message = std::function<void()>;

    void Send(Message message);

private:
    /// Empty when none is left, which ends the round.
    Message TakeNext();

    std::mutex mutex_;
    std::deque<Message> waiting_;
    bool onRound_ = false;
};

}  // namespace zorvan
