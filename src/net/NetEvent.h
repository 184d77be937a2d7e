#pragma once
#include <cstdint>
#include <string>

#include "net/PeerType.h"

namespace game {

enum NetEventType : std::int32_t {
    NET_EVENT_NEW_CONNNECT = 1,
    NET_EVENT_CONNNECT_FAIl = 2,
    NET_EVENT_DISCONNNECTED = 3,
    NET_EVENT_STOPNET = 4,
};

// A connection event of the native library, queued for the main thread.
class NetEvent {
public:
    virtual ~NetEvent() = default;
    std::int32_t type = 0;

protected:
    explicit NetEvent(std::int32_t eventType) : type(eventType) {}
};

class NetEventConnect : public NetEvent {
public:
    NetEventConnect() : NetEvent(NET_EVENT_NEW_CONNNECT) {}
    std::int32_t peerType = 0;
    std::int64_t peerNetId = 0;
    // The address the client dialled (empty for a connection the remote end opened).
    std::string host;
    std::int32_t port = 0;
};

class NetEventConnectFail : public NetEvent {
public:
    NetEventConnectFail() : NetEvent(NET_EVENT_CONNNECT_FAIl) {}
    std::string host;
    std::int32_t port = 0;
};

class NetEventDisconnect : public NetEvent {
public:
    NetEventDisconnect() : NetEvent(NET_EVENT_DISCONNNECTED) {}
    std::int64_t peerNetId = 0;
    std::string reason;
};

class NetEventStopNet : public NetEvent {
public:
    NetEventStopNet() : NetEvent(NET_EVENT_STOPNET) {}
    std::int32_t stopReason = 0;
};

}  // namespace game
