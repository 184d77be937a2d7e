#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/PeerType.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace game {

// The owner and method of the response handler of one command.
struct CommandHandlerEntry {
    protocol::Commands cmd;
    std::string_view owner;
    std::string_view method;
};

// The fixed command tables of the network layer: which server a command is sent to, which service
// handles its reply, and which server may send it.
class CommandTable {
public:
    static bool isLoginCmd(protocol::Commands cmd);
    static bool isRoomCmd(protocol::Commands cmd);
    // The 166 response handlers, in the order of their owners.
    static std::span<const CommandHandlerEntry> handlerEntries();
    static const CommandHandlerEntry* handlerEntry(protocol::Commands cmd);
    // A login command only from the login server; a room command, a room broadcast and the battle ids
    // only from the room server; the distribution, the logic-side room answers and the team ids only
    // from the logic server; any other (1303, 1307, 2013, 2014, ...) from the logic or the room server.
    static bool acceptsFrom(protocol::Commands cmd, PeerType sender);
    // The enumeration name, or the number for a value that is no member.
    static std::string commandName(protocol::Commands cmd);
};

}  // namespace game
