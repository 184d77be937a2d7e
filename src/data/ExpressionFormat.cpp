#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Errors.h"
#include "data/ExpressionFunctions.h"

namespace game::ExpressionEvaluation {

namespace {

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Fixed-point digits of |value| with `places` decimals, as integer and fraction digits.
void fixedDigits(double value, int places, std::string& integer, std::string& fraction) {
    const std::string text = fmt::format("{:.{}f}", std::fabs(value), places);
    const auto point = text.find('.');
    integer = text.substr(0, point);
    fraction = point == std::string::npos ? "" : text.substr(point + 1);
}

bool allZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string fixedText(double value, int places, bool grouped) {
    std::string integer, fraction;
    fixedDigits(value, places, integer, fraction);
    std::string out = value < 0 && !allZero(integer, fraction) ? "-" : "";
    out += grouped ? groupThousands(integer) : integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string exponentText(double value, int places, char letter) {
    std::string text = fmt::format("{:.{}e}", value, places);  // d.ddde+XX
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    while (digits.size() < 3) digits = "0" + digits;
    return mantissa + letter + sign + digits;
}

std::string generalText(double value, int precision, char letter) {
    if (precision <= 0) precision = 15;
    return letter == 'g' ? fmt::format("{:.{}g}", value, precision)
                         : fmt::format("{:.{}G}", value, precision);
}

std::string standardNumber(double value, char letter, int precision) {
    switch (letter) {
        case 'F':
        case 'f':
            return fixedText(value, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return fixedText(value, precision < 0 ? 2 : precision, true);
        case 'P':
        case 'p':
            return fixedText(value * 100, precision < 0 ? 2 : precision, true) + " %";
        case 'E':
        case 'e':
            return exponentText(value, precision < 0 ? 6 : precision, letter);
        case 'G':
        case 'g':
            return generalText(value, precision, letter);
        default:
            throw FormatError(fmt::format("Format specifier was invalid: {}", letter));
    }
}

// A picture of 0, #, the point, the comma, % and literal characters ('quoted', "quoted" or \escaped).
std::string customNumber(double value, std::string_view format) {
    struct Element {
        char kind;  // '0', '#', '.', ',', '%', or 'L' for a literal
        std::string text;
    };
    std::vector<Element> elements;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const auto end = format.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? format.size() : end;
            elements.push_back({'L', std::string(format.substr(i + 1, stop - i - 1))});
            i = stop;
        } else if (c == '\\' && i + 1 < format.size()) {
            elements.push_back({'L', std::string(1, format[++i])});
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            elements.push_back({c, {}});
        } else {
            elements.push_back({'L', std::string(1, c)});
        }
    }
    bool seenPoint = false, grouped = false;
    int integerSlots = 0, minInteger = 0, fractionSlots = 0, minFraction = 0, scale = 0;
    bool seenZero = false;
    int pendingCommas = 0;
    for (const auto& e : elements) {
        if (e.kind == '.') {
            if (!seenPoint) scale += pendingCommas, pendingCommas = 0;
            seenPoint = true;
        } else if (e.kind == '0' || e.kind == '#') {
            if (seenPoint) {
                ++fractionSlots;
                if (e.kind == '0') minFraction = fractionSlots;
            } else {
                if (pendingCommas > 0 && integerSlots > 0) grouped = true;
                pendingCommas = 0;
                ++integerSlots;
                seenZero = seenZero || e.kind == '0';
                if (seenZero) ++minInteger;
            }
        } else if (e.kind == ',' && !seenPoint) {
            ++pendingCommas;
        } else if (e.kind == '%') {
            value *= 100;
        }
    }
    if (!seenPoint) scale += pendingCommas;
    value /= std::pow(1000.0, scale);

    std::string integer, fraction;
    fixedDigits(value, fractionSlots, integer, fraction);
    if (integer == "0") integer.clear();
    while (static_cast<int>(integer.size()) < minInteger) integer = "0" + integer;
    while (static_cast<int>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();
    const bool negative = value < 0 && !allZero(integer, fraction);

    // Integer digits fill the slots from the right; any surplus goes into the first slot.
    std::string out = negative ? "-" : "";
    std::size_t nextDigit = 0;
    int slot = 0, fractionIndex = 0;
    const auto emitDigits = [&](std::size_t count) {
        for (std::size_t k = 0; k < count && nextDigit < integer.size(); ++k) {
            out += integer[nextDigit++];
            const std::size_t remaining = integer.size() - nextDigit;
            if (grouped && remaining > 0 && remaining % 3 == 0) out += ',';
        }
    };
    seenPoint = false;
    for (const auto& e : elements) {
        switch (e.kind) {
            case 'L':
                out += e.text;
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '.':
                if (!seenPoint && !fraction.empty()) out += '.';
                seenPoint = true;
                break;
            default:
                if (seenPoint) {
                    if (fractionIndex < static_cast<int>(fraction.size())) out += fraction[fractionIndex];
                    ++fractionIndex;
                } else {
                    const auto digits = static_cast<int>(integer.size());
                    emitDigits(static_cast<std::size_t>(slot == 0 ? std::max(0, digits - integerSlots + 1)
                                                                  : (slot >= integerSlots - digits ? 1 : 0)));
                    ++slot;
                }
        }
    }
    return out;
}

// One letter: plain digits; two or more: at least two digits.
std::string number(int letters, int value) {
    return letters == 1 ? std::to_string(value) : fmt::format("{:02}", value);
}

std::string customDate(const DateTime& value, std::string_view format) {
    const auto f = value.fields();
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                if (n <= 2)
                    out += number(n, f.year % 100);
                else
                    out += fmt::format("{:0{}}", f.year, n);
                break;
            case 'M':
                if (n <= 2)
                    out += number(n, f.month);
                else
                    out +=
                        n == 3 ? std::string(MonthNames[f.month - 1]).substr(0, 3) : MonthNames[f.month - 1];
                break;
            case 'd':
                if (n <= 2)
                    out += number(n, f.day);
                else
                    out += n == 3 ? std::string(DayNames[f.dayOfWeek]).substr(0, 3) : DayNames[f.dayOfWeek];
                break;
            case 'H':
                out += number(n, f.hour);
                break;
            case 'h':
                out += number(n, f.hour % 12 == 0 ? 12 : f.hour % 12);
                break;
            case 'm':
                out += number(n, f.minute);
                break;
            case 's':
                out += number(n, f.second);
                break;
            case 'f':
            case 'F': {
                const int digits = std::min(n, 7);
                std::string text = fmt::format("{:07}", f.fraction).substr(0, digits);
                if (c == 'F') {
                    while (!text.empty() && text.back() == '0') text.pop_back();
                }
                out += text;
                break;
            }
            case 't':
                out += n == 1 ? (f.hour < 12 ? "A" : "P") : (f.hour < 12 ? "AM" : "PM");
                break;
            case '\'':
            case '"': {
                const auto end = format.find(c, i + 1);
                const std::size_t stop = end == std::string_view::npos ? format.size() : end;
                out += format.substr(i + 1, stop - i - 1);
                i = stop + 1;
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;  // marks a one-letter custom pattern
            default:
                out.append(run, c);
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (format.empty()) return Value(value).toText();
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const bool letter = (format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z');
    if (letter && format.size() <= 3) {
        bool digits = true;
        for (std::size_t i = 1; i < format.size(); ++i) digits = digits && isDigit(format[i]);
        if (digits) {
            const int precision = format.size() > 1 ? std::stoi(std::string(format.substr(1))) : -1;
            return standardNumber(value, format[0], precision);
        }
    }
    return customNumber(value, format);
}

std::string FormatDate(const DateTime& value, std::string_view format) {
    if (format.empty()) return Value(value).toText();
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd':
                return customDate(value, "MM/dd/yyyy");
            case 'D':
                return customDate(value, "dddd, dd MMMM yyyy");
            case 'f':
                return customDate(value, "dddd, dd MMMM yyyy HH:mm");
            case 'F':
            case 'U':
                return customDate(value, "dddd, dd MMMM yyyy HH:mm:ss");
            case 'g':
                return customDate(value, "MM/dd/yyyy HH:mm");
            case 'G':
                return customDate(value, "MM/dd/yyyy HH:mm:ss");
            case 'M':
            case 'm':
                return customDate(value, "MMMM dd");
            case 'O':
            case 'o':
                return customDate(value, "yyyy-MM-dd'T'HH:mm:ss.fffffff");
            case 'R':
            case 'r':
                return customDate(value, "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
            case 's':
                return customDate(value, "yyyy-MM-dd'T'HH:mm:ss");
            case 't':
                return customDate(value, "HH:mm");
            case 'T':
                return customDate(value, "HH:mm:ss");
            case 'u':
                return customDate(value, "yyyy-MM-dd HH:mm:ss'Z'");
            case 'Y':
            case 'y':
                return customDate(value, "yyyy MMMM");
            default:
                throw FormatError(fmt::format("Format specifier was invalid: {}", format));
        }
    }
    return customDate(value, format);
}

}  // namespace game::ExpressionEvaluation
