/*
 * Unpacks a socket event into two Lua arguments, the number first, then the bytes.
 */
#include "lua/SocketCommand.h"

#include "lua/Util.h"

namespace game {

void SocketCommand::Execute(const std::optional<SocketMessage>& body) {
    if (!body) return;
    Util::CallMethod("Network", "OnSocket", {LuaValue(body->key), LuaValue(body->buffer)});
}

}  // namespace game
