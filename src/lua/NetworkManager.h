#pragma once
#include <memory>
#include <set>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game {

namespace protocol {
class Message;
}

// The scripts' socket manager over the client's GameNet: scripts send protocol records by command
// number, and the replies of the commands they listen to reach "Network.OnSocket" through
// SocketCommand. Registered as "NetworkManager"; without a running GameNet it sends nothing.
class NetworkManager : public engine::Component {
public:
    static constexpr std::string_view kName = "NetworkManager";

    // Fills an unset request envelope ("requestBase") with the command and the next sequence number,
    // then sends; false when GameNet is absent or refused the request.
    bool SendMessage(int cmd, const std::shared_ptr<protocol::Message>& record);
    // Routes the replies of a command of the dispatch table to the scripts. A command the core already
    // handles, or one outside the table, raises ArgumentError.
    void Listen(int cmd);
    bool listens(int cmd) const { return listened_.contains(cmd); }

    static void describe(engine::TypeBuilder<NetworkManager>& t) {}

private:
    std::set<int> listened_;
};

}  // namespace game
