#pragma once
#include <cstdint>

namespace game {

// Codes of the remote end's kind, as the native library reports them in its handshake.
enum class PeerType : std::int32_t {
    PEER_TYPE_UNKNOW = 0,
    PEER_TYPE_CLIENT = 1,
    PEER_TYPE_LOGIC = 2,
    PEER_TYPE_ROOM = 4,
    PEER_TYPE_LOGIN = 512,
};

enum class PeerStatus : std::int32_t {
    PEER_STATUS_DISCONNECTED = 1,
    PEER_STATUS_CONNECTING = 2,
    PEER_STATUS_CONNECTED = 3,
};

enum class ServerType : std::int32_t { ST_LOGIN = 0, ST_LOGIC = 1, ST_ROOM = 2 };
enum class PingState : std::int32_t { PS_NONE = 0, PS_SLOW = 1, PS_COMMON = 2, PS_FAST = 3 };

const char* peerStatusName(PeerStatus status);

}  // namespace game
