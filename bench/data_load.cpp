// Game-data load against the bare parse of the same text: the sample document and a generated one of
// about 5 MB (the sample's tables with many rows each).
#include <benchmark/benchmark.h>
#include <charconv>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <boost/json.hpp>

#include "BenchRatio.h"
#include "data/DataAccessor.h"
#include "engine/Debug.h"

namespace json = boost::json;

namespace {

const std::string& sampleText() {
    static const std::string text = [] {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/data.json", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

// The key of the i-th copy of a row: numeric keys stay numeric (many tables read their ids as strict
// integers), other keys get a suffix.
std::string copyKey(std::string_view key, std::size_t i) {
    if (i == 0) return std::string(key);
    long long number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error == std::errc() && end == key.data() + key.size() && number >= 0 && number < 100000000)
        return std::to_string(number + static_cast<long long>(i) * 100000000 / 8);
    return std::string(key) + "_" + std::to_string(i);
}

// Every table's rows copied under new keys until the document is about `targetBytes` long.
std::string grownDocument(std::size_t targetBytes) {
    const json::object sample = json::parse(sampleText()).as_object();
    const std::size_t copies = targetBytes / json::serialize(sample).size() + 1;
    json::object grown;
    for (const auto& table : sample) {
        json::object rows;
        for (std::size_t i = 0; i < copies; ++i) {
            for (const auto& row : table.value().as_object()) {
                const std::string key = copyKey(row.key(), i);
                json::value copy = row.value();
                // Tables that index rows by their own id need each copy to carry its new key, in the
                // id's own kind (strict integer ids stay integers).
                if (auto* fields = copy.if_object(); fields && fields->contains("id")) {
                    auto& id = (*fields)["id"];
                    if (id.is_int64()) {
                        id = std::stoll(key);
                    } else {
                        id = key;
                    }
                }
                rows[key] = std::move(copy);
            }
        }
        grown[table.key()] = std::move(rows);
    }
    return json::serialize(grown);
}

const std::string& largeText() {
    static const std::string text = grownDocument(5 * 1024 * 1024);
    return text;
}

void parseOnce(const std::string& text) {
    json::monotonic_resource buffer;
    json::value v = json::parse(text, json::storage_ptr(&buffer));
    benchmark::DoNotOptimize(v);
}

// One load of `text`, discarded. glibc sizes its mmap and trim thresholds from the largest block freed
// so far: until a load has freed its large blocks, every parse of the sample gives the top of the heap
// back to the system and faults it in again (about a quarter slower). A load does this for itself at
// its first iteration, so the parse it is compared with runs after one too.
void warmAllocator(const std::string& text) {
    engine::Debug::setConsoleEnabled(false);
    game::DataAccessor().loadDataText(text);
}

void bareParse(benchmark::State& state, const std::string& text) {
    warmAllocator(text);
    for (auto _ : state) parseOnce(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The load against the bare parse of the same text, measured in the same run (`parses` per batch).
void fullLoad(benchmark::State& state, const std::string& text, int parses) {
    warmAllocator(text);
    const double parse = bench::secondsPerCall([&text] { parseOnce(text); }, parses);
    std::size_t tables = 0;
    for (auto _ : state) {
        // A first load into a fresh registry; tearing down the tables afterwards is not part of the load.
        auto registry = std::make_unique<game::DataAccessor>();
        registry->loadDataText(text);
        state.PauseTiming();
        tables = registry->dataMaps().size();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["tables"] = static_cast<double>(tables);
    bench::reportRatio(state, "ratio_to_parse", parse);
}

void BM_BareParse_Sample(benchmark::State& state) {
    bareParse(state, sampleText());
}
void BM_FullLoad_Sample(benchmark::State& state) {
    fullLoad(state, sampleText(), 20);
}
void BM_BareParse_5MB(benchmark::State& state) {
    state.counters["bytes"] = static_cast<double>(largeText().size());
    bareParse(state, largeText());
}
void BM_FullLoad_5MB(benchmark::State& state) {
    fullLoad(state, largeText(), 1);
}

}  // namespace

BENCHMARK(BM_BareParse_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullLoad_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareParse_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoad_5MB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
