#pragma once
#include <cstdint>
#include <string>

#include "native/NetClient.h"

namespace game {

// The operations of the native network library that the client calls (`Net` binds the real one).
class INetLibrary {
public:
    virtual ~INetLibrary() = default;
    virtual std::int64_t startNet(const ::NetCallbacks& callbacks, const std::string& clientPublicIP,
                                  bool isIPV6, int platform) = 0;
    virtual void connectTo(const std::string& host, int port) = 0;
    virtual void closeConnection(std::int64_t peerNetId, bool notify) = 0;
    virtual void shutdownNet(int stopReason) = 0;
    virtual void sendMsg(std::int64_t toPeerNetId, std::int64_t uid, int cmd, const std::uint8_t* data,
                         int dataLength, bool reliable, bool broadcast, bool useTimestamp) = 0;
    virtual int getAveragePing(std::int64_t peerNetId) = 0;
};

}  // namespace game
