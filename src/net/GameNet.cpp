/*
 * Sends requests to the login, logic or room server according to their command, and drains what
 * the network library has queued. A send runs from SvcNetSend through serialization, the throttle
 * and the choice of a server slot to the library. In the other direction the library's callbacks
 * fill one process-wide queue, and the repeating msgTickUpdate empties it and passes each record
 * to dispatch or dispatchEvent. Request holds link the two: a send may take one and the answer
 * ends it. Handlers are bound before Start, which publishes the instance that the static hold
 * methods look up.
 */
#include "net/GameNet.h"

#include <utility>

#include "base/Errors.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/CommandTable.h"
#include "net/INetLibrary.h"
#include "net/Net.h"
#include "net/OfflinePackage.h"
#include "protocol/codec/commands.h"

namespace game {

namespace {

// The six room commands sent many times a second go without a log line.
bool isFrequentRoomCmd(protocol::Commands cmd) {
    using C = protocol::Commands;
    return cmd == C::MSG_ROOM_MOVE || cmd == C::MSG_ROOM_FIRE || cmd == C::MSG_ROOM_HIT ||
           cmd == C::MSG_ROOM_BUILDING_FIRE || cmd == C::MSG_ROOM_BUILDING_HIT ||
           cmd == C::MSG_ROOM_BUILDING_MOVE;
}

// The line argument tells the branches of _SvcNetSend apart in the log: 1 is room, 2 is login, 3
// is logic.
void logSend(int line, protocol::Commands cmd, bool useTimestamp, int dataLen) {
    engine::Debug::Log(
        "<---" + std::to_string(line) + "[ GAME NET ] actionId = " + CommandTable::commandName(cmd) +
        ", useTimestamp = " + (useTimestamp ? "True" : "False") + ", dataLen = " + std::to_string(dataLen));
}

}  // namespace

GameNet::GameNet() = default;

GameNet::~GameNet() {
    // Another instance may have replaced this one in Start, so the pointer is cleared only while
    // it still refers to this object.
    if (instance_ == this) instance_ = nullptr;
}

NetReceiveQueue& GameNet::queues() {
    // A function-local static is built on first use, and that is thread-safe in C++, so a callback
    // on the library's thread may be the first caller.
    static NetReceiveQueue queue;
    return queue;
}

void GameNet::bindResponseHandler(protocol::Commands cmd, ResponseHandler handler) {
    // The table is checked at binding, so a wrong command fails at start-up and not as a missed
    // message later.
    if (!CommandTable::handlerEntry(cmd))
        throw ArgumentError("no response handler is listed for " + CommandTable::commandName(cmd));
    if (!handler || respondHandles_.count(cmd))
        throw ArgumentError("the response handler of " + CommandTable::commandName(cmd) +
                            " is already bound");
    respondHandles_.emplace(cmd, std::move(handler));
}

void GameNet::Start() {
    engine::Debug::Log("GameNet Start");
    instance_ = this;
    // The engine looks both methods up by name, so the strings must match those registered in
    // describe().
    InvokeRepeating("CheckTimeoutMsg", CHECK_MSG_TIMEOUT_INTERVAL, CHECK_MSG_TIMEOUT_INTERVAL);
    InvokeRepeating("msgTickUpdate", 0, MSG_TICK_INTERVAL);
}

void GameNet::OnApplicationPause(bool paused) {
    engine::Debug::Log(std::string("game net pause:") + (paused ? "True" : "False"));
}

void GameNet::OnApplicationQuit() {
    engine::Debug::Log("game net quit");
    StopNet(STOP_REASON_QUIT);
}

void GameNet::OnDestroy() {
    engine::Debug::Log("Script was destroyed");
    if (instance_ == this) instance_ = nullptr;
}

double GameNet::realtime() const {
    // Without a game object there is no clock and time stands at 0, so neither throttle deadlines
    // nor request ages advance.
    return gameObject() ? gameObject()->engine().clock().realtimeSinceStartup() : 0.0;
}

INetLibrary& GameNet::library() const {
    if (!library_) {  // the shipped library, unless the composition gave another (tests)
        // Built only when no library was set. library_ is mutable so that this const method can
        // keep the choice, and later calls return the same object.
        static Net shipped;
        library_ = &shipped;
    }
    return *library_;
}

int GameNet::SvcGetRequestSeq() {
    // Numbers run from 1 to MAX_REQUEST_SEQ and then start at 1 again: after 1000001 comes 1. Zero
    // is never handed out.
    requestSeq_ = requestSeq_ < MAX_REQUEST_SEQ ? requestSeq_ + 1 : 1;
    return requestSeq_;
}

// False means the throttle refused the command. True does not prove a send: the request may have
// gone to the offline package, or been dropped because its server slot is empty.
bool GameNet::SvcNetSend(protocol::Commands actionId, const std::shared_ptr<protocol::Message>& requestObj,
                         int reliable, bool mustOnline, bool useTimestamp) {
    // The offline route leaves before the null check, the serialization and the throttle, so none
    // of them applies to it.
    if (!mustOnline && userOfflineSend) {
        OfflinePackage::instance().sendEvent(actionId, requestObj);
        return true;
    }
    if (!requestObj) throw ArgumentError("no request to send for " + CommandTable::commandName(actionId));
    const Bytes bytes = SvcSerializeData(*requestObj);
    return _SvcNetSend(actionId, bytes, static_cast<int>(bytes.size()), reliable, useTimestamp);
}

Bytes GameNet::SvcSerializeData(const protocol::Message& requestObj) {
    const std::string encoded = protocol::ProtocolSerializerTable::SerializeData(requestObj);
    return Bytes(encoded.begin(), encoded.end());
}

// Both send paths meet here. dataLen goes to the library beside the raw pointer, so it must not
// exceed datas.size().
bool GameNet::_SvcNetSend(protocol::Commands actionId, const Bytes& datas, int dataLen, int reliable,
                          bool useTimestamp) {
    if (const auto limit = repeatRequestCmdLimitMap_.find(actionId);
        limit != repeatRequestCmdLimitMap_.end()) {
        const double now = realtime();
        // With a limit of 0.5 s, a send at 10.0 sets the deadline to 10.5; a repeat at 10.3 is
        // refused with a pop-up, and one at 10.5 passes. A refused attempt leaves the deadline
        // where it was.
        if (now < limit->second) {
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                                 Localization::Get("ui_frequent_operation"), false);
            return false;
        }
        limit->second = now + repeatRequestLimitTime_;
    }
    Peer* target = nullptr;
    // The order decides the target: room commands first, then login commands, and whatever remains
    // goes to the logic server.
    if (CommandTable::isRoomCmd(actionId)) {
        if (!roomServer) return true;
        if (!isFrequentRoomCmd(actionId)) logSend(1, actionId, useTimestamp, dataLen);
        target = roomServer.get();
    } else if (CommandTable::isLoginCmd(actionId)) {
        if (!loginServer) {  // the login service sends only once the login peer exists
            engine::Debug::LogError("no login server for " + CommandTable::commandName(actionId));
            return true;
        }
        logSend(2, actionId, useTimestamp, dataLen);
        target = loginServer.get();
    } else {
        if (!logicServer) return true;
        logSend(3, actionId, useTimestamp, dataLen);
        target = logicServer.get();
    }
    // Any positive reliable value asks for reliable delivery; zero and negative values do not.
    library().sendMsg(target->netId, 0, static_cast<int>(actionId), datas.data(), dataLen, reliable > 0,
                      false, useTimestamp);
    return true;
}

void GameNet::SvcNetSendBySerializeData(protocol::Commands actionId, const Bytes& serializeDatas) {
    _SvcNetSend(actionId, serializeDatas, static_cast<int>(serializeDatas.size()), 1, false);
}

void GameNet::setRepeatRequestLimit(float limitTime, const std::vector<protocol::Commands>& cmds) {
    repeatRequestLimitTime_ = limitTime;
    // Each call replaces the whole set. A deadline of 0 lies in the past, so the first send of a
    // listed command passes.
    repeatRequestCmdLimitMap_.clear();
    for (const protocol::Commands cmd : cmds) repeatRequestCmdLimitMap_[cmd] = 0;
}

double GameNet::requestWaitSeconds() {
    constexpr double fallback = 15.0;  // the configuration's own default
    try {
        const auto config = DataAccessor::instance().configGetData();
        // A missing configuration object gives the same fallback as a missing key; any other
        // exception reaches the caller.
        return config ? config->dtcGetWaitResponseTime() : fallback;
    } catch (const KeyNotFoundError&) {
        return fallback;  // before the game data is loaded
    }
}

bool GameNet::TakeRequestHold(protocol::Commands cmd, std::string_view target) {
    GameNet* net = instance();
    if (!net) return true;
    // The hold is taken with the current time and wait limit, so a request that is never answered
    // does not block its command for good.
    if (net->holds_.take(cmd, target, net->realtime(), requestWaitSeconds())) return true;
    engine::Debug::Log(CommandTable::commandName(cmd) + (target.empty() ? "" : " " + std::string(target)) +
                       " still waits for its answer: not sent again");
    return false;
}

void GameNet::ReleaseRequestHold(protocol::Commands cmd, std::string_view target) {
    if (GameNet* net = instance()) net->holds_.release(cmd, target);
}

void GameNet::ReleaseAllRequestHolds() {
    if (GameNet* net = instance()) net->holds_.clear();
}

bool GameNet::IsRequestHeld(protocol::Commands cmd, std::string_view target) {
    const GameNet* net = instance();
    // Without an instance the answer is false, which agrees with TakeRequestHold letting the
    // request through.
    return net && net->holds_.held(cmd, target, net->realtime(), requestWaitSeconds());
}

void GameNet::msgTickUpdate() {
    NetReceiveQueue& queue = queues();
    // One tick empties the queue, including records pushed while handlers run. Each record carries
    // either an event or a message, and they are handled in the order popped.
    while (auto record = queue.pop()) {
        if (record.event) {
            dispatchEvent(*record.event);
            continue;
        }
        dispatch(*record.message);
        // The message goes back to the queue for reuse, so a handler must copy whatever it needs
        // from the data before it returns.
        queue.recycle(std::move(record.message));
    }
}

PeerType GameNet::senderType(std::int64_t peerNetId) const {
    // Ids of 0 or less match nothing, so a message without a valid sender id cannot be taken for
    // one from a slot whose netId is still 0.
    if (peerNetId > 0) {
        for (const Peer* peer : {loginServer.get(), logicServer.get(), roomServer.get()})
            if (peer && peer->netId == peerNetId) return peer->type;
        if (otherClients.count(peerNetId)) return PeerType::PEER_TYPE_CLIENT;
    }
    return PeerType::PEER_TYPE_UNKNOW;
}

void GameNet::dispatch(GameMessage& message) {
    const std::string name = CommandTable::commandName(message.cmd);
    const PeerType sender = senderType(message.fromPeerNetId);
    // The sender is checked before anything else happens, so a rejected message neither ends a
    // hold nor reaches a handler.
    if (!CommandTable::acceptsFrom(message.cmd, sender)) {
        engine::Debug::LogWarning("Drop " + name + " from peer type " +
                                  std::to_string(static_cast<int>(sender)) + " (peerNetId " +
                                  std::to_string(message.fromPeerNetId) + ")");
        return;
    }
    // Released before the handler runs: a handler may send the next request of the same kind.
    if (sender != PeerType::PEER_TYPE_CLIENT) holds_.answered(message.cmd);
    const auto handler = respondHandles_.find(message.cmd);
    if (handler == respondHandles_.end()) {
        const CommandHandlerEntry* entry = CommandTable::handlerEntry(message.cmd);
        engine::Debug::Log(
            "Miss handle with action id = " + name +
            (entry ? " (" + std::string(entry->owner) + "." + std::string(entry->method) + " is not bound)"
                   : std::string()));
        return;
    }
    try {
        handler->second(message.data);
    } catch (const std::exception& error) {
        engine::Debug::LogError("response handler of " + name + " failed: " + error.what());
    }
}

void GameNet::dispatchEvent(const NetEvent& event) {
    using Handler = void (GameNet::*)(const NetEvent&);
    // The handlers downcast the event without a check, so each type must be paired with the
    // handler that expects its struct.
    static const std::map<std::int32_t, Handler> netEventHandles{
        {NET_EVENT_NEW_CONNNECT, &GameNet::NetEventHandlerConnect},
        {NET_EVENT_CONNNECT_FAIl, &GameNet::NetEventHandlerConnectFail},
        {NET_EVENT_DISCONNNECTED, &GameNet::NetEventHandlerDisconnect},
        {NET_EVENT_STOPNET, &GameNet::NetEventHandlerStopNet},
    };
    const auto it = netEventHandles.find(event.type);
    if (it == netEventHandles.end()) {
        engine::Debug::Log("Miss handle with net event type = " + std::to_string(event.type));
        return;
    }
    try {
        (this->*(it->second))(event);
    } catch (const std::exception& error) {
        engine::Debug::LogError("net event handler " + std::to_string(event.type) +
                                " failed: " + error.what());
    }
}

// Unlike dispatch, this direct entry has no sender check, and an exception from the handler
// reaches the caller.
void GameNet::SvcReceiveMsgCallback(protocol::Commands actionId, const std::optional<Bytes>& datas) {
    holds_.answered(actionId);
    const auto handler = respondHandles_.find(actionId);
    if (handler == respondHandles_.end()) {
        engine::Debug::Log("Miss handle with action id = " + CommandTable::commandName(actionId));
        return;
    }
    handler->second(datas);
}

void GameNet::SvcPushRequest(protocol::Commands act, int seq) {
    // The start time is stored so that CheckTimeoutMsg can discard requests whose response never
    // arrives.
    requestMaps_.push_back({seq, {realtime(), act}});
}

bool GameNet::SvcRespondIsMatch(protocol::Commands actionId, int seq) {
    for (auto it = requestMaps_.begin(); it != requestMaps_.end(); ++it) {
        // Both the number and the command must agree. The entry is erased on a match, so a second
        // response with the same pair returns false.
        if (it->id == seq && it->requestObj.cmd == actionId) {
            requestMaps_.erase(it);
            return true;
        }
    }
    return false;
}

void GameNet::CheckTimeoutMsg() {
    const double now = realtime();
    requestMaps_.remove_if(
        [now](const NetRequestInfo& info) { return now - info.requestObj.startSendTime > REQUEST_TIMEOUT; });
}

}  // namespace game
