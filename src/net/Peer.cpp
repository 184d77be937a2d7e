/*
 * Tracks one connection's address, status and attempt count, and turns connect and close into
 * calls on the network library. A peer goes to connecting on each attempt and to connected when
 * connectSuccess delivers the id that close needs later.
 */
#include "net/Peer.h"

#include <string>
#include <utility>

#include "engine/Debug.h"
#include "net/INetLibrary.h"

namespace game {

const char* peerStatusName(PeerStatus status) {
    switch (status) {
        case PeerStatus::PEER_STATUS_DISCONNECTED:
            return "PEER_STATUS_DISCONNECTED";
        case PeerStatus::PEER_STATUS_CONNECTING:
            return "PEER_STATUS_CONNECTING";
        case PeerStatus::PEER_STATUS_CONNECTED:
            return "PEER_STATUS_CONNECTED";
    }
    return "";
}

Peer::Peer(INetLibrary& net, PeerType peerType, std::string host, int port)
    : type(peerType), publicIp(std::move(host)), publicPort(port), net_(net) {}

bool Peer::connect(std::int64_t libraryNetId) {
    // With a limit of 4, four calls in a row dial and count 1 to 4; the fifth returns false and
    // resets the count, so a sixth would dial again. Client peers have no limit.
    if (type != PeerType::PEER_TYPE_CLIENT && retry >= SERVER_CONNECT_RETRY_COUNT) {
        status = PeerStatus::PEER_STATUS_DISCONNECTED;
        retry = 0;
        return false;
    }
    status = PeerStatus::PEER_STATUS_CONNECTING;
    ++retry;
    engine::Debug::Log("connect to type: " + std::to_string(static_cast<int>(type)) + ",host:" + publicIp +
                       ",port:" + std::to_string(publicPort) + ",retry:" + std::to_string(retry) +
                       "\xEF\xBC\x8CnetId:" + std::to_string(libraryNetId));
    net_.connectTo(publicIp, publicPort);
    return true;
}

void Peer::close(bool notify) {
    // An id of 0 or below means no connection was assigned, so there is nothing to close. Neither
    // status nor netId changes here.
    if (netId > 0) net_.closeConnection(netId, notify);
}

void Peer::connectSuccess(std::int64_t newPeerNetId) {
    netId = newPeerNetId;
    status = PeerStatus::PEER_STATUS_CONNECTED;
    // A later loss of the connection starts with the full number of attempts again.
    retry = 0;
}

bool Peer::isThisPeer(const std::string& remotePeer, int remotePort) const {
    return !remotePeer.empty() && remotePeer == publicIp && remotePort == publicPort;
}

}  // namespace game
