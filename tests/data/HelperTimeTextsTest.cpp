/*
 * Checks how second counts become countdown and elapsed time texts, and how clock readings and
 * reminder delays are worked out. The fixture installs short marker patterns, so that a result
 * such as 1d01h shows which pattern was used and what it was given. The boolean argument of the
 * countdown functions asks for built-in digits in place of those patterns. Texts and the main
 * clock are shared by the process, so every fixture case ends by resetting both.
 */
#include "data/HelperTimeTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "data/Localization.h"
#include "engine/Clock.h"
#include "helpers/HelperUtils.h"

using namespace game;
using LocalDateTime = HelperTimeTexts::LocalDateTime;

namespace {

// Localised patterns that show which key was used and what it was given.
class HelperTimeTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hms and day_pass entries spell out their own key and name only {0}, so a result
        // shows the first argument and nothing of the others.
        Localization::Set("en", Localization::Dictionary{
                                    {"ui_time_format_d", "{0}d"},
                                    {"ui_time_format_dh", "{0}d{1}h"},
                                    {"ui_time_format_h", "{0}h"},
                                    {"ui_time_format_m", "{0}m{1}s"},
                                    {"ui_time_format_dhm", "{0}d{1}h{2}m"},
                                    {"ui_time_mod_format_ms", "{0}m{1}s"},
                                    {"ui_time_mod_format_s", "{0}s"},
                                    {"ui_time_mod_format_md", "{0}M{1}d"},
                                    {"ui_min_pass", "{0} min ago"},
                                    {"ui_year_pass", "{0} y ago"},
                                    {"ui_time_format_hms", "ui_time_format_hms[{0}]"},
                                    {"ui_day_pass", "ui_day_pass[{0}]"},
                                });
    }
    void TearDown() override {
        Localization::Set("", Localization::Dictionary{});
        engine::Clock::main().useManualTime(1767225600000);
    }
};

TEST_F(HelperTimeTextsTest, FillZero) {
    // The first argument is the minimum width and the second the number. A longer number is never
    // cut.
    EXPECT_EQ(HelperUtils::hlpFillZero(2, 5), "05");
    EXPECT_EQ(HelperUtils::hlpFillZero(2, 123), "123");
    EXPECT_EQ(HelperUtils::hlpFillZero(1, 7), "7");
}

// Forms that leave out the smaller units round up, so a running countdown does not show zero too
// early: 61 seconds are 00:02 in HM and 3601 seconds are 00:02 in DH, while exactly 60 seconds
// stay 00:01. HMS and MS let their first unit grow instead of carrying it over, so 90061 seconds
// are 25:01:01.
TEST_F(HelperTimeTextsTest, BuiltInCountdowns) {
    using H = HelperTimeTexts;
    // DHMS shows the largest unit and the next one, and drops the second when it is zero: 7260
    // seconds give 2:1, but 7200 give just 2. MDHMS counts a month as 30 days, so 60 days read as
    // 2. The Big and Top forms keep only the leading unit here, so 3700 seconds are 1.
    const std::pair<std::string, std::string> cases[] = {
        {H::hlpGetCountDownTimeStringHMS(3661, true), "01:01:01"},
        {H::hlpGetCountDownTimeStringHMS(90061, true), "25:01:01"},
        {H::hlpGetCountDownTimeStringMS(3725, true), "62:05"},
        {H::hlpGetCountDownTimeStringHM(61, true), "00:02"},
        {H::hlpGetCountDownTimeStringHM(60, true), "00:01"},
        {H::hlpGetCountDownTimeStringDH(3601, true), "00:02"},
        {H::hlpGetCountDownTimeStringDH(0, true), "00"},
        {H::hlpGetCountDownTimeStringDH(90000, true), "01:01"},
        {H::hlpGetCountDownTimeStringD(90000, true), "01:01"},
        {H::hlpGetCountDownTimeStringDHMS(90000, true), "1:1"},
        {H::hlpGetCountDownTimeStringDHMS(86400, true), "1"},
        {H::hlpGetCountDownTimeStringDHMS(7200, true), "2"},
        {H::hlpGetCountDownTimeStringDHMS(7260, true), "2:1"},
        {H::hlpGetCountDownTimeStringDHMS(125, true), "2:5"},
        {H::hlpGetCountDownTimeStringDHMS(120, true), "2"},
        {H::hlpGetCountDownTimeStringDHMS(45, true), "45"},
        {H::hlpGetCountDownTimeStringMDHMS(60 * 86400, true), "2"},
        {H::hlpGetCountDownTimeStringMDHMS(90000, true), "1:1"},
        {H::hlpGetCountDownTimeStringMDHMS(125, true), "2:5"},
        {H::hlpGetCountDownTimeStringBig(3700, true), "1"},
        {H::hlpGetCountDownTimeStringBigE(3700, false), "1h"},
        {H::hlpGetCountDownTimeStringBigE(125, false), "2m"},
        {H::hlpGetCountDownTimeStringBigE(5, false), "5s"},
        {H::hlpGetCountDownTimeStringBigE(90000, false), "1d"},
        {H::hlpGetCountDownTimeStringBigE(90000, true), "1"},
        {H::hlpGetCountDownTimeStringTop(7300, true), "2"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(HelperTimeTextsTest, LocalisedCountdowns) {
    using H = HelperTimeTexts;
    EXPECT_EQ(H::hlpGetCountDownTimeStringD(86400, true), "1d");  // whole days: localised whatever is asked
    // 90000 seconds are 86400 + 3600, one day and one hour, each padded to two digits.
    EXPECT_EQ(H::hlpGetCountDownTimeStringD(90000, false), "01d01h");
    EXPECT_EQ(H::hlpGetCountDownTimeStringHMS(3661, false), "ui_time_format_hms[01]");
    EXPECT_EQ(H::hlpGetCountDownTimeStringDHM(90060), "01d01h01m");
    // Less than a minute leaves every unit at zero, and the text falls back to the day pattern.
    EXPECT_EQ(H::hlpGetCountDownTimeStringDHM(30), "00d");
    EXPECT_EQ(H::hlpGetCountDownTimeStringMDHMS(61 * 86400, false), "2M1d");
    // With patterns this form shows minutes and seconds, where BigE shows 2m for the same 125
    // seconds.
    EXPECT_EQ(H::hlpGetCountDownTimeStringBig(125, false), "2m5s");
    EXPECT_EQ(H::hlpGetCountDownTimeStringBig(5, false), "5s");
    // Elapsed time rounds down, unlike the countdowns: 59 seconds are still zero minutes, and
    // 90000 seconds are one day with the extra hour dropped.
    EXPECT_EQ(H::hlpGetPassTimeFormat(59), "00 min ago");
    // A year is counted as 365 days of 86400 seconds.
    EXPECT_EQ(H::hlpGetPassTimeFormat(31536000), "01 y ago");
    EXPECT_EQ(H::hlpGetPassTimeFormat(90000), "ui_day_pass[01]");
}

// One day and many read the one day pattern, in the countdown, the offer length and the mask alike.
TEST_F(HelperTimeTextsTest, DayCountsReadOnePattern) {
    using H = HelperTimeTexts;
    const struct {
        int seconds;
        std::string countdown, valid, masked;
    } cases[] = {
        {86400, "1d", "1d", "1d"},
        {2 * 86400, "2d", "2d", "2d"},
        {86399, "01d00h", "23h", "23h3599s"},  // just under a day: the countdown's hours round up
        {82800, "00d23h", "23h", "23h"},
        {86400 + 3600, "01d01h", "1d", "1d1h"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(H::hlpGetCountDownTimeStringD(c.seconds, false), c.countdown) << c.seconds;
        EXPECT_EQ(H::hlpGetValidTimeString(c.seconds), c.valid) << c.seconds;
        // The mask names no minutes, so whatever is left below the hour is given in seconds: 86399
        // - 23 * 3600 = 3599. The offer length simply drops that remainder.
        EXPECT_EQ(H::hlpGetCountDownTimeFormatString(c.seconds, false, "%d%h", false, 2), c.masked)
            << c.seconds;
    }
}

TEST_F(HelperTimeTextsTest, MaskedCountdown) {
    const auto built = [](int s, std::string_view mask, bool zero, int limit) {
        return HelperTimeTexts::hlpGetCountDownTimeFormatString(s, true, mask, zero, limit);
    };
    EXPECT_EQ(built(3725, "%h%m", false, 2), "1:02:05");
    // With the zero flag off, a leading unit that is zero is left out, here the hours.
    EXPECT_EQ(built(125, "%h%m", false, 2), "02:05");
    EXPECT_EQ(built(7200, "%h", false, 2), "2");
    // Minutes are not in the mask, so the 60 seconds beyond two hours stay seconds and are not
    // carried over.
    EXPECT_EQ(built(7260, "%h", false, 2), "2:60");
    EXPECT_EQ(built(90061, "%h%m", false, 2), "25:01:01");  // without "%d" the days go into the hours
    EXPECT_EQ(built(90061, "%d%h%m%s", false, 3), "1:1:01:01");
    // With the zero flag on, empty units keep their place as 00.
    EXPECT_EQ(built(0, "%d%h%m", true, 3), "00:00:00:00");
    // The limit of 2 ends the text after days and hours, although the mask also names minutes.
    EXPECT_EQ(built(3600, "%d%h%m", true, 2), "00:1");
    EXPECT_EQ(HelperTimeTexts::hlpGetCountDownTimeFormatString(90061, false, "%d%h%m", false, 3),
              "1d1h01m01s");
    EXPECT_EQ(HelperTimeTexts::hlpGetCountDownTimeFormatString(3600, false, "%d%h%m", true, 2), "0d1h");
}

TEST_F(HelperTimeTextsTest, Clocks) {
    auto& clock = engine::Clock::main();
    clock.useManualTime(1'600'000'000'500);
    // The half second is cut off here, whereas the time stamp functions round it.
    EXPECT_EQ(HelperTimeTexts::hlpGetSeconds(), 1'600'000'000);
    EXPECT_EQ(HelperTimeTexts::GetTimeStampLong(), 1'600'000'000);  // .5 goes to the even second
    clock.advanceMilliseconds(1000);
    // The clock now stands at 1600000001.5 seconds, and the half goes up to the even 1600000002.
    EXPECT_EQ(HelperTimeTexts::GetTimeStamp(), "1600000002");
    EXPECT_EQ(HelperTimeTexts::hlpGetSecondsByUTick(621355968000000000), 0);
    // A tick is 100 nanoseconds, so 15,000,000 ticks are 1.5 seconds, cut to 1. The large constant
    // is the tick count at which the Unix time is 0.
    EXPECT_EQ(HelperTimeTexts::hlpGetSecondsByUTick(621355968000000000 + 15'000'000), 1);
    // Only the difference of two local times is checked, so the machine's time zone cancels out.
    EXPECT_EQ(HelperTimeTexts::GetClintTime(86'400'000).ticks - HelperTimeTexts::GetClintTime(0).ticks,
              LocalDateTime::TicksPerDay);
}

TEST_F(HelperTimeTextsTest, LocalClockFollowsTheTimeZone) {
    const char* old = std::getenv("TZ");
    // The value is copied at once, because the pointer from getenv may no longer be valid after
    // setenv.
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC-2", 1);  // two hours east of UTC
    // The C library keeps its own zone data, and tzset makes it read the changed variable.
    tzset();
    EXPECT_EQ(HelperTimeTexts::GetClintTime(0), LocalDateTime::fromParts(1970, 1, 1, 2));
    engine::Clock::main().useManualTime(1'578'000'000'000);  // 2020-01-02T21:20:00Z
    EXPECT_EQ(LocalDateTime::now(), LocalDateTime::fromParts(2020, 1, 2, 23, 20));
    // An unset TZ has to be removed again: setting it to empty text would not bring back the
    // system's default zone.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(HelperTimeTextsTest, NextReminderAtTen) {
    engine::Clock::main().useManualTime(1'578'000'000'000);
    const LocalDateTime now = LocalDateTime::now();
    // Measures from the frozen local time to the target in whole seconds, the same unit as the
    // function under test. A target in the past gives a negative number.
    const auto delayTo = [&](const LocalDateTime& target) {
        return static_cast<int>((target.ticks - now.ticks) / LocalDateTime::TicksPerSecond);
    };
    const LocalDateTime day = now.date();
    const auto at = [&](int h, int m, int s) {
        // The parts are added as ticks to midnight, so hours beyond 23 run into the next day, and
        // at(34, 0, 0) is ten o'clock tomorrow.
        return day.addTicks(h * LocalDateTime::TicksPerHour + m * LocalDateTime::TicksPerMinute +
                            s * LocalDateTime::TicksPerSecond);
    };
    // Before ten the reminder falls on the same day. Only the hour and minute are replaced, so the
    // 30 seconds of the argument remain.
    EXPECT_EQ(HelperTimeTexts::hlpGetNextNotificationDelayFromDateTime(at(9, 59, 30)),
              delayTo(at(10, 0, 30)));
    // Ten o'clock exactly already counts as past, so the reminder moves to the next day.
    EXPECT_EQ(HelperTimeTexts::hlpGetNextNotificationDelayFromDateTime(at(10, 0, 0)), delayTo(at(34, 0, 0)));
    const LocalDateTime earlier = at(9, 0, 0).addTicks(-5 * LocalDateTime::TicksPerDay);
    EXPECT_EQ(HelperTimeTexts::hlpGetNextNotificationDelayFromDateTime(earlier),
              delayTo(at(10, 0, 0).addTicks(-5 * LocalDateTime::TicksPerDay)));  // in the past: negative
}

}  // namespace
