#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::setConsoleEnabled(false);
        Application::setPersistentDataPath(dir.str());
    }
    // Points the store elsewhere and back, so the next access reads the file again.
    void reload() {
        Application::setPersistentDataPath(other.str());
        PlayerPrefs::HasKey("x");
        Application::setPersistentDataPath(dir.str());
    }
    TempDir dir, other;
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossASave) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetString("name", "player \"one\"");
    PlayerPrefs::SetString("gone", "x");
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());
    reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "player \"one\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // Read as another type, or missing: the default.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(PrefsTest, TheChangeCountMovesWithEveryChangeAndEveryNewFolder) {
    std::uint64_t last = PlayerPrefs::changeCount();
    auto moved = [&] {
        const std::uint64_t now = PlayerPrefs::changeCount();
        const bool up = now > last;
        last = now;
        return up;
    };
    PlayerPrefs::GetInt("a");
    PlayerPrefs::HasKey("a");
    EXPECT_FALSE(moved());
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(moved());
    PlayerPrefs::SetFloat("b", 1.5f);
    EXPECT_TRUE(moved());
    PlayerPrefs::SetString("c", "x");
    EXPECT_TRUE(moved());
    PlayerPrefs::DeleteKey("missing");
    EXPECT_FALSE(moved());
    PlayerPrefs::DeleteKey("a");
    EXPECT_TRUE(moved());
    reload();
    EXPECT_TRUE(moved());
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(moved());
    // Another folder, before anything is read from it: the next read is of another file.
    Application::setPersistentDataPath(other.str());
    EXPECT_TRUE(moved());
    Application::setPersistentDataPath(other.str());
    EXPECT_FALSE(moved());
    PlayerPrefs::HasKey("a");  // its load: counted with the folder
    EXPECT_FALSE(moved());
    Application::setPersistentDataPath(dir.str());
    EXPECT_TRUE(moved());
}

TEST_F(PrefsTest, UnsavedChangesNeverTouchTheFileAndAFailedWriteKeepsTheOldOne) {
    PlayerPrefs::SetInt("coins", 100);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string saved = dir.read("prefs.json");
    PlayerPrefs::SetInt("coins", 5);
    EXPECT_EQ(dir.read("prefs.json"), saved);

    // The temporary file cannot be made: the save fails and the previous file stays whole.
    std::filesystem::create_directory(dir.path() / "prefs.json.tmp");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.contains("Could not save preferences"));
    EXPECT_EQ(dir.read("prefs.json"), saved);
    std::filesystem::remove(dir.path() / "prefs.json.tmp");
    EXPECT_TRUE(PlayerPrefs::Save());
    reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

TEST_F(PrefsTest, CorruptFileIsReportedAndReadAsEmpty) {
    const char* files[] = {
        R"({"coins": 10, "name": )",             // cut short mid-write
        R"([1, 2, 3])",                          // not an object
        R"({"coins": 10, "nested": {"a": 1}})",  // a value of no preference type
        R"({"coins": 99999999999})",             // out of range for an int
    };
    for (const char* text : files) {
        dir.write("prefs.json", text);
        LogCapture log;
        reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << text;
        EXPECT_TRUE(log.contains("is corrupt")) << text;
    }
    PlayerPrefs::SetInt("coins", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, ANonFiniteFloatDoesNotCostTheOtherValues) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Save());
    reload();
    EXPECT_FALSE(log.contains("corrupt"));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));  // JSON has no number for it
    EXPECT_FALSE(PlayerPrefs::HasKey("inf"));
}

// A number no float holds keeps its key's default, with one line; the other values load as written.
TEST_F(PrefsTest, ANumberBeyondTheFloatRangeKeepsTheDefault) {
    for (const char* number : {"1e39", "-1e39", "0e481"}) {
        dir.write("prefs.json", std::string(R"({"volume": )") + number + R"(, "level": 7, "size": 0.5})");
        LogCapture log;
        reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("volume")) << number;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 0.25f), 0.25f) << number;
        EXPECT_EQ(PlayerPrefs::GetInt("level"), 7) << number;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("size"), 0.5f) << number;
        EXPECT_EQ(log.count("outside the float range"), 1u) << number;
        EXPECT_FALSE(log.contains("corrupt")) << number;
    }
}

// A phone may kill a paused application without a word: the pause writes what was set.
TEST_F(PrefsTest, APauseWritesTheFile) {
    engine::Clock::main().useManualTime(1767225600000);
    auto world = std::make_unique<Engine>();
    PlayerPrefs::SetFloat("Audio_BG_Volume", 0.5f);
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::filePath()));
    world->setPaused(true);
    reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Audio_BG_Volume"), 0.5f);
}

// A phone may kill a running application too: a change reaches the file within a second, and a burst of
// changes is written once, after the first has waited half a second.
TEST_F(PrefsTest, AChangeReachesTheFileWithinASecondAndABurstInOneWrite) {
    engine::Clock::main().useManualTime(1767225600000);
    auto world = std::make_unique<Engine>();
    world->step();
    PlayerPrefs::SetFloat("Audio_BG_Volume", 0.5f);
    world->step();
    for (const float volume : {0.6f, 0.7f}) {
        engine::Clock::main().advance(0.2);
        PlayerPrefs::SetFloat("Audio_BG_Volume", volume);
        world->step();
        EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::filePath())) << volume;
    }
    engine::Clock::main().advance(0.15);
    world->step();
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    reload();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Audio_BG_Volume"), 0.7f);

    // Nothing changed since: no write.
    std::filesystem::remove(PlayerPrefs::filePath());
    engine::Clock::main().advance(1.0);
    world->step();
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::filePath()));
}

}  // namespace
