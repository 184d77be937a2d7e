#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {

using Bytes = std::vector<std::uint8_t>;

// A received message, pooled: the command, the payload (none when empty), the library's two times, and
// the connection it came from, so that each command is accepted only from the server that owns it.
class GameMessage {
public:
    protocol::Commands cmd{};
    std::optional<Bytes> data;
    std::int64_t occurredTime = 0;
    std::int64_t currentTime = 0;
    std::int64_t fromPeerNetId = 0;

    void reset() {
        cmd = {};
        data.reset();
        occurredTime = 0;
        currentTime = 0;
        fromPeerNetId = 0;
    }
};

}  // namespace game
