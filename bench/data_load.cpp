// Game-data load against the bare parse of the same text: the sample document and a generated one of
// about 5 MB (the sample's tables with many rows each).
#include <benchmark/benchmark.h>
#include <charconv>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

void loadOnce(const std::string& text) {
    game::DataAccessor().loadDataText(text);
}

// One heap state for every run and both sides. glibc otherwise sizes its mmap and trim thresholds from
// the largest block freed so far: whether a parse takes fresh pages from the system (and pays for their
// faults) would depend on what ran before it. Fixed thresholds keep every block of these documents in
// the heap and its top in place; then a fixed warm-up of both sides faults in what they use.
void settleHeap(const std::string& text) {
    static const bool fixed = [] {
        engine::Debug::setConsoleEnabled(false);
        return mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1 && mallopt(M_TRIM_THRESHOLD, 256 << 20) == 1;
    }();
    benchmark::DoNotOptimize(fixed);
    for (int i = 0; i < 3; ++i) {
        loadOnce(text);
        parseOnce(text);
    }
}

void bareParse(benchmark::State& state, const std::string& text) {
    settleHeap(text);
    for (auto _ : state) parseOnce(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// For the goal: the median of seven loads into fresh registries over the median of seven bare parses,
// taken in turn; tearing down the tables is not part of a load.
double loadOverParse(const std::string& text) {
    std::vector<double> loads, parses;
    for (int i = 0; i < 7; ++i) {
        auto registry = std::make_unique<game::DataAccessor>();
        double start = bench::threadSeconds();
        registry->loadDataText(text);
        loads.push_back(bench::threadSeconds() - start);
        registry.reset();
        start = bench::threadSeconds();
        parseOnce(text);
        parses.push_back(bench::threadSeconds() - start);
    }
    return bench::median(loads) / bench::median(parses);
}

// The load against the bare parse of the same text: each iteration parses once outside the timing and
// then loads, so the two are measured side by side under the same conditions.
void fullLoad(benchmark::State& state, const std::string& text) {
    settleHeap(text);
    double parseSeconds = 0;
    std::size_t tables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double start = bench::threadSeconds();
        parseOnce(text);
        parseSeconds += bench::threadSeconds() - start;
        state.ResumeTiming();
        // A first load into a fresh registry; tearing down the tables afterwards is not part of the load.
        auto registry = std::make_unique<game::DataAccessor>();
        registry->loadDataText(text);
        state.PauseTiming();
        tables = registry->dataMaps().size();
        registry.reset();
        state.ResumeTiming();
    }
    const double parse =
        parseSeconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["tables"] = static_cast<double>(tables);
    state.counters["parse_us"] = parse * 1e6;
    bench::reportRatio(state, "ratio_to_parse", parse);
    bench::Goals(state).atMost("ratio_to_parse", loadOverParse(text), 1.3);
}

void BM_BareParse_Sample(benchmark::State& state) {
    bareParse(state, sampleText());
}
void BM_FullLoad_Sample(benchmark::State& state) {
    fullLoad(state, sampleText());
}
void BM_BareParse_5MB(benchmark::State& state) {
    state.counters["bytes"] = static_cast<double>(largeText().size());
    bareParse(state, largeText());
}
void BM_FullLoad_5MB(benchmark::State& state) {
    fullLoad(state, largeText());
}

}  // namespace

BENCHMARK(BM_BareParse_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullLoad_Sample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareParse_5MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoad_5MB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
