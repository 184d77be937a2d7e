/*
 * Reacts to connection events after they leave the receive queue, and decides whether a lost peer
 * is dialled again or the whole network stops. Connect and connect-fail events are matched to
 * server slots by address, disconnects by net id. Server peers share reconnectOrStop, while other
 * clients are redialled without ever stopping the network. The listener is told about connections
 * and stops.
 */
#include "engine/Debug.h"
#include "net/CommandTable.h"
#include "net/GameNet.h"

namespace game {

void AbsentGameNetListener::onLogicConnected() {
    engine::Debug::Log("logic server up: no login service to send the enter-game request");
}

void AbsentGameNetListener::onRoomConnected() {
    engine::Debug::Log("room server up: no room service to ask for the room info");
}

void AbsentGameNetListener::showReconnectWindow(int stopReason) {
    engine::Debug::LogWarning("network stopped (reason " + std::to_string(stopReason) +
                              "): no reconnect window");
}

void GameNet::reconnectOrStop(Peer& peer) {
    // StopNet may destroy the logic and room slots, so callers must not touch the peer after this
    // call.
    if (!peer.connect(netId)) StopNet(STOP_REASON_LOST);
}

void GameNet::NetEventHandlerConnect(const NetEvent& event) {
    const auto& up = static_cast<const NetEventConnect&>(event);
    engine::Debug::Log("NetEventHandlerConnect:" + std::to_string(up.peerType) +
                       " peerNetId = " + std::to_string(up.peerNetId));
    listener_->closeNetWindow();
    // The slot is the one whose address was dialled; the type the remote end declares only has to agree.
    Peer* slot = nullptr;
    for (Peer* peer : {loginServer.get(), logicServer.get(), roomServer.get()}) {
        // Only a slot that is still dialling may take the connection, so a late event cannot
        // replace an established one.
        if (peer && peer->status == PeerStatus::PEER_STATUS_CONNECTING &&
            peer->isThisPeer(up.host, up.port)) {
            slot = peer;
            break;
        }
    }
    if (!slot) {
        // ConnectToClient stores the client's id before dialling, so its entry can be found by id
        // here. A connection that matches nothing is ignored.
        if (ClientPeer* client = GetOtherClientPeer(up.peerNetId)) client->connectSuccess(up.peerNetId);
        return;
    }
    // A differing type is only logged; the slot keeps its own type.
    if (static_cast<std::int32_t>(slot->type) != up.peerType)
        engine::Debug::LogWarning("peer at " + up.host + ":" + std::to_string(up.port) + " declares type " +
                                  std::to_string(up.peerType) + ", expected " +
                                  std::to_string(static_cast<int>(slot->type)));
    slot->connectSuccess(up.peerNetId);
    // A reply lost with the old connection never comes: the requests sent on it may go again.
    holds_.releaseWhere([slot, this](protocol::Commands cmd) {
        // This follows the routing of _SvcNetSend, and the two must stay in step, or holds would
        // be released for the wrong server.
        const Peer* target = CommandTable::isRoomCmd(cmd)    ? roomServer.get()
                             : CommandTable::isLoginCmd(cmd) ? loginServer.get()
                                                             : logicServer.get();
        return target == slot;
    });
    // The listener comes last: a hold taken by a request it sends would otherwise be released just
    // above.
    if (slot == logicServer.get()) listener_->onLogicConnected();
    if (slot == roomServer.get()) listener_->onRoomConnected();
}

void GameNet::NetEventHandlerConnectFail(const NetEvent& event) {
    const auto& fail = static_cast<const NetEventConnectFail&>(event);
    engine::Debug::Log("NetEventHandlerConnectFail:" + fail.host + ", port:" + std::to_string(fail.port));
    // A failed dial is reported with host and port but no net id, so the peers are searched by
    // address.
    if (loginServer && loginServer->isThisPeer(fail.host, fail.port)) reconnectOrStop(*loginServer);
    if (logicServer && logicServer->isThisPeer(fail.host, fail.port)) {
        reconnectOrStop(*logicServer);
    } else if (roomServer && roomServer->isThisPeer(fail.host, fail.port)) {
        reconnectOrStop(*roomServer);
    } else if (ClientPeer* client = GetOtherClientPeer(fail.host, fail.port)) {
        client->connect(netId);
    }
}

void GameNet::NetEventHandlerDisconnect(const NetEvent& event) {
    const auto& down = static_cast<const NetEventDisconnect&>(event);
    // The already-connected callback queues this same reason, so it also leads to a new dial.
    const bool silence = down.reason == "disconnect_silence";
    const auto describe = [&down](const char* label, const Peer& peer, const char* portSeparator) {
        engine::Debug::Log(std::string("NetEventHandlerDisconnect") + label + peer.publicIp + portSeparator +
                           std::to_string(peer.publicPort) + ",reason:" + down.reason);
    };
    if (loginServer && loginServer->netId == down.peerNetId) {
        describe(" login:", *loginServer, ",port:");
        loginServer->status = PeerStatus::PEER_STATUS_DISCONNECTED;
        // Once a logic slot exists, the loss of the login connection is accepted and not repaired.
        if (!logicServer && silence) reconnectOrStop(*loginServer);
    } else if (logicServer && logicServer->netId == down.peerNetId) {
        describe(" logic:", *logicServer, ",port:");
        if (silence) {
            reconnectOrStop(*logicServer);
        } else if (down.reason == "repeat") {
            // The status changes before StopNet, so CloseAllConnect, which closes only connected
            // server peers, skips this one.
            logicServer->status = PeerStatus::PEER_STATUS_DISCONNECTED;
            StopNet(STOP_REASON_REPEAT);
        } else if (logicServer->status != PeerStatus::PEER_STATUS_DISCONNECTED) {
            logicServer->status = PeerStatus::PEER_STATUS_DISCONNECTED;
            StopNet(STOP_REASON_LOST);
        }
    } else if (roomServer && roomServer->netId == down.peerNetId) {
        describe(" room:", *roomServer, ", port:");
        // The listener can veto the reaction; the room slot then keeps its status.
        if (listener_->roomDisconnectIgnored()) return;
        if (silence) {
            reconnectOrStop(*roomServer);
        } else if (logicServer && logicServer->status != PeerStatus::PEER_STATUS_DISCONNECTED) {
            roomServer->status = PeerStatus::PEER_STATUS_DISCONNECTED;
            StopNet(STOP_REASON_LOST);
        }
    } else if (ClientPeer* client = GetOtherClientPeer(down.peerNetId)) {
        client->status = PeerStatus::PEER_STATUS_DISCONNECTED;
        describe(":", *client, ", port:");
        // The result is not used: a client that cannot be reached never stops the network.
        client->connect(netId);
    }
}

void GameNet::NetEventHandlerStopNet(const NetEvent& event) {
    const auto& stop = static_cast<const NetEventStopNet&>(event);
    engine::Debug::Log("Net thread stoped");
    listener_->showReconnectWindow(stop.stopReason);
}

}  // namespace game
