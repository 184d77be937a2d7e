#include "data/ExpressionFunctions.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <numbers>
#include <unordered_map>

#include <fmt/format.h>

#include "base/Errors.h"

namespace game::ExpressionEvaluation {

namespace {

using Args = std::optional<std::vector<Value>>;

// Positional access; a missing argument fails the call.
class Arguments {
public:
    Arguments(std::string_view name, const Args& args) : name_(name), args_(args) {}
    std::size_t count() const { return args_ ? args_->size() : 0; }
    const Value& at(std::size_t i) const {
        if (i >= count()) throw ArgumentError(fmt::format("Missing argument {} of {}()", i + 1, name_));
        return (*args_)[i];
    }
    double x(std::size_t i = 0) const { return at(i).toDouble(); }
    std::int32_t n(std::size_t i) const { return at(i).toInt32(); }
    DateTime d(std::size_t i = 0) const { return at(i).toDateTime(); }

private:
    std::string_view name_;
    const Args& args_;
};

using Builtin = Value (*)(const Arguments&, const CallContext&);

DateTime addUnits(const Arguments& a, std::int64_t unit) {
    std::int64_t delta = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(a.n(1)), unit, &delta))
        throw FormatError("Cannot convert a date-time out of range");
    return a.d(0).addTicks(delta);
}

// Logarithm to a base, with the usual answers for the degenerate bases.
double logBase(double x, double base) {
    if (std::isnan(x)) return x;
    if (std::isnan(base)) return base;
    if (base == 1) return std::nan("");
    if (x != 1 && (base == 0 || (std::isinf(base) && base > 0))) return std::nan("");
    return std::log(x) / std::log(base);
}

double roundTo(double value, std::int32_t places) {
    if (places < 0 || places > 15)
        throw ArgumentError("Rounding digits must be between 0 and 15, inclusive.");
    if (std::fabs(value) < 1e16) {
        const double power = std::pow(10.0, places);
        value = std::nearbyint(value * power) / power;
    }
    return value;
}

double largerOf(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::nan("");
    return a > b ? a : b;
}

double smallerOf(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::nan("");
    return a < b ? a : b;
}

std::string currentUserId() {
    std::string name;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        name = found->pw_name;
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;  // empty where the process has no account name
}

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

const std::unordered_map<std::string_view, Builtin>& builtins() {
    using A = const Arguments&;
    using C = const CallContext&;
    static const std::unordered_map<std::string_view, Builtin> table = {
        {"sin", [](A a, C) -> Value { return std::sin(a.x()); }},
        {"cos", [](A a, C) -> Value { return std::cos(a.x()); }},
        {"tan", [](A a, C) -> Value { return std::tan(a.x()); }},
        {"sec", [](A a, C) -> Value { return 1.0 / std::cos(a.x()); }},
        {"csc", [](A a, C) -> Value { return 1.0 / std::sin(a.x()); }},
        {"cot", [](A a, C) -> Value { return 1.0 / std::tan(a.x()); }},
        {"asin", [](A a, C) -> Value { return std::asin(a.x()); }},
        {"acos", [](A a, C) -> Value { return std::acos(a.x()); }},
        {"atan", [](A a, C) -> Value { return std::atan(a.x()); }},
        {"sinh", [](A a, C) -> Value { return std::sinh(a.x()); }},
        {"cosh", [](A a, C) -> Value { return std::cosh(a.x()); }},
        {"tanh", [](A a, C) -> Value { return std::tanh(a.x()); }},
        {"abs", [](A a, C) -> Value { return std::fabs(a.x()); }},
        {"sqrt", [](A a, C) -> Value { return std::sqrt(a.x()); }},
        {"ciel", [](A a, C) -> Value { return std::ceil(a.x()); }},
        {"floor", [](A a, C) -> Value { return std::floor(a.x()); }},
        {"exp", [](A a, C) -> Value { return std::exp(a.x()); }},
        {"log10", [](A a, C) -> Value { return std::log10(a.x()); }},
        {"log", [](A a, C) -> Value { return a.count() > 1 ? logBase(a.x(0), a.x(1)) : std::log(a.x()); }},
        {"max", [](A a, C) -> Value { return largerOf(a.x(0), a.x(1)); }},
        {"min", [](A a, C) -> Value { return smallerOf(a.x(0), a.x(1)); }},
        {"pow", [](A a, C) -> Value { return std::pow(a.x(0), a.x(1)); }},
        {"round",
         [](A a, C) -> Value { return a.count() > 1 ? roundTo(a.x(0), a.n(1)) : std::nearbyint(a.x()); }},
        {"e", [](A, C) -> Value { return std::numbers::e; }},
        {"pi", [](A, C) -> Value { return std::numbers::pi; }},
        {"now", [](A, C) -> Value { return DateTime::now(); }},
        {"today", [](A, C) -> Value { return DateTime::now().date(); }},
        {"mindate", [](A, C) -> Value { return DateTime{0}; }},
        {"maxdate", [](A, C) -> Value { return DateTime{DateTime::MaxTicks}; }},
        {"monthname",
         [](A a, C) -> Value {
             const std::int32_t month = a.n(0);
             if (month < 1 || month > 12) throw ArgumentError(fmt::format("No month {}", month));
             return MonthNames[month - 1];
         }},
        {"adddays", [](A a, C) -> Value { return addUnits(a, DateTime::TicksPerDay); }},
        {"addmonths", [](A a, C) -> Value { return a.d(0).addMonths(a.n(1)); }},
        {"addyears",
         [](A a, C) -> Value { return a.d(0).addMonths(static_cast<std::int64_t>(a.n(1)) * 12); }},
        {"addhours", [](A a, C) -> Value { return addUnits(a, DateTime::TicksPerHour); }},
        {"addminutes", [](A a, C) -> Value { return addUnits(a, DateTime::TicksPerMinute); }},
        {"addseconds", [](A a, C) -> Value { return addUnits(a, DateTime::TicksPerSecond); }},
        {"fmtnum", [](A a, C) -> Value { return FormatNumber(a.x(0), a.at(1).toText()); }},
        {"fmtdate", [](A a, C) -> Value { return FormatDate(a.d(0), a.at(1).toText()); }},
        {"expr",
         [](A a, C context) -> Value {
             ExpressionEval inner(a.at(0).toText(), context.variables, context.handlers);
             return inner.Evaluate();
         }},
        {"cdbl", [](A a, C) -> Value { return a.at(0).toDouble(); }},
        {"cint", [](A a, C) -> Value { return a.at(0).toInt32(); }},
        {"clong", [](A a, C) -> Value { return a.at(0).toInt64(); }},
        {"cuint", [](A a, C) -> Value { return a.at(0).toUInt32(); }},
        {"culong", [](A a, C) -> Value { return a.at(0).toUInt64(); }},
        {"cdatetime", [](A a, C) -> Value { return a.at(0).toDateTime(); }},
        {"str", [](A a, C) -> Value { return a.at(0).toText(); }},
        {"iif",
         [](A a, C) -> Value {
             if (a.count() < 3)
                 return "Invalid Number of Parameters: iif(condition, val if true, val if false)";
             return a.at(0).toBool() ? a.at(1) : a.at(2);
         }},
        {"case",
         [](A a, C) -> Value {
             if (a.count() % 2 != 0)
                 return "Invalid Number of Parameters: case(condition, val, condition2, val2, ...)";
             for (std::size_t i = 0; i + 1 < a.count(); i += 2) {
                 const Value& condition = a.at(i);
                 if (condition.toText() == "else" || condition.toBool()) return a.at(i + 1);
             }
             return Value();
         }},
        {"currentuserid", [](A, C) -> Value { return currentUserId(); }},
    };
    return table;
}

}  // namespace

std::optional<Value> CallBuiltinFunction(std::string_view lowerName, const Args& args,
                                         const CallContext& context) {
    const auto& table = builtins();
    const auto it = table.find(lowerName);
    if (it == table.end()) return std::nullopt;
    return it->second(Arguments(lowerName, args), context);
}

}  // namespace game::ExpressionEvaluation
