#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/codec/ProtocolSerializerTable.h"

namespace devserver {

using game::protocol::Commands;

// One received frame after decoding: its command, its envelope when it carries one, and its bytes.
struct DecodedFrame {
    Commands cmd{};
    std::string_view payload;
    bool hasEnvelope = false;
    std::int32_t seq = 0;
};

// Decoding and encoding of the frames' bodies through the protocol library.
class FrameCodec {
public:
    // Reads every field of the payload; when `envelopeRequired`, field 1 must be the request's envelope
    // for the same command. Raises MalformedInputError for a frame that does not decode.
    static DecodedFrame decode(Commands cmd, std::string_view payload, bool envelopeRequired);
    // A response that holds only its envelope (field 1): the command, the request's number and the code.
    static std::string responseWithCode(Commands cmd, std::int32_t seq, std::int32_t code);
};

}  // namespace devserver
