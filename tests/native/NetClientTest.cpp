#include "native/NetClient.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

// Starts the library with `up` and `message` as its only callbacks and a room listener on a free port:
// that port, or 0 when either does not start.
int startWithRoomListener(NetOnNewConnection up, NetOnMessage message) {
    if (enet_initialize() != 0 || startNet(up, nullptr, message, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, "", 0, 1) <= 0)
        return 0;
    return std::max(listenOn("127.0.0.1", 0, NET_PEER_TYPE_ROOM), 0);
}

TEST(NetClientTest, WithoutAStartNothingRunsAndNothingCrashes) {
    EXPECT_EQ(getAveragePing(1), -1);
    EXPECT_EQ(listenOn("127.0.0.1", 0, NET_PEER_TYPE_LOGIC), -1);
    connectTo("127.0.0.1", 1);
    sendMsg(1, 0, 100, nullptr, 0, 1, 0, 0);
    shutdownNet(4);
}

TEST(NetClientTest, ConnectingToItselfHearsTheAnnouncedTypeAndStopAnswersWithItsReason) {
    g_announcedType = 0;  // what an earlier run of this test heard
    g_stopReason = -1;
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

namespace {

std::atomic<int> g_messages{0};
void onMessage(long long, long long, int cmd, const unsigned char*, int, long long, long long) {
    if (cmd == 7) ++g_messages;
}

void sendRaw(ENetPeer* peer, std::vector<unsigned char> frame) {
    enet_peer_send(peer, 0, enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
}

// Frames the library cannot read (too short for their kind and flags, of no kind it knows, with a header
// cut short) are dropped, each with a line naming its sender, and a flood of them costs a few lines only;
// what follows them on the connection still arrives.
TEST(NetClientTest, UnreadableFramesAreDroppedWithALineNamingTheSender) {
    g_messages = 0;  // what an earlier run of this test counted
    const int port = startWithRoomListener(nullptr, onMessage);
    ASSERT_GT(port, 0);
    ENetHost* raw = enet_host_create(nullptr, 1, 2, 0, 0);
    ASSERT_NE(raw, nullptr);
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    ENetPeer* peer = enet_host_connect(raw, &address, 2, 0);
    ENetEvent event;
    bool connected = false;
    ASSERT_TRUE(pumpUntil([&] { return connected; }, loopbackDeadline(),
                          [&] {
                              if (enet_host_service(raw, &event, 2) > 0 &&
                                  event.type == ENET_EVENT_TYPE_CONNECT)
                                  connected = true;
                          }));

    testing::internal::CaptureStderr();
    sendRaw(peer, {0});
    sendRaw(peer, {9, 0, 1, 2});
    sendRaw(peer, {0, 0, 7, 0});
    for (int i = 0; i < 100; ++i) sendRaw(peer, {0});
    std::vector<unsigned char> message{0, 0, 7, 0, 0, 0};
    message.resize(14);
    sendRaw(peer, message);
    const bool arrived =
        pumpUntil([] { return g_messages > 0; }, loopbackDeadline(),
                  [&] {
                      if (enet_host_service(raw, &event, 2) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE)
                          enet_packet_destroy(event.packet);
                  });
    shutdownNet(0);
    const std::string text = testing::internal::GetCapturedStderr();
    enet_host_destroy(raw);

    EXPECT_TRUE(arrived);
    const std::string from = "from 127.0.0.1:";
    EXPECT_NE(text.find("of 1 bytes " + from), std::string::npos) << text;
    EXPECT_NE(text.find("shorter than a frame's kind and flags"), std::string::npos) << text;
    EXPECT_NE(text.find("of 4 bytes " + from), std::string::npos) << text;
    EXPECT_NE(text.find("a frame of an unknown kind"), std::string::npos) << text;
    EXPECT_NE(text.find("a message header cut short"), std::string::npos) << text;
    std::size_t lines = 0;
    for (std::size_t at = text.find("dropped a frame"); at != std::string::npos;
         at = text.find("dropped a frame", at + 1))
        ++lines;
    EXPECT_GE(lines, 3u);
    EXPECT_LE(lines, 30u) << "103 bad frames are not 103 lines";
}

}  // namespace

namespace {

// Messages a connection to itself carries: the commands that came, in order, by the receiving end.
std::mutex g_heardLock;
std::vector<int> g_heard;
std::atomic<long long> g_link{0};
std::atomic<int> g_ups{0};
void onLinkUp(int, long long, long long netId, const char*, int, const char*, int) {
    g_link = netId;
    ++g_ups;
}
void onHeard(long long from, long long, int cmd, const unsigned char*, int, long long, long long) {
    {
        std::lock_guard lock(g_heardLock);
        g_heard.push_back(cmd);
    }
    // The first message is answered from the library's own thread, as a callback's reply is.
    if (cmd == 1000) sendMsg(from, 0, 2000, nullptr, 0, 1, 0, 0);
}

// Starts the library with a connection to itself and waits for both of its ends: the id of the end that
// carries every message, or 0 (and the library stopped again) when it does not come up.
long long startLinkToItself() {
    g_ups = 0;
    g_heard.clear();
    if (startNet(onLinkUp, nullptr, onHeard, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, "", 0, 1) <= 0)
        return 0;
    const int port = listenOn("127.0.0.1", 0, NET_PEER_TYPE_LOGIC);
    if (port > 0) connectTo("127.0.0.1", port);
    if (port > 0 && pumpUntil([] { return g_ups == 2; }, loopbackDeadline(),
                              [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }))
        return g_link;
    shutdownNet(0);
    return 0;
}

// Sends from the caller's thread while the library's own thread serves its sockets, queued commands and
// a reply sent from inside a callback all reach the other end, each sender's in the order it sent them.
TEST(NetClientTest, SendsFromAnyThreadArriveInTheOrderEachThreadSentThem) {
    const long long link = startLinkToItself();
    ASSERT_GT(link, 0);
    constexpr int kSent = 300;
    std::thread other([link] {
        for (int i = 0; i < kSent; ++i) sendMsg(link, 0, 1000 + i, nullptr, 0, 1, 0, 0);
    });
    for (int i = 0; i < kSent; ++i) {
        sendMsg(link, 0, 5000 + i, nullptr, 0, 1, 0, 0);
        if (i % 50 == 0) closeConnection(-1, 0);  // a queued command among the sends (of no link)
    }
    other.join();
    const auto heard = [] {
        std::lock_guard lock(g_heardLock);
        return g_heard;
    };
    const bool all = pumpUntil([&] { return heard().size() >= 2 * kSent + 1; }, loopbackDeadline(),
                               [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    shutdownNet(0);
    ASSERT_TRUE(all) << heard().size();
    std::vector<int> fromOther, fromMain;
    int replies = 0;
    for (const int cmd : heard()) {
        if (cmd == 2000)
            ++replies;
        else if (cmd >= 5000)
            fromMain.push_back(cmd - 5000);
        else
            fromOther.push_back(cmd - 1000);
    }
    EXPECT_EQ(replies, 1);
    ASSERT_EQ(fromMain.size(), static_cast<std::size_t>(kSent));
    ASSERT_EQ(fromOther.size(), static_cast<std::size_t>(kSent));
    for (int i = 0; i < kSent; ++i) {
        EXPECT_EQ(fromMain[i], i);
        EXPECT_EQ(fromOther[i], i);
    }
}

double processorMs() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Reliable sends from the caller's thread while the library's thread sleeps set its resend timer; once
// they are acknowledged, that timer goes off unneeded or not at all, and the idle library sleeps again
// instead of spinning on a descriptor left ready.
TEST(NetClientTest, AfterSendsThatSetItsResendTimerTheIdleLibrarySleeps) {
    const long long link = startLinkToItself();
    ASSERT_GT(link, 0);
    constexpr std::size_t kSent = 20;
    for (std::size_t i = 0; i < kSent; ++i) {
        sendMsg(link, 0, 7000 + static_cast<int>(i), nullptr, 0, 1, 0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));  // its thread back asleep meanwhile
    }
    const bool all = pumpUntil(
        [] {
            std::lock_guard lock(g_heardLock);
            return g_heard.size() >= kSent;
        },
        loopbackDeadline(), [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the last resends' time has come
    const double before = processorMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const double used = processorMs() - before;
    shutdownNet(0);
    ASSERT_TRUE(all);
    EXPECT_LT(used, 200.0) << "ms of processor time in 400 ms with nothing to do";
}

}  // namespace

namespace {

std::atomic<long long> g_incoming{0};         // the listening side's id of the connection
std::atomic<int> g_outUps{0}, g_outFails{0};  // outgoing connections up, attempts failed
std::mutex g_reasonsLock;
std::vector<std::string> g_reasons;

void onOutageUp(int type, long long, long long netId, const char*, int, const char*, int) {
    if (type == NET_PEER_TYPE_CLIENT)
        g_incoming = netId;
    else
        ++g_outUps;
}
void onOutageFail(const char*, int) {
    ++g_outFails;
}
void onOutageDown(long long, const char* reason) {
    std::lock_guard hold(g_reasonsLock);
    g_reasons.emplace_back(reason);
}

// An outage of one connection: the other end hears nothing, reads the connection as silent, and its new
// attempts fail within the wait time while the outage lasts; afterwards it connects again.
TEST(NetClientTest, ABlackedOutConnectionFallsSilentAndAttemptsFailUntilItEnds) {
    g_incoming = 0;  // what an earlier run of this test counted
    g_outUps = g_outFails = 0;
    {
        std::lock_guard hold(g_reasonsLock);
        g_reasons.clear();
    }
    setUpdateTimeout(200);
    ASSERT_GT(startNet(onOutageUp, onOutageFail, nullptr, onOutageDown, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, "", 0, 1),
              0);
    const int port = listenOn("127.0.0.1", 0, NET_PEER_TYPE_ROOM);
    ASSERT_GT(port, 0);
    const auto sleep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    connectTo("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([] { return g_outUps == 1 && g_incoming > 0; }, loopbackDeadline(), sleep));
    EXPECT_EQ(blackoutConnection(g_incoming + 1000, 100), 0);  // no such connection
    ASSERT_EQ(blackoutConnection(g_incoming, 3000), 1);
    const auto outageEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
    ASSERT_TRUE(pumpUntil(
        [] {
            std::lock_guard hold(g_reasonsLock);
            return std::find(g_reasons.begin(), g_reasons.end(), "disconnect_silence") != g_reasons.end();
        },
        loopbackDeadline(), sleep));
    connectTo("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([] { return g_outFails == 1; }, loopbackDeadline(), sleep));
    EXPECT_EQ(g_outUps, 1);
    std::this_thread::sleep_until(outageEnds);  // the outage itself, not a wait for a result
    connectTo("127.0.0.1", port);
    EXPECT_TRUE(pumpUntil([] { return g_outUps == 2; }, loopbackDeadline(), sleep));
    shutdownNet(0);
    setUpdateTimeout(0);
}

}  // namespace

namespace {

std::atomic<int> g_rawUps{0}, g_dialledUps{0}, g_dialsHeard{0};
void onSlotUp(int type, long long, long long, const char*, int, const char*, int) {
    if (type == 0)
        ++g_rawUps;  // a plain ENet client, which announces nothing
    else if (type == NET_PEER_TYPE_CLIENT)
        ++g_dialsHeard;
    else
        ++g_dialledUps;
}

// A listener takes many more connections at once than the few slots it starts with, and so does the
// library's own dialling host: every one of them comes up.
TEST(NetClientTest, ManyConnectionsAtOnceAllComeUpOnAListenerAndOnTheDiallingSide) {
    g_rawUps = g_dialledUps = g_dialsHeard = 0;  // what an earlier run of this test counted
    const int port = startWithRoomListener(onSlotUp, nullptr);
    ASSERT_GT(port, 0);
    constexpr int kRaw = 40, kDialled = 20;
    std::vector<ENetHost*> raw;
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    for (int i = 0; i < kRaw; ++i) {
        raw.push_back(enet_host_create(nullptr, 1, 2, 0, 0));
        ASSERT_NE(raw.back(), nullptr);
        ASSERT_NE(enet_host_connect(raw.back(), &address, 2, 0), nullptr);
    }
    for (int i = 0; i < kDialled; ++i) {
        const int other = listenOn("127.0.0.1", 0, NET_PEER_TYPE_LOGIC);
        ASSERT_GT(other, 0);
        connectTo("127.0.0.1", other);
    }
    int connected = 0;
    const bool all = pumpUntil(
        [&] { return connected == kRaw && g_rawUps == kRaw && g_dialledUps == kDialled; }, loopbackDeadline(),
        [&] {
            ENetEvent event;
            for (ENetHost* host : raw)
                while (enet_host_service(host, &event, 0) > 0) {
                    if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
                    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    shutdownNet(0);
    for (ENetHost* host : raw) enet_host_destroy(host);
    EXPECT_TRUE(all) << connected << " plain clients connected, " << g_rawUps << " heard, " << g_dialledUps
                     << " dialled up";
    EXPECT_EQ(g_dialsHeard, kDialled);
}

}  // namespace
