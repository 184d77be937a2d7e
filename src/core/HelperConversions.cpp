/*
 * Converts loosely typed input to numbers, lists and vectors by way of text. A JSON value is first
 * written in its text form; number text is then trimmed and must parse as a whole, with nullopt
 * for a failure. The lenient conversions turn that nullopt into 0, while the strict float throws
 * FormatError. Array text goes through one JSON parser that throws on malformed input, and its
 * elements come back through the same text forms, so numbers inside an array convert like single
 * values.
 */
#include "core/HelperConversions.h"

#include <charconv>
#include <cmath>
#include <string>

#include <fmt/compile.h>
#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"
#include "engine/Engine.h"

namespace json = boost::json;

namespace game {

namespace {

// A fixed set of characters, so the result does not depend on the locale as std::isspace does.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes a leading '-' but not '+'; the whole trimmed text must be consumed.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus sign and parse as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T out{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) {
        // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
        for (char c : text) {
            if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
                  c == 'e' || c == 'E'))
                return std::nullopt;
        }
        r = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    } else {
        r = std::from_chars(text.data(), text.data() + text.size(), out);
    }
    // Rejects text that is only partly a number, such as "12abc" or "12.0" for an integer, and
    // values out of range: "2147483648" gives nullopt for a 32-bit integer instead of wrapping.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

json::array parseArrayText(std::string_view text) {
    json::error_code ec;
    json::value v = json::parse(trimmed(text), ec);
    if (ec) throw FormatError(fmt::format("not JSON array text: {}", ec.message()));
    if (!v.is_array()) throw FormatError("JSON text is not an array");
    return std::move(v.as_array());
}

std::optional<json::array> arrayFromText(std::string_view text) {
    // Tested before any trimming: "" gives nullopt, but a text of blanks reaches the JSON parser
    // and throws.
    if (text.empty()) return std::nullopt;
    return parseArrayText(text);
}

// Converts every element or none: an exception from `convert` ends the whole call. With the
// lenient converters "x" becomes 0, but a JSON null has no text form and throws ArgumentError.
template <class T, class Convert>
std::optional<std::vector<T>> convertArray(std::string_view text, Convert convert) {
    auto arr = arrayFromText(text);
    if (!arr) return std::nullopt;
    std::vector<T> out;
    out.reserve(arr->size());
    for (const auto& element : *arr) out.push_back(convert(element));
    return out;
}

glm::vec3 vector3FromText(std::string_view text) {
    // Trimmed here first, so a text of blanks counts as empty and gives the zero vector instead of
    // an error.
    auto arr = arrayFromText(trimmed(text));
    if (!arr || arr->size() != 3) return glm::vec3(0.0f);
    return {HelperConversions::hlpObjectToFloat((*arr)[0]), HelperConversions::hlpObjectToFloat((*arr)[1]),
            HelperConversions::hlpObjectToFloat((*arr)[2])};
}

}  // namespace

std::string_view HelperConversions::hlpTrim(std::string_view text) {
    return trimmed(text);
}

std::string HelperConversions::hlpTextForm(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Locale-independent, with an exponent from 1E+15 and below 1E-04.
    return fmt::format(FMT_COMPILE("{:.15G}"), value);
}

std::string HelperConversions::hlpTextForm(const json::value& value) {
    switch (value.kind()) {
        case json::kind::string:
            return std::string(value.get_string());
        case json::kind::int64:
            return std::to_string(value.get_int64());
        case json::kind::uint64:
            return std::to_string(value.get_uint64());
        case json::kind::double_:
            return hlpTextForm(value.get_double());
        case json::kind::bool_:
            return value.get_bool() ? "True" : "False";
        case json::kind::array:
        case json::kind::object:
            return json::serialize(value);
        case json::kind::null:
            break;
    }
    throw ArgumentError("a null value has no text form");
}

std::optional<std::int32_t> HelperConversions::parseInt(std::string_view text) {
    return parseNumber<std::int32_t>(text);
}
std::optional<std::int64_t> HelperConversions::parseLong(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}
// The range is that of float, so "1e50" gives nullopt here although `parseDouble` accepts it.
std::optional<float> HelperConversions::parseFloat(std::string_view text) {
    auto f = parseNumber<float>(text);
    if (f && !std::isfinite(*f)) return std::nullopt;
    return f;
}
std::optional<double> HelperConversions::parseDouble(std::string_view text) {
    auto d = parseNumber<double>(text);
    if (d && !std::isfinite(*d)) return std::nullopt;
    return d;
}

float HelperConversions::hlpObjectToFloat1(std::string_view floatStr) {
    auto f = parseFloat(floatStr);
    if (!f) throw FormatError(fmt::format("'{}' is not a number", floatStr));
    return *f;
}

std::int32_t HelperConversions::GetValue(std::string_view value) {
    // Without a '.' `find` returns npos and the whole text is read; ".5" leaves an empty text,
    // which gives 0.
    return hlpObjectToInt(value.substr(0, value.find('.')));
}

std::vector<std::string> HelperConversions::hlpGetArrayByJsonData(std::string_view jsonString) {
    std::vector<std::string> out;
    if (jsonString.empty()) return out;
    // For example, [1,"a",true] gives "1", "a" and "True".
    for (const auto& element : parseArrayText(jsonString)) out.push_back(hlpTextForm(element));
    return out;
}

std::optional<json::array> HelperConversions::hlpGetArrayFromJson(std::string_view json) {
    return arrayFromText(json);
}

// Going through the text form lets a JSON string that holds "[1,2]" read like a real array, since
// its quotes are gone by then. An empty string gives nullopt and a null throws ArgumentError.
template <>
std::optional<json::array> HelperConversions::hlpGetArrayFromJson<json::value>(const json::value& json) {
    return arrayFromText(hlpTextForm(json));
}

std::optional<std::vector<float>> HelperConversions::hlpGetFloatArrayFromJson(std::string_view json) {
    return convertArray<float>(json, [](const json::value& e) { return hlpObjectToFloat(e); });
}
std::optional<std::vector<std::int32_t>> HelperConversions::hlpGetIntArrayFromJson(std::string_view json) {
    // A fraction is not cut off but fails the integer parse: [3,"4",5.5] gives 3, 4 and 0.
    return convertArray<std::int32_t>(json, [](const json::value& e) { return hlpObjectToInt(e); });
}
std::optional<std::vector<std::string>> HelperConversions::hlpGetStringArrayFromJson(std::string_view json) {
    return convertArray<std::string>(json, [](const json::value& e) { return hlpTextForm(e); });
}

glm::vec3 HelperConversions::hlpGetVector3ArrayFromJson(std::string_view json) {
    return vector3FromText(json);
}

std::int64_t HelperConversions::hlpGetMilliseconds() {
    return engine::Engine::currentClock().utcMilliseconds();
}

}  // namespace game
