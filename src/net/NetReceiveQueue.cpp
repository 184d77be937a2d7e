#include "net/NetReceiveQueue.h"

#include <utility>

namespace game {

void NetReceiveQueue::pushMessage(std::int64_t fromPeerNetId, std::int32_t cmd, const std::uint8_t* data,
                                  int dataLen, std::int64_t occurredTime, std::int64_t currentTime) {
    std::optional<Bytes> payload;
    if (dataLen >= 1 && data) payload.emplace(data, data + dataLen);
    auto message = pool_.New();
    message->cmd = static_cast<protocol::Commands>(cmd);
    message->data = std::move(payload);
    message->occurredTime = occurredTime;
    message->currentTime = currentTime;
    message->fromPeerNetId = fromPeerNetId;
    std::lock_guard lock(messagesLocker_);
    messages_.push_back(std::move(message));
}

void NetReceiveQueue::pushEvent(std::unique_ptr<NetEvent> event) {
    std::lock_guard lock(messagesLocker_);
    events_.push_back(std::move(event));
}

std::unique_ptr<GameMessage> NetReceiveQueue::popMessage() {
    std::lock_guard lock(messagesLocker_);
    if (messages_.empty()) return nullptr;
    auto message = std::move(messages_.front());
    messages_.pop_front();
    return message;
}

std::unique_ptr<NetEvent> NetReceiveQueue::popEvent() {
    std::lock_guard lock(messagesLocker_);
    if (events_.empty()) return nullptr;
    auto event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void NetReceiveQueue::recycle(std::unique_ptr<GameMessage> message) {
    if (!message) return;
    message->reset();
    pool_.Store(std::move(message));
}

void NetReceiveQueue::clear() {
    std::deque<std::unique_ptr<GameMessage>> messages;
    {
        std::lock_guard lock(messagesLocker_);
        messages.swap(messages_);
        events_.clear();
    }
    for (auto& message : messages) recycle(std::move(message));
}

}  // namespace game
