/*
 * Checks the room rules that need no running server: reading times of day, choosing which rooms
 * are timed and open, and judging a reported novice step. RoomSchedule gets its clock as a
 * function, so each test fixes the time itself.
 */
#include "LogicRoomAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "RoomSchedule.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

TEST(LogicRoomAnswers, DayTimesReadHoursMinutesAndSeconds) {
    // 20 hours times 3,600,000 ms is 72,000,000.
    EXPECT_EQ(RoomSchedule::dayTimeMs("20:00"), 72'000'000);
    EXPECT_EQ(RoomSchedule::dayTimeMs("00:00:30"), 30'000);
    // Failure is -1 because 0 is a valid result, midnight. Text left over after a good time, as in
    // "12:00x", spoils the whole value.
    for (const char* bad : {"", "24:00", "12:60", "noon", "12:00x", "-1:00"})
        EXPECT_EQ(RoomSchedule::dayTimeMs(bad), -1) << bad;
}

TEST(LogicRoomAnswers, OnlyTheTimedRoomsOfTheSampleAreScheduled) {
    const RoomSchedule schedule(DEVSERVER_GAME_DATA, [] { return std::int64_t{0}; });
    // The night battle and the two timed activity rooms of the mode choice, in the data's order.
    ASSERT_EQ(schedule.timedRooms().size(), 3u);
    EXPECT_EQ(schedule.timedRooms()[0].id, "pvetimed");
    EXPECT_EQ(schedule.timedRooms()[1].id, "pvelocked");
    EXPECT_EQ(schedule.timedRooms()[2].id, "nightfight");
    EXPECT_EQ(schedule.timedRooms()[2].showtimeMs, 72'000'000);
    EXPECT_EQ(schedule.timedRooms()[2].openDurationMs, 3'600'000);
}

// A timed room whose show time cannot be read is never open and never listed.
TEST(LogicRoomAnswers, ATimedRoomWithoutAUsableTimeIsNeverOpen) {
    TempDir folder;
    const std::string file = folder.str() + "/data.json";
    std::ofstream(file) << R"({"room": {"late": {"istimer": 1, "showtime": "25:00", "openduration": 3600000},
                                         "plain": {"istimer": 0}}})";
    // Time 0 would fall inside the opening hour if the failed reading's -1 were used as a start;
    // 90,000,000 ms is 25 hours, the moment "25:00" would name if it were let through.
    for (const std::int64_t now : {std::int64_t{0}, std::int64_t{90'000'000}}) {
        const RoomSchedule schedule(file, [now] { return now; });
        EXPECT_FALSE(schedule.open("late"));
        EXPECT_TRUE(schedule.open("plain"));
        EXPECT_TRUE(schedule.today().empty());
    }
}

TEST(LogicRoomAnswers, NoviceStepsArePositiveWholeNumbersReportedOnceWithAKnownReward) {
    const std::set<std::int64_t> reported{3};
    using L = LogicRoomAnswers;
    // Step 3 is already reported. "1.2E+07" is a whole number in value but is refused for its
    // form, and nullopt stands for an absent index.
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
