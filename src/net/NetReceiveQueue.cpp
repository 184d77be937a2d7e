/*
 * Carries messages and connection events from the library's thread to the main thread in a single
 * ordered queue. A message is taken from the pool, filled, queued, popped and finally given back
 * through recycle, while an event is simply owned by its record. The two counters follow messages
 * only, so events never move them.
 */
#include "net/NetReceiveQueue.h"

#include <utility>

namespace game {

void NetReceiveQueue::pushMessage(std::int64_t fromPeerNetId, std::int32_t cmd, const std::uint8_t* data,
                                  int dataLen, std::int64_t occurredTime, std::int64_t currentTime) {
    std::optional<Bytes> payload;
    // A null pointer or a length below 1 leaves the payload absent, which is not the same as an
    // empty array.
    if (dataLen >= 1 && data) payload.emplace(data, data + dataLen);
    auto message = pool_.New();
    message->cmd = static_cast<protocol::Commands>(cmd);
    message->data = std::move(payload);
    message->occurredTime = occurredTime;
    message->currentTime = currentTime;
    message->fromPeerNetId = fromPeerNetId;
    // The copy and the pool access are done before locking, so the main thread waits only for the
    // push itself.
    std::lock_guard lock(messagesLocker_);
    received_.push_back({std::move(message), nullptr});
    ++queued_;
}

void NetReceiveQueue::pushEvent(std::unique_ptr<NetEvent> event) {
    std::lock_guard lock(messagesLocker_);
    received_.push_back({nullptr, std::move(event)});
}

NetReceived NetReceiveQueue::pop() {
    std::lock_guard lock(messagesLocker_);
    if (received_.empty()) return {};
    NetReceived first = std::move(received_.front());
    received_.pop_front();
    if (first.message) ++retired_;
    return first;
}

void NetReceiveQueue::recycle(std::unique_ptr<GameMessage> message) {
    if (!message) return;
    message->reset();
    pool_.Store(std::move(message));
}

void NetReceiveQueue::clear() {
    // Swapping the queue out keeps the lock short and lets recycle reach the pool after it is
    // released. With three messages and one event queued, retired_ rises by 3 and the event dies
    // with the local deque.
    std::deque<NetReceived> received;
    {
        std::lock_guard lock(messagesLocker_);
        received.swap(received_);
        for (const auto& record : received)
            if (record.message) ++retired_;
    }
    for (auto& record : received) recycle(std::move(record.message));
}

}  // namespace game
