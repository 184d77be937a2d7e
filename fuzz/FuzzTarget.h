#pragma once
// The entry of one fuzz target. Built for libFuzzer it is LLVMFuzzerTestOneInput; built into the
// replay tests (FUZZ_REPLAY) it registers under its name, so one program replays every corpus.
#include <cstddef>
#include <cstdint>

#ifdef FUZZ_REPLAY
namespace fuzzreplay {
using Entry = int (*)(const std::uint8_t* data, std::size_t size);
bool add(const char* name, Entry entry);
}  // namespace fuzzreplay
#define FUZZ_TARGET(name)                                                                           \
    static int fuzzEntry_##name(const std::uint8_t* data, std::size_t size);                        \
    [[maybe_unused]] static const bool fuzzAdded_##name = fuzzreplay::add(#name, fuzzEntry_##name); \
    static int fuzzEntry_##name(const std::uint8_t* data, std::size_t size)
#else
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#endif
