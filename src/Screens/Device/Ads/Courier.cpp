/*
 * Runs queued messages in rounds: the first send starts a background task, later ones only join
 * the queue, and the task ends when it is empty.
 */
#include "Screens/Device/Ads/Courier.h"

#include <utility>

#include "Platform/Device.h"
#include "Platform/Dispatcher.h"

namespace zorvan {

void Courier::Send(Message message) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(message));
    if (std::exchange(onRound_, true)) return;
    platform::device.dispatcher->Offload([this] {
        while (const Message next = TakeNext()) next();
    });
}

Courier::Message Courier::TakeNext() {
    const std::lock_guard lock(mutex_);
    // Decided under the lock that `Send` takes, so a message either joins this round or starts a
    // new one.
    onRound_ = !waiting_.empty();
    if (!onRound_) return {};
    Message next = std::move(waiting_.front());
    waiting_.pop_front();
    return next;
}

}  // namespace zorvan
