// Encode and decode with our generated codec against libprotobuf's generated code for the same .proto:
// a flat record, a list of 100 records and five levels of nesting. After the runs a table gives the
// processor time of ours divided by libprotobuf's for each case (the median with --benchmark_repetitions)
// against its goal: encoding in at most 0.6 of libprotobuf's time, decoding in at most 0.7.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "protocol/codec/WireReader.h"
#include "protocol/codec/WireWriter.h"
#include "protocol/protocol_codec.h"
#include "protocol_codec.pb.h"

namespace ours = game::protocol::bench;
namespace theirs = ref::protocol::bench;

namespace {

constexpr double kEncodeGoal = 0.6, kDecodeGoal = 0.7;

std::string goalLabel(double goal) {
    char text[64];
    std::snprintf(text, sizeof text, "goal <= %.2gx protobuf (see the table)", goal);
    return text;
}

std::shared_ptr<ours::Flat> makeFlat(int i) {
    auto f = std::make_shared<ours::Flat>();
    f->set_id(1000000007LL + i);
    f->set_name("commander_" + std::to_string(i));
    f->set_level(35);
    f->set_exp(123456789LL);
    f->set_gold(250000 + i);
    f->set_diamond(1200);
    f->set_power(80);
    f->set_powertime(1766800000000LL);
    f->set_sign("Tanks roll at dawn");
    f->set_photo(3);
    f->set_rate(0.75f);
    f->set_score(98765.5);
    f->set_vip(4);
    f->set_rank(-1);
    f->flags() = {1, 0, 1, 1, 300};
    f->set_legion("Iron Wall");
    f->set_win(420);
    f->set_lose(377);
    f->set_logintime(1766890000000LL);
    f->set_state(2);
    return f;
}

ours::List makeList() {
    ours::List list;
    for (int i = 0; i < 100; ++i) list.records().push_back(makeFlat(i));
    list.set_total(100);
    return list;
}

ours::Nest1 makeNest() {
    auto n5 = std::make_shared<ours::Nest5>();
    n5->set_record(makeFlat(5));
    n5->set_depth(5);
    auto n4 = std::make_shared<ours::Nest4>();
    n4->set_next(n5);
    n4->set_depth(4);
    auto n3 = std::make_shared<ours::Nest3>();
    n3->set_next(n4);
    n3->set_depth(3);
    auto n2 = std::make_shared<ours::Nest2>();
    n2->set_next(n3);
    n2->set_depth(2);
    ours::Nest1 n1;
    n1.set_next(n2);
    n1.set_depth(1);
    return n1;
}

// The whole payload in a string of its own, as the game's own encoding of a request does it.
template <class T>
std::string encodeOurs(const T& message) {
    return game::protocol::encodePayload(message);
}

// Registers the four runs of one case; the reference message is decoded from our bytes, so both sides
// hold the same fields.
template <class Ours, class Theirs>
void registerCase(const std::string& name, const Ours& message) {
    static std::map<std::string, std::string> payloads;
    const std::string& bytes = payloads[name] = encodeOurs(message);
    auto reference = std::make_shared<Theirs>();
    if (!reference->ParseFromString(bytes) || reference->SerializeAsString() != bytes) {
        std::fprintf(stderr, "%s: the two codecs disagree\n", name.c_str());
        std::abort();
    }
    benchmark::RegisterBenchmark(("encode/" + name + "/ours").c_str(), [&message](benchmark::State& state) {
        for (auto _ : state) {
            std::string out = encodeOurs(message);
            benchmark::DoNotOptimize(out);
        }
        state.SetLabel(goalLabel(kEncodeGoal));
    });
    benchmark::RegisterBenchmark(("encode/" + name + "/protobuf").c_str(),
                                 [reference](benchmark::State& state) {
                                     for (auto _ : state) {
                                         std::string out;
                                         reference->SerializeToString(&out);
                                         benchmark::DoNotOptimize(out);
                                     }
                                 });
    benchmark::RegisterBenchmark(("decode/" + name + "/ours").c_str(), [&bytes](benchmark::State& state) {
        for (auto _ : state) {
            game::protocol::WireReader reader(bytes);
            auto decoded = Read(std::shared_ptr<Ours>{}, reader);
            benchmark::DoNotOptimize(decoded);
        }
        state.SetLabel(goalLabel(kDecodeGoal));
    });
    benchmark::RegisterBenchmark(("decode/" + name + "/protobuf").c_str(), [&bytes](benchmark::State& state) {
        for (auto _ : state) {
            Theirs decoded;
            benchmark::DoNotOptimize(decoded.ParseFromString(bytes));
        }
    });
}

// Prints the usual table, then ours / protobuf per case.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median stands for the case; otherwise the one run.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %12s %12s %8s %6s\n", "case", "ours", "protobuf", "ratio", "goal");
        for (const auto& [name, time] : times_) {
            const std::size_t cut = name.rfind("/ours");
            if (cut == std::string::npos || cut + 5 != name.size()) continue;
            const auto other = times_.find(name.substr(0, cut) + "/protobuf");
            if (other == times_.end()) continue;
            const double ratio = time / other->second;
            const double goal = name.starts_with("encode/") ? kEncodeGoal : kDecodeGoal;
            std::printf("%-24s %12.1f %12.1f %8.2f %6.2f%s\n", name.substr(0, cut).c_str(), time,
                        other->second, ratio, goal, ratio > goal ? " missed" : "");
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    static const auto flat = makeFlat(1);
    static const ours::List list = makeList();
    static const ours::Nest1 nest = makeNest();
    registerCase<ours::Flat, theirs::Flat>("flat", *flat);
    registerCase<ours::List, theirs::List>("list100", list);
    registerCase<ours::Nest1, theirs::Nest1>("nested5", nest);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
