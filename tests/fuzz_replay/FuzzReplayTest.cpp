/*
 * Replays stored fuzz inputs through registered entry functions as ordinary parameterised tests.
 * Targets enter themselves in a map by name; a test then looks its name up there and feeds the
 * entry the files of the folder of the same name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace fuzzreplay {

// A function-local static is built on first use, so add can run during static initialisation in
// whatever order the source files come.
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> all;
    return all;
}

// The result lets a call initialise a variable; a second entry under the same name replaces the
// first.
bool add(const char* name, Entry entry) {
    entries()[name] = entry;
    return true;
}

}  // namespace fuzzreplay

namespace {

namespace fs = std::filesystem;

// Every fuzz target meets every input of its seed corpus again, under the sanitizers of this build,
// so an input that once crashed stays mended without a fuzz build.
class FuzzReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, EveryCorpusInputRunsClean) {
    const auto& entries = fuzzreplay::entries();
    const auto entry = entries.find(GetParam());
    ASSERT_NE(entry, entries.end());
    const fs::path corpus = fs::path(FUZZ_SEED_DIR) / GetParam();
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(corpus))
        if (item.is_regular_file()) files.push_back(item.path());
    // Directory order is unspecified, so sorting keeps runs comparable; the check below stops an
    // empty corpus from passing unnoticed.
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(entry->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

// A name listed here needs both a registered entry and a seed folder.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values("accounts", "asset_list", "bundle", "document", "expression",
                                           "frame", "game_data", "language", "lua_value", "play_script",
                                           "prefs", "protocol", "settings"),
                         [](const auto& info) { return info.param; });

}  // namespace
