/*
 * Starts and stops the network library, owns the server and client peers, and turns the library's
 * callbacks into queued events. StartNet parses the login address, finds out the IP mode, fills
 * the login slot and then starts the library; dialling is left to the ConnectTo methods. The
 * callbacks touch no GameNet instance, only the process-wide queue, because they run on the
 * library's thread. StopNet undoes this in a fixed order, and netId above 0 marks the library as
 * running.
 */
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <memory>

#include "base/Errors.h"
#include "core/ClientConfig.h"
#include "core/Logger.h"
#include "engine/Debug.h"
#include "net/GameNet.h"
#include "net/INetLibrary.h"

namespace game {

namespace {

// The library's callbacks, on its own thread: a log line, then one queue operation.
void SvcNewConnectionCallback(int type, long long newPeerId, long long newPeerNetId, const char* privateIp,
                              int privatePort, const char* publicIp, int publicPort) {
    engine::Debug::Log(
        "on new connection type:" + std::to_string(type) + ",newPeerId:" + std::to_string(newPeerId) +
        ",newPeerNetId:" + std::to_string(newPeerNetId) + ",privateIp:" + (privateIp ? privateIp : "") +
        ",privatePort:" + std::to_string(privatePort) + ",publicIp:" + (publicIp ? publicIp : "") +
        ",publicPort:" + std::to_string(publicPort));
    auto event = std::make_unique<NetEventConnect>();
    event->peerType = type;
    event->peerNetId = newPeerNetId;
    // The public address is kept because NetEventHandlerConnect compares it with the address a
    // slot dialled. A null pointer becomes an empty string, since std::string must not be built
    // from null.
    event->host = publicIp ? publicIp : "";
    event->port = publicPort;
    // The queue takes ownership, so the event must not be touched after the move.
    GameNet::queues().pushEvent(std::move(event));
}

void SvcConnectFailCallback(const char* ip, int port) {
    engine::Debug::Log(std::string("connect fail:") + (ip ? ip : "") + ":" + std::to_string(port));
    auto event = std::make_unique<NetEventConnectFail>();
    event->host = ip ? ip : "";
    event->port = port;
    GameNet::queues().pushEvent(std::move(event));
}

void SvcReceiveMsgCallback(long long fromPeerNetId, long long, int cmd, const unsigned char* data,
                           int dataLen, long long occurredTime, long long currentTime) {
    // Messages skip the log line the other queueing callbacks write, and the command stays a plain
    // integer here.
    GameNet::queues().pushMessage(fromPeerNetId, cmd, data, dataLen, occurredTime, currentTime);
}

void queueDisconnect(long long peerNetId, std::string reason) {
    auto event = std::make_unique<NetEventDisconnect>();
    event->peerNetId = peerNetId;
    event->reason = std::move(reason);
    GameNet::queues().pushEvent(std::move(event));
}

void SvcDisconnectCallback(long long peerNetId, const char* reason) {
    engine::Debug::Log("Disconnect:" + std::to_string(peerNetId) + ",reason:" + (reason ? reason : ""));
    queueDisconnect(peerNetId, reason ? reason : "");
}

void SvcAlreadyConnnectedCallback(long long peerNetId, const char* ip, int port) {
    engine::Debug::Log("already connected, try later ,netId:" + std::to_string(peerNetId) +
                       ",ip:" + (ip ? ip : "") + ",port:" + std::to_string(port));
    // Queued as a silent disconnect, so NetEventHandlerDisconnect dials the peer again instead of
    // stopping the network.
    queueDisconnect(peerNetId, "disconnect_silence");
}

// A pong is only logged; the ping shown to the player comes from the library's average in getPing.
void SvcPongCallback(const char* ip, int port, int ping) {
    engine::Debug::Log(std::string("pong ,ip:") + (ip ? ip : "") + ",port:" + std::to_string(port) +
                       ",ping:" + std::to_string(ping));
}

void SvcOnStopNet(int stopReason) {
    engine::Debug::Log("SvcOnStopNet:" + std::to_string(stopReason));
    auto event = std::make_unique<NetEventStopNet>();
    event->stopReason = stopReason;
    // Queued so that the reconnect window is opened from the drain and not from the library's
    // thread.
    GameNet::queues().pushEvent(std::move(event));
}

// Empty functions fill the punch callbacks, whose results are not used.
void ignorePunch(long long, int) {}
void ignorePunchOtherFail(long long, int, const char*) {}

// True at the first IPv6 address of the host; nullopt when it does not resolve.
std::optional<bool> CheckIPv6(const std::string& remoteHost) {
    // The zeroed buffer and the size reduced by one keep the name terminated even when gethostname
    // cuts it short.
    char hostName[256] = {};
    ::gethostname(hostName, sizeof hostName - 1);
    engine::Debug::Log(std::string("hostname = ") + hostName);
    addrinfo* found = nullptr;
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    if (const int error = ::getaddrinfo(remoteHost.c_str(), nullptr, &hints, &found); error != 0) {
        engine::Debug::LogError("cannot resolve the login server " + remoteHost + ": " +
                                ::gai_strerror(error));
        return std::nullopt;
    }
    bool ipv6 = false;
    // The loop ends at the first IPv6 address, so a host with both kinds counts as IPv6.
    for (const addrinfo* a = found; a && !ipv6; a = a->ai_next) {
        char text[NI_MAXHOST] = {};
        ::getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
        engine::Debug::Log(std::string("ip = ") + text);
        ipv6 = a->ai_family == AF_INET6;
    }
    ::freeaddrinfo(found);
    Logger::Log(std::string("net ipv6 = ") + (ipv6 ? "True" : "False"), "red");
    return ipv6;
}

}  // namespace

// True means that this call started the library. When it already runs, the login slot is still
// replaced but the result is false.
bool GameNet::StartNet() {
    const std::string address = ClientConfig::GetLoginServer();
    Logger::Log("loginaddr " + address, "red");
    const std::size_t colon = address.find(':');
    int port = 0;
    const char* portEnd = address.data() + address.size();
    // The digits must reach the end of the text: "host:7000" passes, "host:70a" stops at the
    // letter, and "host:" leaves port at 0. A number too big for int also leaves 0, and 70000
    // fails the upper bound. The test for a missing colon comes first because colon + 1 is
    // meaningless without one.
    if (colon == std::string::npos || colon == 0 ||
        std::from_chars(address.data() + colon + 1, portEnd, port).ptr != portEnd || port <= 0 ||
        port > 65535) {
        engine::Debug::LogError("the login server address \"" + address + "\" is not host:port");
        return false;
    }
    const std::string host = address.substr(0, colon);
    const std::optional<bool> ipv6 = CheckIPv6(host);
    // An unresolved host ends the start before the flag, the login slot or the library is touched.
    if (!ipv6) return false;
    ipv6Network = *ipv6;
    SetLoginServerInfo(host, port);
    bool started = false;
    // This also holds for the -1 of a failed start, so StartNet can be tried again.
    if (netId <= 0) {
        NetCallbacks callbacks{};
        callbacks.onNewConnnection = SvcNewConnectionCallback;
        callbacks.onConnectionFail = SvcConnectFailCallback;
        // The qualifier is needed: inside this class the plain name would find the member function
        // SvcReceiveMsgCallback.
        callbacks.onMessage = game::SvcReceiveMsgCallback;
        callbacks.onDisconnect = SvcDisconnectCallback;
        callbacks.onAlreadyConnected = SvcAlreadyConnnectedCallback;
        callbacks.onPong = SvcPongCallback;
        callbacks.onPunchSuccess = ignorePunch;
        callbacks.onPunchFail = ignorePunch;
        callbacks.onPunchOtherFail = ignorePunchOtherFail;
        callbacks.onStopNet = SvcOnStopNet;
        try {
            netId = library().startNet(callbacks, ClientConfig::GetClientIp(), *ipv6, 1);
        } catch (const GameError& error) {
            engine::Debug::LogError(std::string("cannot start the network: ") + error.what());
            // The -1 keeps isStartNet() false and makes StopNet return early.
            netId = -1;
        }
        started = netId > 0;
    } else {
        engine::Debug::Log("net already start, netId:" + std::to_string(netId));
    }
    engine::Debug::Log("net start, netId:" + std::to_string(netId) + ",ipV6:" + (*ipv6 ? "True" : "False"));
    return started;
}

void GameNet::SetLoginServerInfo(const std::string& loginHost, int loginPort) {
    // Assigning the slot destroys the peer it held, so raw pointers taken from it earlier become
    // invalid. The same goes for the logic and room slots below.
    loginServer = std::make_unique<Peer>(library(), PeerType::PEER_TYPE_LOGIN, loginHost, loginPort);
}

void GameNet::SetLogicServerInfo(const std::string& logicHost, int logicPort) {
    logicServer = std::make_unique<Peer>(library(), PeerType::PEER_TYPE_LOGIC, logicHost, logicPort);
}

void GameNet::SetRoomServerInfo(const std::string& roomHost, int roomPort) {
    roomServer = std::make_unique<Peer>(library(), PeerType::PEER_TYPE_ROOM, roomHost, roomPort);
}

// Shared by the three ConnectTo methods. An empty slot or a connected peer is only logged, while a
// peer in another state is dialled. The result of the dial is not used, so a failure here does not
// stop the network as it would in reconnectOrStop.
void GameNet::connectSlot(Peer* peer, const char* name, bool clientLog) {
    if (!peer) {
        engine::Debug::Log(std::string("no ") + name + " server\xEF\xBC\x81");
        return;
    }
    if (clientLog)
        Logger::Log(std::string(name) + " server status -> " + peerStatusName(peer->status) +
                        ",netId: " + std::to_string(peer->netId),
                    "red");
    if (peer->status == PeerStatus::PEER_STATUS_CONNECTED) {
        engine::Debug::Log(std::string(name) + " server status -> " + peerStatusName(peer->status));
        return;
    }
    peer->connect(netId);
}

void GameNet::ConnectToLoginServer() {
    connectSlot(loginServer.get(), "login", true);
}

void GameNet::ConnectToLogicServer() {
    connectSlot(logicServer.get(), "logic", true);
}

void GameNet::ConnectToRoomServer() {
    connectSlot(roomServer.get(), "room", false);
}

void GameNet::closeSlot(std::unique_ptr<Peer>& slot, const char* label, bool withNetId) {
    if (!slot) return;
    engine::Debug::Log(std::string(label) + slot->publicIp + ", port:" + std::to_string(slot->publicPort) +
                       (withNetId ? ", peerNetId:" + std::to_string(slot->netId) : std::string()));
    // The peer is closed before it is destroyed. The slot comes in by reference, so the member
    // itself becomes null and a second close does nothing.
    slot->close(true);
    slot.reset();
}

void GameNet::CloseLoginServerConnection() {
    closeSlot(loginServer, "CloseLoginServerConnection:", false);
}

void GameNet::CloseLogicServerConnection() {
    closeSlot(logicServer, "CloseLogicServerConnection:", true);
}

void GameNet::CloseRoomServerConnection() {
    closeSlot(roomServer, "CloseRoomServerConnection:", false);
}

void GameNet::StopNet(int stopReason) {
    if (netId <= 0) {  // also when never started: there is no library to stop
        engine::Debug::Log("Has not yet connected");
        return;
    }
    engine::Debug::Log("stop game net");
    // Peers are closed first, while the library still runs, and shutdownNet comes last. Setting
    // netId to 0 in between turns a repeated StopNet into a no-op. The login slot is not reset,
    // unlike the logic and room slots.
    CloseAllConnect(true);
    netId = 0;
    logicServer.reset();
    roomServer.reset();
    otherClients.clear();
    holds_.clear();  // nothing sent before answers any more
    library().shutdownNet(stopReason);
}

void GameNet::CloseAllConnect(bool notify) {
    for (Peer* peer : {loginServer.get(), logicServer.get(), roomServer.get()})
        if (connected(peer)) peer->close(notify);
    CloseOtherClientsConnection(true);
}

void GameNet::CloseOtherClientsConnection(bool clear) {
    for (auto& [id, peer] : otherClients) peer->close(true);
    // Without clear the entries stay, so the peers can still be found by id or address.
    if (clear) otherClients.clear();
}

void GameNet::ConnectToClient(std::int64_t clientNetId, const std::string& ip, int port) {
    // A client does not dial itself.
    if (clientNetId == netId) return;
    auto peer = std::make_unique<ClientPeer>(library(), ip, port);
    peer->netId = clientNetId;
    // The local pointer is empty after the move, so the peer is reached through the map. An
    // earlier peer with the same id is destroyed by the assignment.
    ClientPeer& added = *(otherClients[clientNetId] = std::move(peer));
    added.connect(netId);
}

void GameNet::ReconnectAll() {
    for (Peer* peer : {loginServer.get(), logicServer.get(), roomServer.get()}) {
        if (peer && peer->status == PeerStatus::PEER_STATUS_DISCONNECTED) {
            // The count starts afresh, so attempts used up before do not limit this reconnect.
            // Peers that are connecting or connected are left alone.
            peer->retry = 0;
            peer->connect(netId);
        }
    }
}

// The map keeps ownership: the pointer is valid until the entry is replaced or cleared. Null means
// that the id is unknown.
ClientPeer* GameNet::GetOtherClientPeer(std::int64_t clientNetId) {
    const auto it = otherClients.find(clientNetId);
    return it == otherClients.end() ? nullptr : it->second.get();
}

ClientPeer* GameNet::GetOtherClientPeer(const std::string& clientIp, int port) {
    // A linear search, needed because a failed dial names only the address.
    for (auto& [id, peer] : otherClients)
        if (peer->publicIp == clientIp && peer->publicPort == port) return peer.get();
    return nullptr;
}

PingState GameNet::getPingState(ServerType serverType) const {
    const Peer* peer = serverType == ServerType::ST_LOGIC  ? logicServer.get()
                       : serverType == ServerType::ST_ROOM ? roomServer.get()
                                                           : nullptr;
    // library_ is read directly, so asking for the ping never creates the shipped library. A net
    // id of 0 has no connection to measure.
    if (!peer || peer->netId == 0 || !library_) return PingState::PS_NONE;
    const int ping = library_->getAveragePing(peer->netId);
    if (ping == -1) return PingState::PS_NONE;
    // The bounds belong to the slower state: 149 is fast, 150 and 299 are common, 300 is slow.
    return ping < 150 ? PingState::PS_FAST : ping < 300 ? PingState::PS_COMMON : PingState::PS_SLOW;
}

float GameNet::getPing() const {
    // The room server is preferred whenever its slot is filled; the logic server is used
    // otherwise.
    const Peer* peer = roomServer ? roomServer.get() : logicServer.get();
    if (!peer || !library_) return -1;
    return static_cast<float>(library_->getAveragePing(peer->netId));
}

std::string GameNet::getPingRange() const {
    return pingRangeOf(getPing());
}

std::string GameNet::pingRangeOf(float ping) {
    // The value -1 from getPing means no measurement, and it must be caught here because it would
    // otherwise fall into the first bucket.
    if (ping == -1) return "-1";
    static constexpr std::pair<float, const char*> kBuckets[] = {
        {50, "1~50"},     {100, "51~100"},  {200, "101~200"},   {300, "201~300"},    {400, "301~400"},
        {500, "401~500"}, {600, "501~600"}, {1000, "601~1000"}, {2000, "1001~2000"}, {3000, "2001~3000"},
    };
    // The bounds ascend and the first that fits wins: 50 gives "1~50", 50.5 gives "51~100", and
    // 3001 passes them all. A ping of 0 also lands in "1~50".
    for (const auto& [bound, label] : kBuckets)
        if (ping <= bound) return label;
    return ">3000";
}

}  // namespace game
