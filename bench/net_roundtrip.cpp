// The round trip of a request to tank-devserver on loopback (through the native library, the server's
// decode and its coded reply) against ENet's own echo of the same number of bytes.
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "../tests/support/DevServerProcess.h"
#include "BenchRatio.h"
#include "native/NetClient.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"

namespace {

using game::protocol::Commands;

std::string request() {
    auto envelope = std::make_shared<game::protocol::RequestBase>();
    envelope->set_act(Commands::MSG_ITEM_BUY);
    envelope->set_seq(1);
    game::protocol::BuyItemRequest buy;
    buy.set_requestBase(envelope);
    return game::protocol::ProtocolSerializerTable::SerializeData(buy);
}

// The frame the native library would send: its header and the same request.
const std::string& echoBytes() {
    static const std::string bytes = std::string(14, '\0') + request();
    return bytes;
}

std::mutex g_lock;
std::condition_variable g_changed;
long long g_peer = 0;
// Raised by the library's thread for each reply. The bench watches it rather than sleeping on a
// condition: a second wake-up, of the bench's own thread, is neither in the echo's round trip nor in the
// client's, whose frame loop takes its messages from a queue.
std::atomic<int> g_replies{0};

void onUp(int, long long, long long netId, const char*, int, const char*, int) {
    std::lock_guard lock(g_lock);
    g_peer = netId;
    g_changed.notify_all();
}
void onReply(long long, long long, int, const unsigned char*, int, long long, long long) {
    g_replies.fetch_add(1, std::memory_order_release);
}

template <class P>
bool waitFor(P predicate) {
    std::unique_lock lock(g_lock);
    return g_changed.wait_for(lock, std::chrono::seconds(5), predicate);
}

// Whether a reply beyond the first `before` came within five seconds.
bool replyAfter(int before) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int spins = 0; g_replies.load(std::memory_order_acquire) <= before; ++spins) {
        if (spins % 1024 == 0 && std::chrono::steady_clock::now() > deadline) return false;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();  // leaves the core's other thread its share while this one watches
#endif
    }
    return true;
}

// ENet's own echo on loopback: a server thread sends back each packet it gets; `round` does one round
// trip and tells whether the echo came.
class Echo {
public:
    Echo() {
        enet_initialize();
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = 0;
        server_ = enet_host_create(&address, 4, 2, 0, 0);
        enet_socket_get_address(server_->socket, &address);
        thread_ = std::thread([this] {
            ENetEvent event;
            while (running_) {
                while (enet_host_service(server_, &event, 1) > 0) {
                    if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                    enet_peer_send(event.peer, 0,
                                   enet_packet_create(event.packet->data, event.packet->dataLength,
                                                      ENET_PACKET_FLAG_RELIABLE));
                    enet_packet_destroy(event.packet);
                    enet_host_flush(server_);
                }
            }
        });
        client_ = enet_host_create(nullptr, 1, 2, 0, 0);
        peer_ = enet_host_connect(client_, &address, 2, 0);
        ENetEvent event;
        while (enet_host_service(client_, &event, 1000) > 0 && event.type != ENET_EVENT_TYPE_CONNECT) {
        }
    }
    ~Echo() {
        enet_peer_disconnect_now(peer_, 0);
        enet_host_destroy(client_);
        running_ = false;
        thread_.join();
        enet_host_destroy(server_);
    }
    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;

    bool round() {
        enet_peer_send(peer_, 0,
                       enet_packet_create(echoBytes().data(), echoBytes().size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(client_);
        ENetEvent event;
        while (enet_host_service(client_, &event, 1000) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
                return true;
            }
        }
        return false;
    }

private:
    ENetHost* server_ = nullptr;
    ENetHost* client_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::atomic<bool> running_{true};
    std::thread thread_;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every batch of round trips to the server is followed by as many of ENet's echo, outside the timing, so
// that the ratio of the two sums compares them under the same load of the machine.
void BM_DevServerRoundTrip(benchmark::State& state) {
    {
        std::lock_guard lock(g_lock);  // the framework may run this more than once
        g_peer = 0;
        g_replies = 0;
    }
    DevServerProcess server(DEVSERVER_PATH);
    if (!server.started() || startNet(onUp, nullptr, onReply, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, "", 0, 1) <= 0) {
        state.SkipWithError("tank-devserver or the native library did not start");
        return;
    }
    connectTo("127.0.0.1", server.logic);
    if (!waitFor([] { return g_peer > 0; })) state.SkipWithError("no connection");
    Echo echo;
    const std::string bytes = request();
    std::int64_t sent = 0;
    constexpr int kBatch = 64;
    double ours = 0, theirs = 0;
    std::int64_t echoes = 0;
    auto batchStart = Clock::now();
    for (auto _ : state) {
        const int before = g_replies.load(std::memory_order_acquire);
        sendMsg(g_peer, 0, static_cast<int>(Commands::MSG_ITEM_BUY),
                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), 1, 0,
                0);
        if (!replyAfter(before)) state.SkipWithError("no reply");
        if (++sent % kBatch != 0) continue;
        ours += secondsSince(batchStart);
        state.PauseTiming();
        server.output();  // keep its log pipe from filling up and blocking it
        const auto echoStart = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            if (!echo.round()) state.SkipWithError("no echo");
        theirs += secondsSince(echoStart);
        echoes += kBatch;
        state.ResumeTiming();
        batchStart = Clock::now();
    }
    shutdownNet(0);
    // Whole batches only (the framework's first runs may be shorter than one).
    state.counters["echo_us"] = echoes > 0 ? theirs / static_cast<double>(echoes) * 1e6 : 0;
    state.counters["ratio_to_echo"] = theirs > 0 ? ours / theirs : 0;
    state.counters["frame_bytes"] = static_cast<double>(bytes.size() + 14);  // its header and the request
    if (theirs > 0) bench::Goals(state).atMost("ratio_to_echo", ours / theirs, 1.5);
}

void BM_EnetEchoRoundTrip(benchmark::State& state) {
    Echo echo;
    for (auto _ : state)
        if (!echo.round()) state.SkipWithError("no echo");
    state.SetLabel(std::to_string(echoBytes().size()) + " bytes");
}

BENCHMARK(BM_DevServerRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EnetEchoRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
