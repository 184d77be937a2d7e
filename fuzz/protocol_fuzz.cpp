// libFuzzer target for the generated decoders. The first byte picks the type: one of a few rich ones
// (change sets, the profile, the enter-game answer, room snapshots), or any protocol type. Every input
// must decode or be refused as malformed; what decodes must encode to bytes that decode and encode the
// same again (unless it lacks its command, which no encoder accepts).
#include "FuzzTarget.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"

using namespace game::protocol;

namespace {

const std::vector<const MessageType*>& richTypes() {
    static const std::vector<const MessageType*> types = [] {
        std::vector<const MessageType*> out;
        for (const char* name : {"ChangeData", "DeleteData", "ResponseBase", "User", "EnterGameResponse",
                                 "EnterGameResponse.Data", "LoginData", "RoomInBroadcast", "RoomTank"})
            if (const MessageType* type = findMessageType(name)) out.push_back(type);
        return out;
    }();
    return types;
}

std::string encode(const MessageType& type, const Message& message) {
    WireWriter writer;
    type.write(message, writer);
    return writer.take();
}

}  // namespace

FUZZ_TARGET(protocol) {
    if (size == 0) return 0;
    const auto& rich = richTypes();
    const auto all = allMessageTypes();
    const std::size_t pick = data[0];
    const MessageType& type =
        pick < 128 && !rich.empty() ? *rich[pick % rich.size()] : *all[pick % all.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    auto message = type.create();
    try {
        WireReader reader(bytes);
        type.read(*message, reader);
    } catch (const game::MalformedInputError&) {
        return 0;
    }
    std::string once;
    try {
        once = encode(type, *message);
    } catch (const game::ArgumentError&) {
        return 0;  // an envelope whose command did not arrive holds 0, which no encoder accepts
    }
    auto again = type.create();
    WireReader reader(once);
    type.read(*again, reader);
    if (encode(type, *again) != once) __builtin_trap();
    return 0;
}
