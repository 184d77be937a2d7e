#pragma once
#include <cstdint>
#include <string>

#include "net/PeerType.h"

namespace game {

class INetLibrary;

// One connection to a remote end (a server, or another client for ClientPeer).
class Peer {
public:
    // Attempts a server peer makes in a row before it gives up.
    static constexpr int SERVER_CONNECT_RETRY_COUNT = 4;

    Peer(INetLibrary& net, PeerType type, std::string host, int port);
    virtual ~Peer() = default;

    std::int64_t netId = 0;
    const PeerType type;
    PeerStatus status = PeerStatus::PEER_STATUS_DISCONNECTED;
    int retry = 0;
    std::string publicIp;
    int publicPort = 0;

    // One more attempt; false when a server peer has used up its attempts (the count starts again).
    // `libraryNetId` is the library's own id, for the log line.
    bool connect(std::int64_t libraryNetId);
    void close(bool notify);
    void connectSuccess(std::int64_t newPeerNetId);
    // Host and port both have to match: another server on the same port is another peer.
    bool isThisPeer(const std::string& remotePeer, int remotePort) const;

private:
    INetLibrary& net_;
};

class ClientPeer : public Peer {
public:
    ClientPeer(INetLibrary& net, std::string host, int port)
        : Peer(net, PeerType::PEER_TYPE_CLIENT, std::move(host), port) {}
    std::string privateIp;
    int privatePort = 0;
};

}  // namespace game
