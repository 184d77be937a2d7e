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
#include <vector>

#include "../tests/support/DevServerProcess.h"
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
int g_replies = 0;

void onUp(int, long long, long long netId, const char*, int, const char*, int) {
    std::lock_guard lock(g_lock);
    g_peer = netId;
    g_changed.notify_all();
}
void onReply(long long, long long, int, const unsigned char*, int, long long, long long) {
    std::lock_guard lock(g_lock);
    ++g_replies;
    g_changed.notify_all();
}

template <class P>
bool waitFor(P predicate) {
    std::unique_lock lock(g_lock);
    return g_changed.wait_for(lock, std::chrono::seconds(5), predicate);
}

double echoSeconds(int calls);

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
    const std::string bytes = request();
    std::int64_t sent = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (++sent % 64 == 0) server.output();  // keep its log pipe from filling up and blocking it
        const int before = g_replies;
        sendMsg(g_peer, 0, static_cast<int>(Commands::MSG_ITEM_BUY),
                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), 1, 0,
                0);
        if (!waitFor([before] { return g_replies > before; })) state.SkipWithError("no reply");
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    shutdownNet(0);
    const double echo =
        echoSeconds(std::max<int>(20, static_cast<int>(std::min<std::int64_t>(sent, 500)) / 7));
    state.counters["echo_us"] = echo * 1e6;
    state.counters["ratio_to_echo"] =
        spent.count() / static_cast<double>(std::max<std::int64_t>(sent, 1)) / echo;
    state.SetLabel(std::to_string(bytes.size() + 14) + " bytes");  // the frame: its header and the request
}

// ENet's own echo on loopback: a server thread sends back each packet it gets. `rounds` is called with a
// function that does one round trip and tells whether the echo came.
template <class Rounds>
void enetEcho(Rounds&& rounds) {
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = 0;
    ENetHost* server = enet_host_create(&address, 4, 2, 0, 0);
    enet_socket_get_address(server->socket, &address);
    std::atomic<bool> running{true};
    std::thread echo([&] {
        ENetEvent event;
        while (running) {
            while (enet_host_service(server, &event, 1) > 0) {
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                enet_peer_send(event.peer, 0,
                               enet_packet_create(event.packet->data, event.packet->dataLength,
                                                  ENET_PACKET_FLAG_RELIABLE));
                enet_packet_destroy(event.packet);
                enet_host_flush(server);
            }
        }
    });
    ENetHost* client = enet_host_create(nullptr, 1, 2, 0, 0);
    ENetPeer* peer = enet_host_connect(client, &address, 2, 0);
    ENetEvent event;
    while (enet_host_service(client, &event, 1000) > 0 && event.type != ENET_EVENT_TYPE_CONNECT) {
    }
    rounds([&] {
        enet_peer_send(peer, 0,
                       enet_packet_create(echoBytes().data(), echoBytes().size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(client);
        while (enet_host_service(client, &event, 1000) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
                return true;
            }
        }
        return false;
    });
    enet_peer_disconnect_now(peer, 0);
    enet_host_destroy(client);
    running = false;
    echo.join();
    enet_host_destroy(server);
}

// Seconds of wall time per echo round trip: the median of seven batches of `calls`.
double echoSeconds(int calls) {
    std::vector<double> batches;
    enetEcho([&](auto&& round) {
        for (int b = 0; b < 7; ++b) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < calls; ++i) round();
            batches.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / calls);
        }
    });
    std::nth_element(batches.begin(), batches.begin() + 3, batches.end());
    return batches[3];
}

void BM_EnetEchoRoundTrip(benchmark::State& state) {
    enetEcho([&](auto&& round) {
        for (auto _ : state)
            if (!round()) state.SkipWithError("no echo");
    });
    state.SetLabel(std::to_string(echoBytes().size()) + " bytes");
}

BENCHMARK(BM_DevServerRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_EnetEchoRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
