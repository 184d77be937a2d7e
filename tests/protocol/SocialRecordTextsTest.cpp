/*
 * Checks the parsers for JSON texts inside social records and the activity time checks. The
 * parsers keep the order of the text and throw FormatError on a wrong shape, but differ in how
 * they treat a bad value: an application time falls back to 0, while a bad attachment or quest
 * count throws. The time checks take bounds in seconds and the current time in milliseconds.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "protocol/social_activity/SocialRecordTexts.h"

using game::FormatError;
using game::protocol::ActivitySchedule;
using game::protocol::SocialRecordTexts;

TEST(SocialRecordTextsTest, ApplicationsKeepTheirTimesAndReadBadTimesAsZero) {
    const auto apps =
        SocialRecordTexts::applications(R"({"101": 1700000000, "102": "55", "103": "x", "104": 1.5})");
    // Entries with an unreadable time stay in the list, so no applicant is lost. A number in
    // quotes is read, while "x" and the fraction 1.5 give 0.
    ASSERT_EQ(apps.size(), 4u);
    EXPECT_EQ(apps[0].applicantId, "101");
    EXPECT_EQ(apps[0].time, 1700000000);
    EXPECT_EQ(apps[1].time, 55);
    EXPECT_EQ(apps[2].time, 0);
    EXPECT_EQ(apps[3].time, 0);
    EXPECT_TRUE(SocialRecordTexts::applications("").empty());
    EXPECT_TRUE(SocialRecordTexts::applications("{}").empty());
    EXPECT_THROW(SocialRecordTexts::applications("[1]"), FormatError);
}

TEST(SocialRecordTextsTest, AttachmentsAreThreeNumbersInText) {
    // The parts are count, star and seconds in that order, so "1_3_-1" is one item with star 3 and
    // -1 seconds.
    const auto items = SocialRecordTexts::attachments(R"({"crystal": "100_0_0", "2001": "1_3_-1"})");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].rewardId, "crystal");
    EXPECT_EQ(items[0].count, 100);
    EXPECT_EQ(items[1].star, 3);
    EXPECT_EQ(items[1].seconds, -1);
    EXPECT_TRUE(SocialRecordTexts::attachments("{}").empty());  // attachments that yield nothing
    // One bad entry fails the whole text: a bare number instead of text, two parts instead of
    // three, a part that is no number, or text that is not JSON.
    for (const char* bad : {R"({"crystal": 100})", R"({"crystal": "100_0"})", R"({"a": "1_x_0"})", "nope"}) {
        EXPECT_THROW(SocialRecordTexts::attachments(bad), FormatError) << bad;
    }
}

TEST(SocialRecordTextsTest, QuestProgressAndCompletedQuests) {
    const auto progress = SocialRecordTexts::questProgress(R"({"5001": 3, "5002": "7"})");
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].questNo, "5001");
    EXPECT_EQ(progress[1].count, 7);
    EXPECT_THROW(SocialRecordTexts::questProgress(R"({"5001": "many"})"), FormatError);
    EXPECT_THROW(SocialRecordTexts::questProgress(R"({"5001": null})"), FormatError);
    // Quest numbers may arrive as JSON text or as JSON numbers; both come back as text.
    EXPECT_EQ(SocialRecordTexts::completedQuests(R"(["5001", 5002])"),
              (std::vector<std::string>{"5001", "5002"}));
    EXPECT_TRUE(SocialRecordTexts::completedQuests("[]").empty());
}

TEST(SocialRecordTextsTest, ScheduleBoundsInSecondsAgainstAMillisecondClock) {
    // A bound of 0 means no limit: such an activity has started at time 0 and does not end even at
    // the largest clock value.
    EXPECT_TRUE(ActivitySchedule::hasStarted(0, 0));
    EXPECT_FALSE(ActivitySchedule::hasEnded(0, INT64_MAX));
    EXPECT_FALSE(ActivitySchedule::hasStarted(100, 99'999));
    EXPECT_TRUE(ActivitySchedule::hasStarted(100, 100'000));
    EXPECT_FALSE(ActivitySchedule::hasEnded(100, 100'000));  // equal is not ended yet
    EXPECT_TRUE(ActivitySchedule::hasEnded(100, 100'001));
    EXPECT_TRUE(ActivitySchedule::hasEnded(2'147'483, 2'147'483'001));  // no 32-bit wrap
}

TEST(SocialRecordTextsTest, ThePlayingWindowAndTheEndPass) {
    const struct {
        // The bounds are 32-bit seconds but the clock is 64-bit milliseconds, so a bound has to be
        // widened before it is multiplied by 1000.
        std::int32_t start, end;
        std::int64_t now;
        bool playing, endReached;
    } cases[] = {
        {0, 200, 500'000, true, true},    // no start bound plays whatever the end
        {100, 200, 200'000, true, true},  // the end's own millisecond: still playing, but the pass ends it
        {100, 200, 199'999, true, false},
        {100, 200, 200'001, false, true},
        {100, 0, INT64_MAX, true, false},  // no end
        {100, -5, 100'000, true, false},   // an end below 1 is none
        {2'000'000'000, 0, 1'999'999'999'999, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActivitySchedule::isPlaying(c.start, c.end, c.now), c.playing)
            << c.start << " " << c.end << " " << c.now;
        // endReached includes the end itself, while hasEnded begins one millisecond later.
        EXPECT_EQ(ActivitySchedule::endReached(c.end, c.now), c.endReached) << c.end << " " << c.now;
    }
}
