#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "net/INetLibrary.h"
#include "net/Net.h"

namespace game {

// The native network library with a tap on what arrives: each message's command and body are kept
// (the library calls from its own thread) until the runner takes them on the main thread, once the
// services have handled them.
class NetTap final : public INetLibrary {
public:
    NetTap();
    ~NetTap() override;
    std::int64_t startNet(const NetCallbacks& callbacks, const std::string& clientPublicIP, bool isIPV6,
                          int platform) override;
    void connectTo(const std::string& host, int port) override { net_.connectTo(host, port); }
    void closeConnection(std::int64_t peerNetId, bool notify) override {
        net_.closeConnection(peerNetId, notify);
    }
    void shutdownNet(int stopReason) override { net_.shutdownNet(stopReason); }
    void sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                 int dataLength, bool reliable, bool broadcast, bool useTimestamp) override;
    int getAveragePing(std::int64_t peerNetId) override { return net_.getAveragePing(peerNetId); }

    // The arrivals the main thread has handled, in order.
    std::vector<std::pair<int, std::string>> take();
    // The fire, hit, pick-up and move requests the client sent, in order, each with the wall clock's
    // milliseconds when it went.
    struct Sent {
        int cmd = 0;
        std::string body;
        std::int64_t ms = 0;
    };
    std::vector<Sent> takeSent();
    // While on, the client's room-in requests are not sent: the client enters the room late.
    void holdRoomIn(bool on);
    bool holdingRoomIn() const { return holdRoomIn_; }
    // The wall clock's milliseconds of the first room-in request held back; 0 before one.
    std::int64_t firstHeldRoomInMs() const { return firstHeldMs_; }

private:
    static void onMessage(long long fromPeerNetId, long long uid, int cmd, const unsigned char* data,
                          int dataLen, long long occurredTime, long long currentTime);

    Net net_;
    NetCallbacks forward_{};
    std::mutex lock_;
    struct Arrival {
        std::uint64_t number = 0;  // its place in the receive queue
        int cmd = 0;
        std::string body;
    };
    std::vector<Arrival> arrived_;
    std::vector<Sent> sent_;
    std::atomic<bool> holdRoomIn_{false};
    std::atomic<std::int64_t> firstHeldMs_{0};
    static inline NetTap* current_ = nullptr;
};

}  // namespace game
