#include "native/NetClient.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/PumpUntil.h"

namespace {

std::atomic<int> g_stopReason{-1};
std::atomic<int> g_announcedType{0};

void onStop(int reason) {
    g_stopReason = reason;
}
void onUp(int type, long long, long long, const char*, int, const char*, int) {
    g_announcedType = type;
}

TEST(NetClientTest, WithoutAStartNothingRunsAndNothingCrashes) {
    EXPECT_EQ(getAveragePing(1), -1);
    EXPECT_EQ(listenOn("127.0.0.1", 0, NET_PEER_TYPE_LOGIC), -1);
    connectTo("127.0.0.1", 1);
    sendMsg(1, 0, 100, nullptr, 0, 1, 0, 0);
    shutdownNet(4);
}

TEST(NetClientTest, ConnectingToItselfHearsTheAnnouncedTypeAndStopAnswersWithItsReason) {
    ASSERT_GT(startNet(onUp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       onStop, "", 0, 1),
              0);
    EXPECT_LT(startNet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, "", 0, 1),
              0);  // one running library per process
    const int port = listenOn("127.0.0.1", 0, NET_PEER_TYPE_ROOM);
    ASSERT_GT(port, 0);
    connectTo("127.0.0.1", port);
    EXPECT_TRUE(pumpUntil([] { return g_announcedType == NET_PEER_TYPE_ROOM; }, loopbackDeadline(),
                          [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }));
    shutdownNet(4);
    EXPECT_EQ(g_stopReason, 4);  // the last callback, before shutdownNet returns
}

}  // namespace

namespace {

std::atomic<int> g_failedPort{0};
void onFail(const char*, int port) {
    g_failedPort = port;
}

TEST(NetClientTest, AnEndThatNeverAnnouncesItsTypeIsAFailedConnection) {
    ASSERT_EQ(enet_initialize(), 0);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    ENetHost* silent = enet_host_create(&address, 2, 2, 0, 0);  // plain ENet: accepts, says nothing
    ASSERT_NE(silent, nullptr);
    enet_socket_get_address(silent->socket, &address);
    setUpdateTimeout(200);
    ASSERT_GT(startNet(onUp, onFail, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       onStop, "", 0, 1),
              0);
    connectTo("127.0.0.1", address.port);
    ENetEvent event;
    EXPECT_TRUE(pumpUntil([&] { return g_failedPort == address.port; }, loopbackDeadline(),
                          [&] { enet_host_service(silent, &event, 2); }));
    shutdownNet(0);
    setUpdateTimeout(0);
    enet_host_destroy(silent);
}

}  // namespace
