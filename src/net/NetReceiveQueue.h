#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "core/ObjectPool.h"
#include "net/GameMessage.h"
#include "net/NetEvent.h"

namespace game {

// One received record: a message or a connection event, never both.
struct NetReceived {
    std::unique_ptr<GameMessage> message;
    std::unique_ptr<NetEvent> event;
    explicit operator bool() const { return message || event; }
};

// The received messages and connection events on their way from the library's thread to the main
// thread: one FIFO queue under one lock, so a connection's event and its messages are handled in the
// order they arrived (a new room connection's first message must find its peer registered). Each
// operation takes the lock for one queue operation; the pool's own lock is taken outside it, so the
// two never nest.
class NetReceiveQueue {
public:
    // Library thread: copies `dataLen` bytes (no array when 0) into a pooled message and queues it.
    void pushMessage(std::int64_t fromPeerNetId, std::int32_t cmd, const std::uint8_t* data, int dataLen,
                     std::int64_t occurredTime, std::int64_t currentTime);
    void pushEvent(std::unique_ptr<NetEvent> event);

    // Main thread: the first queued record, or an empty one.
    NetReceived pop();
    // Resets the message and gives it back to the pool.
    void recycle(std::unique_ptr<GameMessage> message);
    // Drops everything queued (logout: late replies must not reach the next login).
    void clear();

    // Messages queued so far, and those of them handed on (popped) or dropped: the main thread has
    // handled a message once its number is within the second count.
    std::uint64_t queuedMessages() const { return queued_; }
    std::uint64_t retiredMessages() const { return retired_; }

private:
    ObjectPool<GameMessage> pool_;
    std::mutex messagesLocker_;
    std::deque<NetReceived> received_;
    std::atomic<std::uint64_t> queued_{0};
    std::atomic<std::uint64_t> retired_{0};
};

}  // namespace game
