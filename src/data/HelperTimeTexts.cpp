/*
 * Formats durations given in seconds as short texts and converts between clock readings, ticks and
 * Unix seconds. Most duration functions split the seconds by integer division, pick a pattern by
 * size and hand the values to a shared helper, which uses either a built-in pattern or the one the
 * current language supplies. Two fillers serve different needs: formatComposite raises on a bad
 * pattern, while fillPlaceholders leaves what it cannot fill as it stands. The functions here keep
 * no state of their own.
 */
#include "data/HelperTimeTexts.h"

#include <algorithm>
#include <climits>

#include <fmt/args.h>
#include <fmt/format.h>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "data/Localization.h"
#include "engine/Engine.h"

namespace game {

namespace {

// Months and years have fixed lengths, so twelve months (360 days) fall short of a year (365
// days).
constexpr int Minute = 60, Hour = 3600, Day = 86400, Month = 30 * Day, Year = 365 * Day;

std::string pad(int value) {
    return HelperTimeTexts::hlpFillZero(2, value);
}
std::string plain(int value) {
    return std::to_string(value);
}

std::string localized(const char* key) {
    return Localization::Get(key, false);
}

// The built-in pattern, or the localised one of `key`, filled with the values.
std::string fill(bool useOriginal, std::string_view builtIn, const char* key,
                 std::initializer_list<std::string_view> values) {
    // The values are views of temporary strings that live until the caller's full expression ends,
    // so they must be used up here and not stored. The language table is read only when the
    // built-in pattern is not wanted.
    return useOriginal ? formatComposite(builtIn, values) : formatComposite(localized(key), values);
}

std::string wholeDays(int days) {
    return formatComposite(localized("ui_time_format_d"), {plain(days)});
}

}  // namespace

// The store keeps views, not copies, so the arguments must outlive the vformat call. They are all
// passed as text, so a numeric specifier such as {0:d} fails. Surplus arguments are ignored, but
// an index beyond the list raises FormatError.
template <class Texts>
std::string formatTexts(std::string_view pattern, const Texts& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& arg : args) store.push_back(std::string_view(arg));
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& e) {
        throw FormatError(
            fmt::format("Input string was not in a correct format: \"{}\" ({})", pattern, e.what()));
    }
}

std::string formatComposite(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return formatTexts(pattern, args);
}

std::string formatComposite(std::string_view pattern, const std::vector<std::string>& args) {
    return formatTexts(pattern, args);
}

// Single pass: inserted arguments are not searched for further placeholders. With the one argument
// "a", "{0} of {7}" becomes "a of {7}", because an index without an argument stays as text.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) break;
        std::size_t close = open + 1;
        // Takes at most five digits, which keeps the index within the range of stoul.
        while (close < pattern.size() && pattern[close] >= '0' && pattern[close] <= '9' && close - open < 6)
            ++close;
        text.append(pattern.substr(at, open - at));
        if (close > open + 1 && close < pattern.size() && pattern[close] == '}') {
            const std::size_t index = std::stoul(std::string(pattern.substr(open + 1, close - open - 1)));
            if (index < args.size()) {
                text += args[index];
            } else {
                text.append(pattern.substr(open, close - open + 1));
            }
            at = close + 1;
        } else {
            // Only the brace is consumed, so a placeholder right after it is still found: "{{0}"
            // with "a" gives "{a".
            text += '{';
            at = open + 1;
        }
    }
    if (at < pattern.size()) text.append(pattern.substr(at));
    return text;
}

// Pads to a minimum width; longer numbers are not cut. A minus sign counts as a character.
std::string HelperTimeTexts::hlpFillZero(int digit, int number) {
    std::string text = std::to_string(number);
    if (digit > static_cast<int>(text.size()))
        text.insert(0, static_cast<std::size_t>(digit) - text.size(), '0');
    return text;
}

// Hours do not wrap into days: 90061 seconds give 25:01:01 in the built-in form.
std::string HelperTimeTexts::hlpGetCountDownTimeStringHMS(int s, bool useOriginal) {
    return fill(useOriginal, "{0}:{1}:{2}", "ui_time_format_hms",
                {pad(s / Hour), pad(s / Minute % 60), pad(s % 60)});
}

// Minutes run past 59: 3661 seconds give 61:01.
std::string HelperTimeTexts::hlpGetCountDownTimeStringMS(int s, bool useOriginal) {
    return fill(useOriginal, "{0}:{1}", "ui_time_format_ms", {pad(s / Minute), pad(s % 60)});
}

std::string HelperTimeTexts::hlpGetCountDownTimeStringHM(int s, bool useOriginal) {
    // A started minute counts as a full one. Rounding before the split lets the carry reach the
    // hours: 3541 seconds are 60 minutes, shown as 01:00.
    const int minutes = s / Minute + (s % 60 > 0 ? 1 : 0);
    return fill(useOriginal, "{0}:{1}", "ui_time_format_hm", {pad(minutes / 60), pad(minutes % 60)});
}

std::string HelperTimeTexts::hlpGetCountDownTimeStringDH(int s, bool useOriginal) {
    // Rounds up to whole hours, so one second left still shows 00:01 and 86399 seconds show 01:00.
    const int hours = s / Hour + (s % Hour > 0 ? 1 : 0);
    if (hours < 1) return fill(useOriginal, "{0}", "ui_time_format_d", {pad(hours / 24)});
    return fill(useOriginal, "{0}:{1}", "ui_time_format_dh", {pad(hours / 24), pad(hours % 24)});
}

std::string HelperTimeTexts::hlpGetCountDownTimeStringD(int s, bool useOriginal) {
    const int hours = s / Hour + (s % Hour > 0 ? 1 : 0);
    // Tests the seconds, not the rounded hours: 172800 is exactly two days and gets the day text,
    // while 172801 rounds up to 49 hours and shows 02:01.
    if (s % Day < 1) return wholeDays(hours / 24);
    return fill(useOriginal, "{0}:{1}", "ui_time_format_dh", {pad(hours / 24), pad(hours % 24)});
}

// Truncates instead of rounding up: 90061 seconds give the values 01, 01 and 01, and the last
// second is dropped.
std::string HelperTimeTexts::hlpGetCountDownTimeStringDHM(int s) {
    if (s < Minute) return formatComposite(localized("ui_time_format_d"), {pad(s / Day), pad(s / Hour % 24)});
    return formatComposite(localized("ui_time_format_dhm"),
                           {pad(s / Day), pad(s / Hour % 24), pad(s / Minute % 60)});
}

// Shows the largest unit and the next one below it, unpadded, and leaves the second out when it is
// zero. 90061 seconds give 1:1 (day and hour), 86459 give just 1; smaller remainders are dropped.
std::string HelperTimeTexts::hlpGetCountDownTimeStringDHMS(int s, bool useOriginal) {
    if (s >= Day) {
        const int days = s / Day, hours = s / Hour - 24 * days;
        if (hours < 1) return fill(useOriginal, "{0}", "ui_time_mod_format_d", {plain(days)});
        return fill(useOriginal, "{0}:{1}", "ui_time_mod_format_dh", {plain(days), plain(hours)});
    }
    if (s >= Hour) {
        const int hours = s / Hour, minutes = s / Minute - 60 * hours;
        if (minutes < 1)
            return fill(useOriginal, "{0}", "ui_time_mod_format_h", {plain(hours), plain(minutes)});
        return fill(useOriginal, "{0}:{1}", "ui_time_mod_format_hm", {plain(hours), plain(minutes)});
    }
    if (s >= Minute) {
        const int minutes = s / Minute, seconds = s % 60;
        if (seconds < 1) return fill(useOriginal, "{0}", "ui_time_mod_format_m", {plain(minutes)});
        return fill(useOriginal, "{0}:{1}", "ui_time_mod_format_ms", {plain(minutes), plain(seconds)});
    }
    return fill(useOriginal, "{0}", "ui_time_mod_format_s", {plain(s % 60)});
}

// Unlike the DHMS form, a zero second unit stays, so exactly one day gives 1:0. From 30 days on,
// the language pattern receives months and leftover days: 45 days give 1 and 15.
std::string HelperTimeTexts::hlpGetCountDownTimeStringMDHMS(int s, bool useOriginal) {
    if (s >= Month)
        return fill(useOriginal, "{0}", "ui_time_mod_format_md", {plain(s / Month), plain(s / Day % 30)});
    if (s >= Day)
        return fill(useOriginal, "{0}:{1}", "ui_time_mod_format_dh",
                    {plain(s / Day), plain(s / Hour - 24 * (s / Day))});
    if (s >= Hour)
        return fill(useOriginal, "{0}:{1}", "ui_time_mod_format_hm",
                    {plain(s / Hour), plain(s / Minute - 60 * (s / Hour))});
    if (s >= Minute)
        return fill(useOriginal, "{0}:{1}", "ui_time_mod_format_ms", {plain(s / Minute), plain(s % 60)});
    return fill(useOriginal, "{0}", "ui_time_mod_format_s", {plain(s % 60)});
}

// Rounds down, so anything under an hour gives 0 hours. The text comes from the language table in
// both cases.
std::string HelperTimeTexts::hlpGetValidTimeString(int s) {
    if (s >= Day) return wholeDays(s / Day);
    return fill(false, "", "ui_time_format_h", {plain(s / Hour)});
}

// Keeps only the largest unit, rounded down: 86399 seconds are 23 hours. The minute pattern is
// also offered the seconds, which it may ignore.
std::string HelperTimeTexts::hlpGetCountDownTimeStringBig(int s, bool useOriginal) {
    if (s >= Day) return fill(useOriginal, "{0}", "ui_time_format_d", {plain(s / Day)});
    if (s >= Hour) return fill(useOriginal, "{0}", "ui_time_format_h", {plain(s / Hour)});
    if (s >= Minute) return fill(useOriginal, "{0}", "ui_time_format_m", {plain(s / Minute), plain(s % 60)});
    return fill(useOriginal, "{0}", "ui_time_mod_format_s", {plain(s % 60)});
}

// The unit letters are fixed rather than localised: 7200 seconds give 2h, or the bare 2 with
// useOriginal.
std::string HelperTimeTexts::hlpGetCountDownTimeStringBigE(int s, bool useOriginal) {
    const auto unit = [&](std::string_view fixed, std::initializer_list<std::string_view> values) {
        return formatComposite(useOriginal ? "{0}" : fixed, values);
    };
    if (s >= Day) return unit("{0}d", {plain(s / Day)});
    if (s >= Hour) return unit("{0}h", {plain(s / Hour)});
    if (s >= Minute) return unit("{0}m", {plain(s / Minute), plain(s % 60)});
    return unit("{0}s", {plain(s % 60)});
}

// Same steps as the Big form, but reads the ui_time_mod_format keys throughout.
std::string HelperTimeTexts::hlpGetCountDownTimeStringTop(int s, bool useOriginal) {
    if (s >= Day) return fill(useOriginal, "{0}", "ui_time_mod_format_d", {plain(s / Day)});
    if (s >= Hour) return fill(useOriginal, "{0}", "ui_time_mod_format_h", {plain(s / Hour)});
    if (s >= Minute) return fill(useOriginal, "{0}", "ui_time_mod_format_m", {plain(s / Minute)});
    return fill(useOriginal, "{0}", "ui_time_mod_format_s", {plain(s % 60)});
}

// timeFormat only switches fields on; the order and other text in it have no effect. A unit that
// is switched off is folded into the next smaller one, so 90061 seconds give 25:01:01 for "%h%m"
// and 1501:01 for "%m" in the built-in form. validFormatMaxCount limits only the zero fields added
// for zeroValid; non-zero fields appear regardless.
std::string HelperTimeTexts::hlpGetCountDownTimeFormatString(int s, bool useOriginal,
                                                             std::string_view timeFormat, bool zeroValid,
                                                             int validFormatMaxCount) {
    const bool hasDays = timeFormat.find("%d") != std::string_view::npos;
    const bool hasHours = timeFormat.find("%h") != std::string_view::npos;
    const bool hasMinutes = timeFormat.find("%m") != std::string_view::npos;
    const int days = s / Day;
    int hours = s / Hour % 24, minutes = s / Minute % 60;
    const int seconds = s % 60;
    std::string text, separator;
    int count = 0;
    // One field: the separator and the built-in text, or the localised pattern alone.
    const auto add = [&](const std::string& builtIn, const char* key,
                         std::initializer_list<std::string_view> values) {
        // The separator is empty until a day or hour has been written, so the text has no leading
        // colon. Localised fields are joined without one.
        if (useOriginal)
            text += separator + builtIn;
        else
            text += formatComposite(localized(key), values);
    };
    const auto addDay = [&](int value) {
        add(value == 0 ? "00" : plain(value), "ui_time_format_d", {plain(value)});
        if (useOriginal) separator = ":";
    };
    const auto addHour = [&](int value) {
        add(value == 0 ? "00" : plain(value), "ui_time_format_h", {plain(value)});
        if (useOriginal) separator = ":";
    };

    if (s >= Day) {
        if (hasDays) {
            addDay(days);
            count = 1;
        } else {
            // Without a day field the hours take in the days: 90061 seconds become 25 hours.
            hours = s / Hour;
        }
    } else if (s > -Day && hasDays && zeroValid) {
        addDay(0);
        count = 1;
    }
    if (hours >= 1) {
        if (hasHours) {
            addHour(hours);
            count += 1;
        } else {
            minutes += 60 * hours;
        }
    } else if (hours == 0 && count < validFormatMaxCount && zeroValid && hasHours) {
        addHour(0);
        count += 1;
    }
    if (seconds > 0 || minutes >= 1) {
        if (hasMinutes) {
            add(formatComposite("{0}:{1}", {pad(minutes), pad(seconds)}), "ui_time_mod_format_ms",
                {pad(minutes), pad(seconds)});
            // Minutes and seconds are written together and count as two fields.
            count += 2;
        } else {
            const int total = seconds + 60 * minutes;
            add(pad(total), "ui_time_mod_format_s", {plain(total)});
        }
    } else if (seconds == 0 && minutes == 0 && count < validFormatMaxCount && zeroValid && hasMinutes) {
        add("00:00", "ui_time_mod_format_ms", {"00", "00"});
        count += 2;
    }
    if (count < validFormatMaxCount && hours == 0 && zeroValid && hasHours) {
        addHour(0);
        count += 1;
    }
    if (count < validFormatMaxCount && days == 0 && zeroValid && hasDays) {
        if (useOriginal)
            text += "00";
        else
            text += formatComposite(localized("ui_time_format_d"), {"0"});
    }
    return text;
}

// Names only the largest unit, rounded down; less than a minute gives 00 minutes.
std::string HelperTimeTexts::hlpGetPassTimeFormat(int s) {
    if (s >= Year) return formatComposite(localized("ui_year_pass"), {pad(s / Year)});
    if (s >= Day) return formatComposite(localized("ui_day_pass"), {pad(s / Day % 365)});
    if (s >= Hour) return formatComposite(localized("ui_hour_pass"), {pad(s / Hour % 24)});
    return formatComposite(localized("ui_min_pass"), {pad(s / Minute % 60)});
}

std::int64_t HelperTimeTexts::hlpGetSeconds() {
    return HelperConversions::hlpGetMilliseconds() / 1000;
}

// Shifts the origin from year 1 to 1970 without any time zone conversion; the fraction of a second
// is cut off.
std::int64_t HelperTimeTexts::hlpGetSecondsByUTick(std::int64_t ticks) {
    return (ticks - LocalDateTime::UnixEpochTicks) / LocalDateTime::TicksPerSecond;
}

std::int64_t HelperTimeTexts::GetTimeStampLong() {
    const std::int64_t ms = engine::Engine::currentClock().utcMilliseconds();
    std::int64_t seconds = ms / 1000;
    std::int64_t rest = ms % 1000;
    // Division truncates toward zero, so a time before 1970 leaves a negative rest. Borrowing a
    // second brings it into 0 to 999 for the rounding below.
    if (rest < 0) rest += 1000, seconds -= 1;
    // Rounds to the nearest second, with exact halves going to the even one: 1500 ms and 2500 ms
    // both give 2.
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) ++seconds;
    return seconds;
}

std::string HelperTimeTexts::GetTimeStamp() {
    return std::to_string(GetTimeStampLong());
}

HelperTimeTexts::LocalDateTime HelperTimeTexts::GetClintTime(std::int64_t time_UTC) {
    std::int64_t ticks = 0;
    // Catches a product too large for 64 bits before it can wrap, and raises the same error type
    // that addTicks uses for a date out of range.
    if (__builtin_mul_overflow(time_UTC, LocalDateTime::TicksPerMillisecond, &ticks))
        throw FormatError("Time out of range: " + std::to_string(time_UTC));
    // Adds the elapsed ticks to the local time of the Unix epoch, so the zone offset applied is
    // the one in force at the epoch.
    return LocalDateTime::localFromUtcMilliseconds(0).addTicks(ticks);
}

// Aims at the 10 o'clock hour of the start day, or of the next day once the hour is 10 or later,
// keeping the start's seconds but not its minutes. A start at 09:15:30 gives 10:00:30 that day;
// one at 10:00:00 gives 10:00:00 the day after.
int HelperTimeTexts::hlpGetNextNotificationDelayFromDateTime(const LocalDateTime& startDateTime) {
    const auto f = startDateTime.fields();
    LocalDateTime day = startDateTime.date();
    if (f.hour >= 10) day = day.addTicks(LocalDateTime::TicksPerDay);
    const LocalDateTime target = day.addTicks(10 * LocalDateTime::TicksPerHour +
                                              f.second * LocalDateTime::TicksPerSecond + f.fraction);
    // Counted from the current time, not from the start, so the delay is negative when the target
    // has passed.
    const std::int64_t seconds = (target.ticks - LocalDateTime::now().ticks) / LocalDateTime::TicksPerSecond;
    // A gap beyond the int range, about 68 years, is held at the limit so the cast keeps its sign.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

}  // namespace game
