#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace game::ExpressionEvaluation {

// Local calendar date and time of day without a time zone, in 100-nanosecond ticks since
// 0001-01-01 00:00:00 (the range ends at 9999-12-31 23:59:59.9999999).
struct DateTime {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;

    struct Fields {
        int year, month, day, hour, minute, second;
        std::int64_t fraction;  // ticks within the second
        int dayOfWeek;          // 0 is Sunday
    };

    // Fails (FormatError) for an impossible date or time.
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Fails (FormatError) when the result leaves the range.
    static DateTime fromTicks(std::int64_t ticks);
    // The local date and time of a UTC instant, by the device's time zone at that instant.
    static DateTime localFromUtcMilliseconds(std::int64_t utcMilliseconds);
    // The device's current local date and time (engine clock).
    static DateTime now();

    Fields fields() const;
    DateTime date() const { return DateTime{ticks - ticks % TicksPerDay}; }
    DateTime addTicks(std::int64_t delta) const;    // fails when out of range
    DateTime addMonths(std::int64_t months) const;  // keeps the day where the target month has it

    static int daysInMonth(int year, int month);
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// Signed count of 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;
    friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

// One value of the expression language. Conversions follow fixed, locale-independent rules and raise
// FormatError where a kind does not convert.
class Value {
public:
    enum class Kind { Nothing, Double, Int32, Int64, UInt64, UInt32, Boolean, Text, DateTime, TimeSpan };

    Value() = default;
    Value(double v) : v_(v) {}
    Value(std::int32_t v) : v_(v) {}
    Value(std::int64_t v) : v_(v) {}
    Value(std::uint64_t v) : v_(v) {}
    Value(std::uint32_t v) : v_(v) {}
    Value(bool v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(DateTime v) : v_(v) {}
    Value(TimeSpan v) : v_(v) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNothing() const { return kind() == Kind::Nothing; }
    bool isText() const { return kind() == Kind::Text; }
    bool isDateTime() const { return kind() == Kind::DateTime; }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(v_);
    }

    double toDouble() const;
    std::int32_t toInt32() const;
    std::int64_t toInt64() const;
    std::uint32_t toUInt32() const;
    std::uint64_t toUInt64() const;
    bool toBool() const;
    DateTime toDateTime() const;
    // The text form: "True"/"False", general float form, MM/dd/yyyy HH:mm:ss, [-][d.]hh:mm:ss[.fffffff].
    std::string toText() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, double, std::int32_t, std::int64_t, std::uint64_t, std::uint32_t, bool,
                 std::string, DateTime, TimeSpan>
        v_;
};

// Text forms and readers shared by the evaluator and its functions.
std::string formatTimeSpan(TimeSpan span);
// A date in month/day/year order with an optional time of day; fails (FormatError) otherwise.
DateTime parseDateTime(std::string_view text);
// The longest date text (month/day/year, two- or four-digit year, optional h:mm[:ss] and AM/PM) that
// starts at `pos`; `end` is where it stops. Nothing when not even the date part is there.
struct DateText {
    int month, day, year, hour, minute, second;
    int marker;  // 0 none, 1 AM, 2 PM
    std::size_t end;
};
std::optional<DateText> scanDateText(std::string_view text, std::size_t pos);
DateTime dateTimeOf(const DateText& date);  // fails for an impossible date
// Dictionary order of texts: letters alphabetically first, letter case (lower first) only on a tie.
int compareTexts(std::string_view a, std::string_view b);
bool isBlankChar(char c);
std::string_view trimBlanks(std::string_view text);

}  // namespace game::ExpressionEvaluation
