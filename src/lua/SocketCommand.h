#pragma once
#include <optional>
#include <string>

namespace game {

// One socket event for the scripts: a `Protocal` number or a command number, and the bytes it carries.
struct SocketMessage {
    int key = 0;
    std::string buffer;
};

// The socket-message command ("DispatchMessage"): hands an event to the scripts' "Network.OnSocket".
class SocketCommand {
public:
    static constexpr const char* kName = "DispatchMessage";
    // Nothing happens without a body.
    static void Execute(const std::optional<SocketMessage>& body);
};

}  // namespace game
