// 10,000 received messages through the receive queue and the dispatch by command, against decoding
// the same payloads directly. Target: within 2x of the bare decode.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/GameNet.h"
#include "net/INetLibrary.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/codec/commands.h"
#include "protocol/codec/envelopes.h"

namespace {

using game::protocol::Commands;
constexpr int kMessages = 10000;

// Takes the place of the network: it sends nothing and ignores the callbacks it is given, so the
// messages to dispatch are the ones the benchmark pushes itself.
class SilentLibrary : public game::INetLibrary {
public:
    std::int64_t startNet(const NetCallbacks&, const std::string&, bool, int) override { return 1; }
    void connectTo(const std::string&, int) override {}
    void closeConnection(std::int64_t, bool) override {}
    void shutdownNet(int) override {}
    void sendMsg(std::int64_t, std::int64_t, int, const std::uint8_t*, int, bool, bool, bool) override {}
    int getAveragePing(std::int64_t) override { return -1; }
};

// Each payload differs in seq and time. With seq running from 1 to 10,000, decoding one full set
// adds 10,000 * 10,001 / 2 = 50,005,000 to a sum.
std::vector<std::string> payloads() {
    std::vector<std::string> out;
    for (int i = 0; i < kMessages; ++i) {
        auto envelope = std::make_shared<game::protocol::ResponseBase>();
        envelope->set_act(Commands::MSG_ITEM_BUY);
        envelope->set_seq(i + 1);
        envelope->set_code(1);
        envelope->set_time(1767225600000 + i);
        game::protocol::BuyItemResponse response;
        response.set_responseBase(envelope);
        out.push_back(game::protocol::ProtocolSerializerTable::SerializeData(response));
    }
    return out;
}

// Returning seq makes the result depend on the envelope nested in the decoded response. Both
// benchmarks decode through here, so that what sets them apart is the queue and the dispatch.
std::int64_t decode(std::string_view bytes) {
    return game::protocol::ProtocolSerializerTable::DeserializeData<game::protocol::BuyItemResponse>(bytes)
        ->responseBase()
        ->seq();
}

void BM_QueueAndDispatch10k(benchmark::State& state) {
    engine::Debug::setConsoleEnabled(false);
    engine::Clock::main().useManualTime(1767225600000);
    auto world = std::make_unique<engine::Engine>();
    SilentLibrary library;
    auto* net = world->createObject("GameNet")->AddComponent<game::GameNet>();
    net->setLibrary(library);
    net->SetLogicServerInfo("127.0.0.1", 7006);
    // Reports the connection as up by hand, since the library above never calls back; the 2
    // matches the first argument of each push below.
    net->logicServer->connectSuccess(2);
    std::int64_t sum = 0;
    net->bindResponseHandler(Commands::MSG_ITEM_BUY, [&sum](const std::optional<game::Bytes>& data) {
        sum += decode(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    });
    // Serialized before the loop, so that only queueing, dispatch and decoding are timed.
    const auto bytes = payloads();
    auto& queue = game::GameNet::queues();
    for (auto _ : state) {
        for (const auto& payload : bytes)
            queue.pushMessage(2, static_cast<int>(Commands::MSG_ITEM_BUY),
                              reinterpret_cast<const std::uint8_t*>(payload.data()),
                              static_cast<int>(payload.size()), 0, 0);
        // One update follows all 10,000 pushes, on the same thread, so an iteration covers filling
        // the queue as well as handling what it holds.
        net->msgTickUpdate();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void BM_BareDecode10k(benchmark::State& state) {
    const auto bytes = payloads();
    std::int64_t sum = 0;
    for (auto _ : state)
        for (const auto& payload : bytes) sum += decode(payload);
    // Using the sum after the loop keeps the compiler from dropping decodes whose result is not
    // read anywhere else.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kMessages);
}

BENCHMARK(BM_QueueAndDispatch10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDecode10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
