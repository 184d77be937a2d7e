/*
 * Wraps the network library and keeps copies of chosen traffic while passing it on. startNet puts
 * the tap's own message callback in place of the caller's; each arrival goes to the caller first,
 * then into a list that take() empties as far as the receive queue has retired messages. On the
 * way out, sendMsg records four kinds of room request and can hold back room-in requests. One
 * mutex guards both lists.
 */
#include "play/NetTap.h"

#include "core/HelperConversions.h"
#include "net/GameNet.h"
#include "net/NetReceiveQueue.h"
#include "protocol/codec/commands.h"

namespace game {

using protocol::Commands;

NetTap::NetTap() {
    current_ = this;
}

// With two taps, destroying the older one must leave the newer one's pointer alone, hence the
// comparison.
NetTap::~NetTap() {
    if (current_ == this) current_ = nullptr;
}

std::int64_t NetTap::startNet(const NetCallbacks& callbacks, const std::string& clientPublicIP, bool isIPV6,
                              int platform) {
    // Stored before the library starts, so the first message already finds its receiver. Only
    // onMessage is replaced; the other callbacks go straight to the caller.
    forward_ = callbacks;
    NetCallbacks tapped = callbacks;
    tapped.onMessage = &NetTap::onMessage;
    return net_.startNet(tapped, clientPublicIP, isIPV6, platform);
}

void NetTap::onMessage(long long fromPeerNetId, long long uid, int cmd, const unsigned char* data,
                       int dataLen, long long occurredTime, long long currentTime) {
    NetTap* self = current_;
    if (!self) return;
    if (self->forward_.onMessage)
        self->forward_.onMessage(fromPeerNetId, uid, cmd, data, dataLen, occurredTime, currentTime);
    // This thread alone queues messages, so the count now numbers this one (or one after it).
    const std::uint64_t number = GameNet::queues().queuedMessages();
    std::lock_guard<std::mutex> hold(self->lock_);
    self->arrived_.push_back({number, cmd,
                              std::string(reinterpret_cast<const char*>(data),
                                          data && dataLen > 0 ? static_cast<std::size_t>(dataLen) : 0)});
}

std::vector<std::pair<int, std::string>> NetTap::take() {
    const std::uint64_t handled = GameNet::queues().retiredMessages();
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::pair<int, std::string>> taken;
    std::size_t n = 0;
    // Numbers rise along the list, so the first one above the handled count ends the loop. With
    // arrivals 5, 6 and 7 and a count of 6, the first two are taken and 7 waits for a later call.
    for (; n < arrived_.size() && arrived_[n].number <= handled; ++n)
        taken.emplace_back(arrived_[n].cmd, std::move(arrived_[n].body));
    arrived_.erase(arrived_.begin(), arrived_.begin() + static_cast<std::ptrdiff_t>(n));
    return taken;
}

void NetTap::sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                     int dataLength, bool reliable, bool broadcast, bool useTimestamp) {
    using C = Commands;
    const auto command = static_cast<C>(cmd);
    // As if lost on the way: the battle scene asks again until it is in.
    if (command == C::MSG_ROOM_IN && holdRoomIn_) {
        // Only the first held request sets the time; repeats leave it as it is.
        if (!firstHeldMs_) firstHeldMs_ = HelperConversions::hlpGetMilliseconds();
        return;
    }
    if (command == C::MSG_ROOM_FIRE || command == C::MSG_ROOM_HIT || command == C::MSG_ROOM_TRIGGER ||
        command == C::MSG_ROOM_MOVE) {
        std::lock_guard<std::mutex> hold(lock_);
        sent_.push_back({cmd,
                         std::string(reinterpret_cast<const char*>(data),
                                     data && dataLength > 0 ? static_cast<std::size_t>(dataLength) : 0),
                         HelperConversions::hlpGetMilliseconds()});
    }
    net_.sendMsg(toPeerNetId, uid, cmd, data, dataLength, reliable, broadcast, useTimestamp);
}

// Switching either way clears the time, so each hold reports its own first request.
void NetTap::holdRoomIn(bool on) {
    holdRoomIn_ = on;
    firstHeldMs_ = 0;
}

std::vector<NetTap::Sent> NetTap::takeSent() {
    std::lock_guard<std::mutex> hold(lock_);
    return std::exchange(sent_, {});
}

}  // namespace game
