/*
 * Takes the game network through its life with a fake native library: start, dialling, loss of a
 * peer, stop, and the ping and address helpers around it. A library callback does not act at once;
 * it is queued, and frame() makes the network handle it, which is why the tests call frame() after
 * raising one. Peers are told apart by the address dialled and afterwards by the net id the
 * library reported. The recorded library calls then show whether a loss led to a new dial, a
 * shutdown or nothing.
 */
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "engine/Debug.h"
#include "net/GameNetworkService.h"
#include "net/Net.h"

namespace game {
namespace {

class GameNetLifecycleTest : public NetTest {};

TEST_F(GameNetLifecycleTest, StartNetRefusesBadAddressesAndAFailedStartCanBeRetried) {
    // In turn: no port, a port that is not a number, no host, and a host name that cannot be
    // resolved.
    for (const char* address :
         {"\"127.0.0.1\"", "\"127.0.0.1:port\"", "\":7005\"", "\"no-such-host.invalid:7005\""}) {
        ClientConfig::ConfigClean();
        ClientConfig::AddConfig("loginserver", address);
        engine::LogCapture log;
        EXPECT_FALSE(net->StartNet()) << address;
        EXPECT_FALSE(net->isStartNet());
        EXPECT_TRUE(log.contains("login server")) << address;
    }
    EXPECT_EQ(library.count("startNet"), 0u);
    ClientConfig::ConfigClean();
    ClientConfig::AddConfig("loginserver", "\"127.0.0.1:7005\"");
    library.startResult = -3;
    EXPECT_FALSE(net->StartNet());
    net->StopNet(4);  // a failed start leaves nothing to stop
    EXPECT_EQ(library.count("shutdownNet"), 0u);
    library.startResult = 9;
    EXPECT_TRUE(net->StartNet());
    EXPECT_EQ(net->netId, 9);
    EXPECT_FALSE(net->StartNet());  // already running: only the login peer is replaced
    // The results -3 and 9 account for the two calls; the third StartNet does not reach the
    // library's start.
    EXPECT_EQ(library.count("startNet 1"), 2u);
}

TEST_F(GameNetLifecycleTest, MissingLibraryIsAClearErrorNotACrash) {
    Net missing("/nonexistent/libclient.so");
    net->setLibrary(missing);
    engine::LogCapture log;
    EXPECT_FALSE(net->StartNet());
    EXPECT_LT(net->netId, 0);
    EXPECT_TRUE(log.contains("cannot load the native network library /nonexistent/libclient.so"));
    // This library loads but lacks the network entry points, so the error comes as an exception
    // from the call itself.
    Net noEntry("libc.so.6");
    EXPECT_THROW(noEntry.getAveragePing(1), NetLibraryError);
    EXPECT_EQ(Net::byteToHexStr(std::vector<std::uint8_t>{0x0A, 0xFF, 0x00}), "0AFF00");
}

TEST_F(GameNetLifecycleTest, StopNetWithoutAStartedLibraryDoesNothing) {
    engine::LogCapture log;
    net->StopNet(0);
    EXPECT_TRUE(log.contains("Has not yet connected"));
    EXPECT_TRUE(library.calls.empty());
}

TEST_F(GameNetLifecycleTest, AServerPeerMakesFourAttemptsThenTheNetworkStopsWithReasonFour) {
    ASSERT_TRUE(net->StartNet());
    net->ConnectToLoginServer();
    // ConnectToLoginServer makes the first dial and failures one to three each cause another, 1 +
    // 3 = 4; the fourth failure shuts the network down.
    for (int i = 0; i < 4; ++i) {
        library.callbacks.onConnectionFail("127.0.0.1", 7005);
        frame();
    }
    EXPECT_EQ(library.count("connectTo 127.0.0.1:7005"), 4u);
    EXPECT_EQ(library.count("shutdownNet 4"), 1u);
    EXPECT_FALSE(net->isStartNet());
    ASSERT_NE(net->loginServer, nullptr);  // the login peer stays, its count starts again
    EXPECT_EQ(net->loginServer->retry, 0);
}

TEST_F(GameNetLifecycleTest, PeersMatchByHostAndPortAndTakeTheSlotOfTheDialledAddress) {
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.2", 7005);  // another host on the login server's port
    net->ConnectToLogicServer();
    library.calls.clear();
    // Both peers use port 7005, so a match by port alone would also redial the login server.
    library.callbacks.onConnectionFail("127.0.0.2", 7005);
    frame();
    EXPECT_EQ(library.calls, std::vector<std::string>{"connectTo 127.0.0.2:7005"});  // the logic peer only
    reportUp(512, 5, "127.0.0.2", 7005);  // declares itself a login server
    frame();
    EXPECT_TRUE(net->isLogicServerConnect());
    EXPECT_EQ(net->logicServer->netId, 5);
    EXPECT_EQ(net->loginServer->netId, 1);
}

TEST_F(GameNetLifecycleTest, DisconnectRules) {
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    bringUp(net->logicServer, 2, 2);
    library.calls.clear();

    library.callbacks.onDisconnect(1, "disconnect_silence");  // login after the logic peer exists
    frame();
    // Once a logic peer exists, losing the login peer only changes its status: no redial and no
    // shutdown.
    EXPECT_EQ(net->loginServer->status, PeerStatus::PEER_STATUS_DISCONNECTED);
    EXPECT_TRUE(library.calls.empty());

    library.callbacks.onAlreadyConnected(2, "127.0.0.1", 7006);  // as a silent disconnect: reconnect
    frame();
    EXPECT_EQ(library.calls, std::vector<std::string>{"connectTo 127.0.0.1:7006"});
    reportUp(2, 4, "127.0.0.1", 7006);
    frame();

    library.callbacks.onDisconnect(4, "repeat");
    frame();
    EXPECT_EQ(library.count("shutdownNet 5"), 1u);
    EXPECT_EQ(net->logicServer, nullptr);
}

TEST_F(GameNetLifecycleTest, RoomLossWhileTheLogicServerIsDownDoesNotStopTwice) {
    class RoomListener : public AbsentGameNetListener {
    public:
        bool roomDisconnectIgnored() override { return false; }
        void showReconnectWindow(int reason) override { reasons.push_back(reason); }
        std::vector<int> reasons;
    } listener;
    net->setListener(&listener);
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    bringUp(net->logicServer, 2, 2);
    net->SetRoomServerInfo("127.0.0.1", 7007);
    bringUp(net->roomServer, 4, 3);
    // Set by hand, because a logic disconnect event could itself shut the network down and hide
    // what the room loss does.
    net->logicServer->status = PeerStatus::PEER_STATUS_DISCONNECTED;
    library.callbacks.onDisconnect(3, "closed");
    frame();
    EXPECT_EQ(library.count("shutdownNet"), 0u);
    net->logicServer->status = PeerStatus::PEER_STATUS_CONNECTED;
    // The same event counts now that the logic peer is up again, so the first one must have left
    // the room peer in place.
    library.callbacks.onDisconnect(3, "closed");
    frame();
    EXPECT_EQ(library.count("shutdownNet 4"), 1u);
    EXPECT_EQ(listener.reasons, std::vector<int>{4});
    // The listener is a local object, so the network must let go of it before the test returns.
    net->setListener(nullptr);
}

TEST_F(GameNetLifecycleTest, StopNetKeepsOnlyTheLoginPeer) {
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    net->StopNet(0);
    EXPECT_EQ(library.calls.back(), "shutdownNet 0");
    EXPECT_EQ(library.count("close 1 notify"), 1u);
    EXPECT_NE(net->loginServer, nullptr);
    EXPECT_EQ(net->logicServer, nullptr);
    EXPECT_EQ(net->netId, 0);
}

TEST_F(GameNetLifecycleTest, PingStatesAndRanges) {
    EXPECT_EQ(net->getPing(), -1);
    startAndConnectLogin();
    net->SetLogicServerInfo("127.0.0.1", 7006);
    bringUp(net->logicServer, 2, 2);
    // The limits belong to the slower state: 149 is still fast, 150 is common and 300 is slow.
    for (const auto& [ping, state] : std::vector<std::pair<int, PingState>>{{-1, PingState::PS_NONE},
                                                                            {149, PingState::PS_FAST},
                                                                            {150, PingState::PS_COMMON},
                                                                            {300, PingState::PS_SLOW}}) {
        library.pings[2] = ping;
        EXPECT_EQ(net->getPingState(ServerType::ST_LOGIC), state) << ping;
    }
    EXPECT_EQ(net->getPingState(ServerType::ST_ROOM), PingState::PS_NONE);
    // The ping of 300 set last in the loop is still in force; as an upper limit it belongs to
    // 201~300.
    EXPECT_EQ(net->getPing(), 300);
    EXPECT_EQ(GameNetworkService().pingRange(), "201~300");  // what the platform layer reports
    // Upper limits are inclusive, so 100 falls in 51~100 and 100.5 in 101~200. The value -1 is
    // passed through as it is, while 0 and -7 go to the lowest range.
    const std::pair<float, const char*> ranges[] = {{-1, "-1"},      {0, "1~50"},         {-7, "1~50"},
                                                    {100, "51~100"}, {100.5f, "101~200"}, {3000, "2001~3000"},
                                                    {3001, ">3000"}};
    for (const auto& [ping, range] : ranges) EXPECT_EQ(GameNet::pingRangeOf(ping), range) << ping;
}

TEST_F(GameNetLifecycleTest, ServerAddressesAndTheNat64FormOfAnAddress) {
    // Starts as true so that the IPv4 call has to clear it; the flag reports the address family of
    // the result.
    bool ipv6 = true;
    EXPECT_EQ(GameNet::GetServerRandomIP("127.0.0.1", ipv6), "127.0.0.1");
    EXPECT_FALSE(ipv6);
    EXPECT_EQ(GameNet::GetServerRandomIP("::1", ipv6), "::1");
    EXPECT_TRUE(ipv6);
    EXPECT_EQ(GameNet::GetServerRandomIP("", ipv6), "");
    EXPECT_FALSE(ipv6);

    // This host is not on an IPv6-only network: every address stays, with one line saying so.
    {
        engine::LogCapture log;
        EXPECT_EQ(net->ConvertToIpv6ForNAT64("10.0.0.7"), "10.0.0.7");
        EXPECT_EQ(log.count("ConvertToIpv6ForNAT64"), 1u);
    }
    net->ipv6Network = true;
    EXPECT_EQ(net->ConvertToIpv6ForNAT64("10.0.0.7"), "64:ff9b::10.0.0.7");
    for (const char* same : {"", "::1", "2001:db8::5"}) EXPECT_EQ(net->ConvertToIpv6ForNAT64(same), same);
    engine::LogCapture log;
    // 300 does not fit in one byte, so this is no IPv4 address and comes back unchanged even with
    // the IPv6 flag on.
    EXPECT_EQ(net->ConvertToIpv6ForNAT64("10.0.0.300"), "10.0.0.300");
    EXPECT_TRUE(log.contains("is not an IP address"));
}

}  // namespace
}  // namespace game
