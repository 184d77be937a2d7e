/*
 * Converts the values of expressions between numbers, booleans, texts, date-times and time spans,
 * and orders texts. The Value conversions switch on the kind held, send text to the parsers, and
 * read an empty value as zero, false, empty text or the default date-time. A refused conversion
 * ends in conversionFailed, which throws FormatError. Date-times are tick counts from 0001-01-01;
 * the civil-date helpers turn them into calendar fields and back by way of days since 1970. Date
 * text goes through scanDateText for its shape, then through dateTimeOf and fromParts for its
 * ranges.
 */
#include "data/ExpressionValue.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "base/Errors.h"
#include "core/HelperConversions.h"
#include "engine/Engine.h"

namespace game::ExpressionEvaluation {

namespace {

// Links the two day counts in use: ticks start at 0001-01-01, the civil-date helpers at
// 1970-01-01. fromParts adds it and fields subtracts it.
constexpr std::int64_t DaysTo1970 = 719'162;  // from 0001-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Counts January and February to the year before, so that the year starts in March and a leap
    // day falls at its very end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March as 0, and (153 * m + 2) / 5 gives the days before one: 0 for March, 31
    // for April, 61 for May.
    const unsigned doy = (153 * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 moves the origin to 1970. For 1970-01-01 the
    // era is 4, the year in it 369 and the day of the era 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year, which undoes the shift made in
    // daysFromCivil. With `z` given as 0 this yields 369 + 1600 + 1 = 1970.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

[[noreturn]] void conversionFailed(std::string_view what) {
    throw FormatError(fmt::format("Cannot convert {}", what));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Blanks, optional sign, digits only.
template <class T>
T parseIntegerText(std::string_view text) {
    std::string_view s = trimBlanks(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) conversionFailed(fmt::format("\"{}\" to an integer", text));
    std::uint64_t magnitude = 0;
    for (char c : s) {
        if (!isDigit(c)) conversionFailed(fmt::format("\"{}\" to an integer", text));
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before the multiplication, so `magnitude` cannot wrap. With 1844674407370955161
        // read so far a digit 5 still fits 64 bits, a 6 does not.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            conversionFailed(fmt::format("\"{}\": out of range", text));
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) {
        if (!std::in_range<T>(magnitude)) conversionFailed(fmt::format("\"{}\": out of range", text));
        return static_cast<T>(magnitude);
    }
    // Lets "-0" through for unsigned targets too; a nonzero negative number fails the range test
    // for them below.
    if (magnitude == 0) return 0;
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    if (magnitude > limit) conversionFailed(fmt::format("\"{}\": out of range", text));
    // The magnitude 2^63 has no positive signed 64-bit counterpart to negate, so the lowest value
    // is put in directly.
    const std::int64_t value =
        magnitude == limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    if (!std::in_range<T>(value)) conversionFailed(fmt::format("\"{}\": out of range", text));
    return static_cast<T>(value);
}

// Blanks, optional sign, digits with "," separators, optional fraction, optional exponent.
double parseDoubleText(std::string_view text) {
    std::string_view s = trimBlanks(text);
    std::string clean;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::size_t digits = 0;
    if (i < s.size() && isDigit(s[i])) {
        // Separators are dropped wherever they stand after the first digit, with no check of
        // groups of three: "1,2,3" reads as 123, while ",5" is refused.
        while (i < s.size() && (isDigit(s[i]) || s[i] == ',')) {
            if (s[i] != ',') {
                clean += s[i];
                ++digits;
            }
            ++i;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            clean += s[i++];
            ++digits;
        }
    }
    if (digits == 0) conversionFailed(fmt::format("\"{}\" to a number", text));
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const std::size_t start = j;
        while (j < s.size() && isDigit(s[j])) exponent += s[j++];
        if (j == start) conversionFailed(fmt::format("\"{}\" to a number", text));
        clean += exponent;
        i = j;
    }
    if (i != s.size()) conversionFailed(fmt::format("\"{}\" to a number", text));
    double value = 0;
    const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is refused.
        const auto e = clean.find('e');
        // std::from_chars reports both directions alike, so the sign of the exponent tells them
        // apart: "1e-400" becomes 0 and "1e400" is refused.
        if (e == std::string::npos || clean[e + 1] != '-')
            conversionFailed(fmt::format("\"{}\": out of range", text));
        value = 0;
    } else if (r.ec != std::errc()) {
        conversionFailed(fmt::format("\"{}\" to a number", text));
    }
    return negative ? -value : value;
}

template <class T>
T doubleToInteger(double v) {
    const double r = std::nearbyint(v);  // default rounding: halves to the even neighbour
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    // 2^N for the N-bit range end, exact as a double.
    constexpr double hi =
        std::is_signed_v<T> ? -lo : 2.0 * (static_cast<double>(std::numeric_limits<T>::max() / 2) + 1);
    // Written as a negation so that NaN, which fails both comparisons, is refused. The upper end
    // is excluded: 2147483647.5 rounds to 2147483648, which does not fit an Int32, and casting it
    // would be undefined.
    if (!(r >= lo && r < hi))
        conversionFailed(fmt::format("{} to an integer: out of range", HelperConversions::hlpTextForm(v)));
    return static_cast<T>(r);
}

template <class T>
T integerToInteger(auto v) {
    if (!std::in_range<T>(v)) conversionFailed(fmt::format("{}: out of range", v));
    return static_cast<T>(v);
}

// Holds the rules shared by toInt32, toInt64, toUInt32 and toUInt64; only the range differs
// between them.
template <class T>
T toInteger(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Nothing:
            return 0;
        case Value::Kind::Double:
            return doubleToInteger<T>(value.as<double>());
        case Value::Kind::Int32:
            return integerToInteger<T>(value.as<std::int32_t>());
        case Value::Kind::Int64:
            return integerToInteger<T>(value.as<std::int64_t>());
        case Value::Kind::UInt64:
            return integerToInteger<T>(value.as<std::uint64_t>());
        case Value::Kind::UInt32:
            return integerToInteger<T>(value.as<std::uint32_t>());
        case Value::Kind::Boolean:
            return value.as<bool>() ? 1 : 0;
        case Value::Kind::Text:
            return parseIntegerText<T>(value.as<std::string>());
        case Value::Kind::DateTime:
            conversionFailed("a date-time to an integer");
        case Value::Kind::TimeSpan:
            conversionFailed("a time span to an integer");
    }
    conversionFailed("value");
}

std::string two(int v) {
    return fmt::format("{:02}", v);
}

// Gives both cases of a letter one weight, leaving case to compareTexts. The ranges do not
// overlap: other bytes stay below 256, digits take 500 to 509 and letters 1000 to 1050.
int collationWeight(unsigned char c) {
    if (c >= 'a' && c <= 'z') return 1000 + (c - 'a') * 2;
    if (c >= 'A' && c <= 'Z') return 1000 + (c - 'A') * 2;
    if (c >= '0' && c <= '9') return 500 + (c - '0');
    return c;  // blanks and punctuation before digits, other bytes by code
}

// Reads a number of exactly `minDigits` to `maxDigits` digits that no further digit follows.
bool readDigits(std::string_view s, std::size_t& i, int minDigits, int maxDigits, int& out) {
    std::size_t j = i;
    int value = 0;
    while (j < s.size() && isDigit(s[j])) {
        // A further digit is a failure, not a stopping point: "123" with a limit of 2 gives false.
        // `i` and `out` change on success alone.
        if (static_cast<int>(j - i) == maxDigits) return false;
        value = value * 10 + (s[j] - '0');
        ++j;
    }
    if (static_cast<int>(j - i) < minDigits) return false;
    out = value;
    i = j;
    return true;
}

}  // namespace

bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view s) {
    return HelperConversions::hlpTrim(s);
}

// ---- DateTime ----

int DateTime::daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before daysInMonth uses it as an index, so the order of these tests
    // matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        conversionFailed(
            fmt::format("{}/{}/{} {}:{}:{} to a date-time", month, day, year, hour, minute, second));
    const std::int64_t days = daysFromCivil(year, month, day) + DaysTo1970;
    return DateTime{days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                    second * TicksPerSecond};
}

DateTime DateTime::fromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) conversionFailed("a date-time out of range");
    return DateTime{ticks};
}

DateTime DateTime::localFromUtcMilliseconds(std::int64_t utcMilliseconds) {
    // Rounds down for times before 1970: -1 ms gives second -1, where plain division would give 0.
    std::time_t seconds = static_cast<std::time_t>(utcMilliseconds / 1000 - (utcMilliseconds % 1000 < 0));
    std::tm local{};
    long offset = 0;
    // Uses the zone offset in force at that moment, and keeps UTC when the platform cannot convert
    // the time.
    if (localtime_r(&seconds, &local)) offset = local.tm_gmtoff;
    const std::int64_t localMs = utcMilliseconds + static_cast<std::int64_t>(offset) * 1000;
    return fromTicks(localMs * TicksPerMillisecond + UnixEpochTicks);
}

DateTime DateTime::now() {
    return localFromUtcMilliseconds(engine::Engine::currentClock().utcMilliseconds());
}

DateTime::Fields DateTime::fields() const {
    Fields f{};
    const std::int64_t days = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    civilFromDays(days - DaysTo1970, f.year, f.month, f.day);
    f.hour = static_cast<int>(rest / TicksPerHour);
    rest %= TicksPerHour;
    f.minute = static_cast<int>(rest / TicksPerMinute);
    rest %= TicksPerMinute;
    f.second = static_cast<int>(rest / TicksPerSecond);
    f.fraction = rest % TicksPerSecond;
    f.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
    return f;
}

DateTime DateTime::addTicks(std::int64_t delta) const {
    // Compares against the room left on either side instead of adding first, so a huge `delta`
    // cannot overflow. This relies on `ticks` lying between 0 and MaxTicks.
    if (delta > MaxTicks - ticks || delta < -ticks) conversionFailed("a date-time out of range");
    return DateTime{ticks + delta};
}

DateTime DateTime::addMonths(std::int64_t months) const {
    const Fields f = fields();
    const std::int64_t index = static_cast<std::int64_t>(f.year) * 12 + (f.month - 1) + months;
    if (months > 120000 || months < -120000 || index < 12 || index > 9999 * 12 + 11)
        conversionFailed("a date-time out of range");
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    // A day the target month lacks becomes its last day: 2024-01-31 plus one month has index
    // 24289, which is February 2024, and day 29.
    const int day = std::min(f.day, daysInMonth(year, month));
    return DateTime{fromParts(year, month, day).ticks + ticks % TicksPerDay};
}

// Reads month, day and year, then a time if one follows, and reports in `end` where it stopped.
// Text left after that is not an error here; parseDateTime and the scanner compare `end` with what
// they expect.
std::optional<DateText> scanDateText(std::string_view s, std::size_t i) {
    DateText d{};
    const auto separator = [&]() {
        if (i < s.size() && (s[i] == '/' || s[i] == '-')) return ++i, true;
        return false;
    };
    if (!readDigits(s, i, 1, 2, d.month) || !separator() || !readDigits(s, i, 1, 2, d.day) || !separator())
        return std::nullopt;
    std::size_t yearDigits = 0;
    while (i + yearDigits < s.size() && isDigit(s[i + yearDigits]) && yearDigits < 4) ++yearDigits;
    if (yearDigits < 2) return std::nullopt;
    // Three digits are read as a two-digit year with a digit left over, so "1/2/203" stops before
    // the 3 and parseDateTime, which needs the whole text, refuses it.
    if (yearDigits == 3) yearDigits = 2;
    for (std::size_t k = 0; k < yearDigits; ++k) d.year = d.year * 10 + (s[i + k] - '0');
    // Two-digit years cover 1930 to 2029: 29 gives 2029 and 30 gives 1930.
    if (yearDigits == 2) d.year += d.year < 30 ? 2000 : 1900;
    i += yearDigits;
    d.end = i;
    // The time of day is all or nothing.
    std::size_t j = i;
    while (j < s.size() && isBlankChar(s[j])) ++j;
    int hour = 0, minute = 0, second = 0;
    // From here on an incomplete time returns `d` with `end` still after the year, as in "1/2/2020
    // 5:7", where the minutes lack a digit.
    if (j == i || !readDigits(s, j, 1, 2, hour) || j >= s.size() || s[j] != ':') return d;
    ++j;
    if (j + 2 > s.size() || !isDigit(s[j]) || !isDigit(s[j + 1])) return d;
    minute = (s[j] - '0') * 10 + (s[j + 1] - '0');
    j += 2;
    if (j + 2 < s.size() && s[j] == ':' && isDigit(s[j + 1]) && isDigit(s[j + 2])) {
        second = (s[j + 1] - '0') * 10 + (s[j + 2] - '0');
        j += 3;
    }
    while (j < s.size() && isBlankChar(s[j])) ++j;
    d.marker = 0;
    if (j + 2 <= s.size()) {
        const std::string_view marker = s.substr(j, 2);
        if (equalsIgnoreCase(marker, "AM")) d.marker = 1;
        if (equalsIgnoreCase(marker, "PM")) d.marker = 2;
        if (d.marker != 0) j += 2;
    }
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    d.end = j;
    return d;
}

DateTime dateTimeOf(const DateText& d) {
    int hour = d.hour;
    // On the 12-hour clock 12 stands for 0: 12 AM gives 0, 12 PM gives 12 and 5 PM gives 17.
    // Without a marker the hour goes on unchanged and fromParts checks it.
    if (d.marker != 0) {
        if (hour > 12) conversionFailed(fmt::format("{} with AM or PM to a date-time", hour));
        hour = hour % 12 + (d.marker == 2 ? 12 : 0);
    }
    return DateTime::fromParts(d.year, d.month, d.day, hour, d.minute, d.second);
}

DateTime parseDateTime(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    const auto d = scanDateText(s, 0);
    if (!d || d->end != s.size()) conversionFailed(fmt::format("\"{}\" to a date-time", text));
    return dateTimeOf(*d);
}

// ---- text forms ----

std::string formatTimeSpan(TimeSpan span) {
    const bool negative = span.ticks < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
    // not fit the signed type.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(span.ticks) : static_cast<std::uint64_t>(span.ticks);
    const auto perDay = static_cast<std::uint64_t>(DateTime::TicksPerDay);
    const std::uint64_t days = magnitude / perDay;
    std::uint64_t rest = magnitude % perDay;
    const auto h = rest / DateTime::TicksPerHour;
    rest %= DateTime::TicksPerHour;
    const auto m = rest / DateTime::TicksPerMinute;
    rest %= DateTime::TicksPerMinute;
    const auto s = rest / DateTime::TicksPerSecond;
    const auto fraction = rest % DateTime::TicksPerSecond;
    std::string out = negative ? "-" : "";
    // Days and fraction appear when nonzero: 26 hours give "1.02:00:00" and minus 90 minutes
    // "-01:30:00".
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", h, m, s);
    if (fraction > 0) out += fmt::format(".{:07}", fraction);
    return out;
}

// Orders by weight without regard to case, then by length, then by case with lower case first: "a"
// before "B", "A" before "ab", "a" before "A". Only identical texts give 0.
int compareTexts(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = collationWeight(static_cast<unsigned char>(a[i]));
        const int wb = collationWeight(static_cast<unsigned char>(b[i]));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        // Equal weights with different characters can only be the two cases of one letter, so
        // testing one side is enough.
        const bool lowerA = a[i] >= 'a' && a[i] <= 'z';
        return lowerA ? -1 : 1;
    }
    return 0;
}

// ---- Value ----

double Value::toDouble() const {
    switch (kind()) {
        case Kind::Nothing:
            return 0;
        case Kind::Double:
            return as<double>();
        case Kind::Int32:
            return as<std::int32_t>();
        case Kind::Int64:
            return static_cast<double>(as<std::int64_t>());
        case Kind::UInt64:
            return static_cast<double>(as<std::uint64_t>());
        case Kind::UInt32:
            return as<std::uint32_t>();
        case Kind::Boolean:
            return as<bool>() ? 1 : 0;
        case Kind::Text:
            return parseDoubleText(as<std::string>());
        case Kind::DateTime:
            conversionFailed("a date-time to a number");
        case Kind::TimeSpan:
            conversionFailed("a time span to a number");
    }
    conversionFailed("value");
}

std::int32_t Value::toInt32() const {
    return toInteger<std::int32_t>(*this);
}
std::int64_t Value::toInt64() const {
    return toInteger<std::int64_t>(*this);
}
std::uint32_t Value::toUInt32() const {
    return toInteger<std::uint32_t>(*this);
}
std::uint64_t Value::toUInt64() const {
    return toInteger<std::uint64_t>(*this);
}

bool Value::toBool() const {
    switch (kind()) {
        case Kind::Nothing:
            return false;
        case Kind::Double:
            return as<double>() != 0;
        case Kind::Int32:
            return as<std::int32_t>() != 0;
        case Kind::Int64:
            return as<std::int64_t>() != 0;
        case Kind::UInt64:
            return as<std::uint64_t>() != 0;
        case Kind::UInt32:
            return as<std::uint32_t>() != 0;
        case Kind::Boolean:
            return as<bool>();
        case Kind::Text: {
            // Accepts the two words in any letter case and nothing else, so the text "1" is
            // refused though the number 1 is true.
            const std::string_view s = trimBlanks(as<std::string>());
            if (equalsIgnoreCase(s, "true")) return true;
            if (equalsIgnoreCase(s, "false")) return false;
            conversionFailed(fmt::format("\"{}\" to a boolean", as<std::string>()));
        }
        case Kind::DateTime:
            conversionFailed("a date-time to a boolean");
        case Kind::TimeSpan:
            conversionFailed("a time span to a boolean");
    }
    conversionFailed("value");
}

DateTime Value::toDateTime() const {
    switch (kind()) {
        case Kind::Nothing:
            return DateTime{};
        case Kind::DateTime:
            return as<DateTime>();
        case Kind::Text:
            return parseDateTime(as<std::string>());
        default:
            conversionFailed(fmt::format("{} to a date-time", toText()));
    }
}

std::string Value::toText() const {
    switch (kind()) {
        case Kind::Nothing:
            return {};
        case Kind::Double:
            return HelperConversions::hlpTextForm(as<double>());
        case Kind::Int32:
            return std::to_string(as<std::int32_t>());
        case Kind::Int64:
            return std::to_string(as<std::int64_t>());
        case Kind::UInt64:
            return std::to_string(as<std::uint64_t>());
        case Kind::UInt32:
            return std::to_string(as<std::uint32_t>());
        case Kind::Boolean:
            return as<bool>() ? "True" : "False";
        case Kind::Text:
            return as<std::string>();
        case Kind::DateTime: {
            // Fixed month/day/year form on a 24-hour clock that parseDateTime can read back; the
            // fraction of a second is dropped.
            const auto f = as<DateTime>().fields();
            return fmt::format("{}/{}/{:04} {}:{}:{}", two(f.month), two(f.day), f.year, two(f.hour),
                               two(f.minute), two(f.second));
        }
        case Kind::TimeSpan:
            return formatTimeSpan(as<TimeSpan>());
    }
    return {};
}

}  // namespace game::ExpressionEvaluation
