#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "net/GameMessage.h"
#include "net/GameNetListener.h"
#include "net/NetEvent.h"
#include "net/NetReceiveQueue.h"
#include "net/Peer.h"
#include "net/PingOperation.h"
#include "net/RequestHold.h"

namespace game {

class INetLibrary;

// The client's network service for the game servers: the send path with its sequence numbers and
// throttle, the receive drain and the dispatch by command, and the lifecycle of the three server
// connections. One live instance; the queues are process-wide because the library's callbacks, on its
// own thread, reach them without an instance.
class GameNet : public engine::Component {
public:
    using ResponseHandler = std::function<void(const std::optional<Bytes>& data)>;

    static constexpr int MAX_REQUEST_SEQ = 1000001;
    static constexpr double MSG_TICK_INTERVAL = 0.02;
    static constexpr double CHECK_MSG_TIMEOUT_INTERVAL = 1000.0;
    static constexpr double REQUEST_TIMEOUT = 30.0;
    static constexpr int STOP_REASON_QUIT = 0;
    static constexpr int STOP_REASON_LOST = 4;
    static constexpr int STOP_REASON_REPEAT = 5;

    GameNet();
    ~GameNet() override;
    static GameNet* instance() { return instance_; }
    static NetReceiveQueue& queues();

    // Wiring, before Start: the native library (the shipped one by default) and the services above
    // (absent by default).
    void setLibrary(INetLibrary& library) { library_ = &library; }
    void setListener(GameNetListener* listener) { listener_ = listener ? listener : &absentListener_; }
    // Binds the handler of a command of the dispatch table; another command, or a second handler,
    // is an ArgumentError.
    void bindResponseHandler(protocol::Commands cmd, ResponseHandler handler);

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Send path.
    int SvcGetRequestSeq();
    bool SvcNetSend(protocol::Commands actionId, const std::shared_ptr<protocol::Message>& requestObj,
                    int reliable, bool mustOnline, bool useTimestamp);
    static Bytes SvcSerializeData(const protocol::Message& requestObj);
    bool _SvcNetSend(protocol::Commands actionId, const Bytes& datas, int dataLen, int reliable,
                     bool useTimestamp);
    void SvcNetSendBySerializeData(protocol::Commands actionId, const Bytes& serializeDatas);
    // The loader's fill of the throttle: the window in seconds and the throttled commands.
    void setRepeatRequestLimit(float limitTime, const std::vector<protocol::Commands>& cmds);
    bool userOfflineSend = false;

    // One request per press (see RequestHold): true when a request of this command (to this target) may
    // go now, and then it is held until its answer, its refusal, the response wait time or a reconnect.
    // Without a network service nothing is sent, so nothing is held.
    static bool TakeRequestHold(protocol::Commands cmd, std::string_view target = {});
    static void ReleaseRequestHold(protocol::Commands cmd, std::string_view target = {});
    static bool IsRequestHeld(protocol::Commands cmd, std::string_view target = {});
    // A logout ends every hold: what the next player presses is theirs.
    static void ReleaseAllRequestHolds();
    // The response wait time of the configuration, in seconds.
    static double requestWaitSeconds();

    // Receive side.
    void msgTickUpdate();
    void SvcReceiveMsgCallback(protocol::Commands actionId, const std::optional<Bytes>& datas);
    void SvcPushRequest(protocol::Commands act, int seq);
    bool SvcRespondIsMatch(protocol::Commands actionId, int seq);
    void CheckTimeoutMsg();
    std::size_t pendingRequestCount() const { return requestMaps_.size(); }
    // Logout: what is still queued is dropped.
    void clearReceiveQueues() { queues().clear(); }

    // Lifecycle.
    bool StartNet();
    bool isStartNet() const { return netId > 0; }
    void SetLoginServerInfo(const std::string& loginHost, int loginPort);
    void SetLogicServerInfo(const std::string& logicHost, int logicPort);
    void SetRoomServerInfo(const std::string& roomHost, int roomPort);
    void ConnectToLoginServer();
    void ConnectToLogicServer();
    void ConnectToRoomServer();
    void CloseLoginServerConnection();
    void CloseLogicServerConnection();
    void CloseRoomServerConnection();
    bool isLoginServerConnect() const { return connected(loginServer.get()); }
    bool isLogicServerConnect() const { return connected(logicServer.get()); }
    bool isRoomServerConnect() const { return connected(roomServer.get()); }
    void StopNet(int stopReason);
    void CloseAllConnect(bool notify);
    void CloseOtherClientsConnection(bool clear);
    void ConnectToClient(std::int64_t clientNetId, const std::string& ip, int port);
    void ReconnectAll();
    ClientPeer* GetOtherClientPeer(std::int64_t clientNetId);
    ClientPeer* GetOtherClientPeer(const std::string& clientIp, int port);
    // A random address of the host, IPv4 before IPv6; empty and false when it does not resolve.
    static std::string GetServerRandomIP(const std::string& host, bool& isIpv6);
    // On an IPv6-only network (the library started in IPv6 mode) an IPv4 literal takes the NAT64
    // prefix; anywhere else, and for any other text, the address comes back as it is.
    std::string ConvertToIpv6ForNAT64(const std::string& ip) const;

    // Ping.
    PingState getPingState(ServerType serverType) const;
    float getPing() const;
    std::string getPingRange() const;
    static std::string pingRangeOf(float ping);

    // Connection events (the drain calls them).
    void NetEventHandlerConnect(const NetEvent& event);
    void NetEventHandlerConnectFail(const NetEvent& event);
    void NetEventHandlerDisconnect(const NetEvent& event);
    void NetEventHandlerStopNet(const NetEvent& event);

    static void describe(engine::TypeBuilder<GameNet>& t) {
        t.method("msgTickUpdate", &GameNet::msgTickUpdate)
            .method("CheckTimeoutMsg", &GameNet::CheckTimeoutMsg);
    }

    std::int64_t netId = 0;
    // Whether the library runs in IPv6 mode: the login server resolved to an IPv6 address.
    bool ipv6Network = false;
    std::unique_ptr<Peer> loginServer, logicServer, roomServer;
    std::map<std::int64_t, std::unique_ptr<ClientPeer>> otherClients;
    PingOperation pingOperation;

private:
    struct RequestObj {
        double startSendTime = 0;
        protocol::Commands cmd{};
    };
    struct NetRequestInfo {
        int id = 0;
        RequestObj requestObj;
    };

    static bool connected(const Peer* peer) {
        return peer && peer->status == PeerStatus::PEER_STATUS_CONNECTED;
    }
    double realtime() const;
    INetLibrary& library() const;
    void dispatch(GameMessage& message);
    void dispatchEvent(const NetEvent& event);
    // The peer type of the server slot whose connection a message came from.
    PeerType senderType(std::int64_t peerNetId) const;
    // connect() once more; StopNet(4) when a server peer has used up its attempts.
    void reconnectOrStop(Peer& peer);
    void closeSlot(std::unique_ptr<Peer>& slot, const char* label, bool withNetId);
    void connectSlot(Peer* peer, const char* name, bool clientLog);

    static inline GameNet* instance_ = nullptr;
    mutable INetLibrary* library_ = nullptr;
    AbsentGameNetListener absentListener_;
    GameNetListener* listener_ = &absentListener_;
    std::map<protocol::Commands, ResponseHandler> respondHandles_;
    std::map<protocol::Commands, double> repeatRequestCmdLimitMap_;
    float repeatRequestLimitTime_ = 0;
    int requestSeq_ = 0;
    std::list<NetRequestInfo> requestMaps_;
    RequestHold holds_;
};

}  // namespace game
