#pragma once
// Copies between our generated classes and libprotobuf's messages through its reflection API, for every
// message type, so that tests can check our wire against libprotobuf's own generated code.
#include <span>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

struct BridgeType {
    std::string_view fullName;  // "game.protocol.Equip.EquipBuff"
    // Copies `reference` into our class and encodes it with our Write.
    std::string (*encodeOurs)(const google::protobuf::Message& reference);
    // Decodes the bytes with our Read and copies the result into `reference`.
    void (*decodeOurs)(std::string_view bytes, google::protobuf::Message& reference);
};

std::span<const BridgeType> bridgeTypes();
