#include "native/NetClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (g_announcedType != NET_PEER_TYPE_ROOM && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(g_announcedType, NET_PEER_TYPE_ROOM);
    shutdownNet(4);
    EXPECT_EQ(g_stopReason, 4);  // the last callback, before shutdownNet returns
}

}  // namespace
