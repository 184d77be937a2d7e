#include "LogicRoomAnswers.h"

#include <gtest/gtest.h>

#include <tuple>

#include "AccountStore.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

TEST(LogicRoomAnswers, DayTimesReadHoursMinutesAndSeconds) {
    EXPECT_EQ(LogicRoomAnswers::dayTimeMs("20:00"), 72'000'000);
    EXPECT_EQ(LogicRoomAnswers::dayTimeMs("00:00:30"), 30'000);
    for (const char* bad : {"", "24:00", "12:60", "noon", "12:00x", "-1:00"})
        EXPECT_EQ(LogicRoomAnswers::dayTimeMs(bad), -1) << bad;
}

TEST(LogicRoomAnswers, OnlyTheTimedRoomsOfTheSampleAreListed) {
    TempDir state;
    AccountStore accounts(state.str());
    const EnterGameSnapshot snapshot(DEVSERVER_GAME_DATA);
    PlayerStates states(accounts, snapshot);
    LoginServers logins(accounts, states, "127.0.0.1", 1);
    const LogicRoomAnswers answers(DEVSERVER_GAME_DATA, logins, states);
    ASSERT_EQ(answers.timedRooms().size(), 1u);
    EXPECT_EQ(answers.timedRooms()[0].id, "nightfight");
    EXPECT_EQ(answers.timedRooms()[0].showtimeMs, 72'000'000);
    EXPECT_EQ(answers.timedRooms()[0].openDurationMs, 3'600'000);
}

TEST(LogicRoomAnswers, NoviceStepsArePositiveWholeNumbersReportedOnceWithAKnownReward) {
    const std::set<std::int64_t> reported{3};
    using L = LogicRoomAnswers;
    const std::tuple<std::optional<std::string>, int, int> cases[] = {
        {"12", 1, L::kOk},           {"12", 0, L::kOk},
        {"3", 1, L::kStepReported},  {"2.5", 1, L::kBadStep},
        {"0", 1, L::kBadStep},       {"-4", 1, L::kBadStep},
        {"1.2E+07", 1, L::kBadStep}, {std::nullopt, 1, L::kBadStep},
        {"12", 2, L::kBadReward},
    };
    for (const auto& [index, reward, code] : cases)
        EXPECT_EQ(L::stepCode(reported, index, reward), code) << index.value_or("none") << " " << reward;
}

}  // namespace
}  // namespace devserver
