#pragma once
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The thread's processor time, as the benchmarks' own times are measured.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The middle one of an odd number of samples.
inline double median(std::vector<double> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// Processor seconds per call of `work`: the median of seven batches of `calls`, so that one slow batch
// on a busy machine counts little.
template <class Work>
double secondsPerCall(Work&& work, int calls) {
    std::vector<double> batches;
    for (int b = 0; b < 7; ++b) {
        const double start = threadSeconds();
        for (int i = 0; i < calls; ++i) work();
        batches.push_back((threadSeconds() - start) / calls);
    }
    return median(std::move(batches));
}

// A counter of the benchmark's processor time per iteration over a reference measured in the same run.
inline void reportRatio(benchmark::State& state, const char* name, double referenceSeconds) {
    state.counters[name] = benchmark::Counter(referenceSeconds * static_cast<double>(state.iterations()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The goals of a benchmark as its label, "goal <what> <= <goal>: <value>", each marked "missed" when
// over. A missed goal is a label, not an error: a busy machine misses one without a fault of the code.
class Goals {
public:
    explicit Goals(benchmark::State& state) : state_(state) {}
    void atMost(const char* what, double value, double goal, const char* unit = "x") {
        char text[160];
        std::snprintf(text, sizeof text, "%sgoal %s <= %.3g%s: %.3g%s%s", label_.empty() ? "" : "; ", what,
                      goal, unit, value, unit, value > goal ? " missed" : "");
        label_ += text;
        state_.SetLabel(label_);
    }

private:
    benchmark::State& state_;
    std::string label_;
};

}  // namespace bench
