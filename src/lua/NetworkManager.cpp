/*
 * Connects scripts to GameNet in both directions: SendMessage completes a record and sends it, and
 * Listen binds a handler that passes replies to SocketCommand.
 */
#include "lua/NetworkManager.h"

#include "base/Errors.h"
#include "lua/LuaProtocol.h"
#include "lua/SocketCommand.h"
#include "net/CommandTable.h"
#include "net/GameNet.h"
#include "net/RequestEnvelope.h"
#include "protocol/codec/MessageType.h"
#include "protocol/codec/envelopes.h"

namespace game {
namespace {

void fillEnvelope(protocol::Commands cmd, protocol::Message& record, GameNet& net) {
    const auto* type = LuaProtocol::typeOf(record);
    if (!type) return;
    for (std::size_t i = 0; i < type->fields.size(); ++i) {
        if (type->fields[i].name != "requestBase") continue;
        const auto& access = type->access[i];
        // An envelope the script has set itself is kept, and no new one is made.
        if (access.specified && access.specified(record)) return;
        access.set(record,
                   protocol::FieldValue(std::shared_ptr<protocol::Message>(RequestEnvelope::make(cmd, net))));
        return;
    }
}

}  // namespace

bool NetworkManager::SendMessage(int cmd, const std::shared_ptr<protocol::Message>& record) {
    auto* net = GameNet::instance();
    // Checked before the record, so without a network even a null record gives false and not an
    // error.
    if (!net) return false;
    if (!record) throw ArgumentError("no record to send");
    const auto command = static_cast<protocol::Commands>(cmd);
    fillEnvelope(command, *record, *net);
    return net->SvcNetSend(command, record, 1, true, false);
}

void NetworkManager::Listen(int cmd) {
    auto* net = GameNet::instance();
    if (!net) throw ArgumentError("no network to listen to");
    if (listened_.contains(cmd)) return;
    // The handler captures the number and not this, so it does not depend on the component's
    // lifetime. A reply without data arrives as an empty string.
    net->bindResponseHandler(static_cast<protocol::Commands>(cmd), [cmd](const std::optional<Bytes>& data) {
        SocketCommand::Execute(
            SocketMessage{cmd, data ? std::string(data->begin(), data->end()) : std::string()});
    });
    // Recorded after binding, so a bind that throws leaves the command unlistened.
    listened_.insert(cmd);
}

}  // namespace game
