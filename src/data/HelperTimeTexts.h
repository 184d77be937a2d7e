#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/ExpressionValue.h"

namespace game {

// Fills a composite-format pattern ("{0}", "{1}", ...) with texts; a placeholder without an
// argument or a broken pattern raises FormatError. Surplus arguments are ignored.
std::string formatComposite(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string formatComposite(std::string_view pattern, const std::vector<std::string>& args);
// Fills only the placeholders "{n}" that have an argument; any other text, an unfilled placeholder
// included, stays as it stands. For texts from a server, whose placeholders may outnumber the arguments.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

// Countdown and elapsed-time texts of the screens, the second clocks and the next-reminder delay.
// Patterns come from the localised texts unless `useOriginal` asks for the built-in numeric form.
// All inputs are whole seconds; divisions truncate toward zero.
struct HelperTimeTexts {
    using LocalDateTime = ExpressionEvaluation::DateTime;

    // The decimal text of `number`, filled on the left with 0 to at least `digit` characters.
    static std::string hlpFillZero(int digit, int number);

    static std::string hlpGetCountDownTimeStringHMS(int seconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringMS(int seconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringHM(int seconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringDH(int seconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringD(int seconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringDHM(int seconds);
    static std::string hlpGetCountDownTimeStringDHMS(int totalSeconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringMDHMS(int totalSeconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringBig(int totalSeconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringBigE(int totalSeconds, bool useOriginal);
    static std::string hlpGetCountDownTimeStringTop(int totalSeconds, bool useOriginal);
    // `timeFormat` is searched only for "%d", "%h" and "%m"; `validFormatMaxCount` limits the zero fields.
    static std::string hlpGetCountDownTimeFormatString(int totalSeconds, bool useOriginal,
                                                       std::string_view timeFormat, bool zeroValid,
                                                       int validFormatMaxCount);
    static std::string hlpGetPassTimeFormat(int seconds);
    // How long an offer lasts: whole days from a day on, else whole hours.
    static std::string hlpGetValidTimeString(int seconds);

    static std::int64_t hlpGetSeconds();  // the millisecond clock in whole seconds
    // 100-nanosecond ticks since 0001-01-01 UTC to seconds since 1970-01-01 UTC.
    static std::int64_t hlpGetSecondsByUTick(std::int64_t UniversalTimeTicks);
    static std::string GetTimeStamp();
    static std::int64_t GetTimeStampLong();  // UTC seconds, halves to the even neighbour
    // Local time of the epoch (by the time zone's offset at that date) plus `time_UTC` milliseconds.
    static LocalDateTime GetClintTime(std::int64_t time_UTC);
    // Seconds from the device's local time now to the next 10:00 after `startDateTime` (same seconds).
    static int hlpGetNextNotificationDelayFromDateTime(const LocalDateTime& startDateTime);
};

}  // namespace game
