/*
 * Checks a logging front end that wraps each message in a colour tag and passes it to the engine
 * log at the matching severity. One static switch turns the output on; the capture in the fixture
 * records what gets through.
 */
#include "core/Logger.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "engine/Debug.h"

namespace game {
namespace {

class LoggerTest : public ::testing::Test {
protected:
    // The switch outlives the fixture; left on, it would break the test that expects silence.
    void TearDown() override { Logger::logEnable = false; }
    engine::LogCapture capture;
};

TEST_F(LoggerTest, WritesNothingWhileDisabled) {
    Logger::Log("a", "red");
    Logger::LogWarning("b", "red");
    Logger::LogError("c", "red");
    Logger::LogFormat("{", "d", "red");  // not even a broken pattern matters then
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(LoggerTest, WrapsTheMessageInItsColourAtEachSeverity) {
    Logger::logEnable = true;
    Logger::Log("hello", "red");
    Logger::LogWarning(42, "white");
    Logger::LogError(nullptr, "yellow");
    Logger::LogFormat("id={0}!", "7", "green");
    const std::vector<std::pair<engine::LogType, std::string>> expected = {
        {engine::LogType::Log, "<color=red>hello</color>"},
        {engine::LogType::Warning, "<color=white>42</color>"},
        {engine::LogType::Error, "<color=yellow></color>"},
        {engine::LogType::Log, "<color=green>id=7!</color>"},
    };
    // ASSERT rather than EXPECT: with fewer entries the loop would index past the end.
    ASSERT_EQ(capture.entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(capture.entries()[i].type, expected[i].first);
        EXPECT_EQ(capture.entries()[i].message, expected[i].second);
    }
}

TEST_F(LoggerTest, BrokenPatternIsAFormatError) {
    Logger::logEnable = true;
    // {1} asks for a second argument, but only "x" at index 0 is supplied; nothing is logged
    // before the throw.
    EXPECT_THROW(Logger::LogFormat("{1}", "x", "red"), FormatError);
    EXPECT_TRUE(capture.entries().empty());
}

}  // namespace
}  // namespace game
