#pragma once
#include <memory>
#include <optional>
#include <string>

#include "protocol/codec/ProtocolSerializerTable.h"

namespace game::protocol {
class RequestBase;
}

namespace game {

class GameNet;

// The request side of the envelopes: every request carries a RequestBase with its command and the
// next sequence number; the enter-game and room-in requests add a diagnostic report.
class RequestEnvelope {
public:
    static std::shared_ptr<protocol::RequestBase> make(protocol::Commands act, GameNet& net);

    // JSON objects: "ping" and "internetType"; the room-in report adds "fps" and "optype".
    static std::string enterGameReport(float ping, const std::string& internetType);
    static std::string roomInReport(float ping, int fps, bool simpleOperate, const std::string& internetType);
    // The same from the running client: the network service's ping (-1 without one), the frame-rate
    // meter (-1 without one) and the device's way to the internet; the caller gives the operation mode
    // of the player's preferences.
    static std::string enterGameReport();
    static std::string roomInReport(bool simpleOperate);
};

}  // namespace game
