#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace boost::json {
class value;
class array;
}  // namespace boost::json

namespace game {

// Exactly a JSON value: the JSON overloads below are templates on it so that a text literal never
// competes between the text and the JSON-value overloads.
template <class J>
concept JsonValue = std::same_as<J, boost::json::value>;

// Conversions of loosely typed values (game-data cells, JSON values, server texts) and the client's
// millisecond clock. Every "any value" operation first takes the value's text form (hlpTextForm), so
// a number, a string holding the number and a JSON value holding either convert alike.
struct HelperConversions {
    // Text form of a JSON value: a string's characters; an integer's digits; another number with at
    // most 15 significant digits; True/False; an array or object as compact JSON. Null is an error.
    static std::string hlpTextForm(const boost::json::value& value);
    // The one text form of a float, shared with the evaluator: NaN, Infinity and -Infinity for the
    // non-finite values.
    static std::string hlpTextForm(double value);
    static std::string hlpTextForm(std::int64_t value) { return std::to_string(value); }

    // The text without white space at both ends.
    static std::string_view hlpTrim(std::string_view text);

    // Parsers of a text: blanks around and a leading sign allowed. nullopt when the text does not parse.
    static std::optional<std::int32_t> parseInt(std::string_view text);
    static std::optional<std::int64_t> parseLong(std::string_view text);
    static std::optional<float> parseFloat(std::string_view text);
    static std::optional<double> parseDouble(std::string_view text);

    // Lenient conversions: a text that does not parse gives 0.
    static std::int32_t hlpObjectToInt(std::string_view str) { return parseInt(str).value_or(0); }
    static std::int32_t hlpObjectToInt(const JsonValue auto& str) { return hlpObjectToInt(hlpTextForm(str)); }
    static std::int32_t hlpObjectToInt(double str) { return hlpObjectToInt(hlpTextForm(str)); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::int32_t hlpObjectToInt(T str) {
        return hlpObjectToInt(hlpTextForm(static_cast<std::int64_t>(str)));
    }

    static std::int64_t hlpObjectToLong(std::string_view lng) { return parseLong(lng).value_or(0); }
    static std::int64_t hlpObjectToLong(const JsonValue auto& lng) {
        return hlpObjectToLong(hlpTextForm(lng));
    }
    static std::int64_t hlpObjectToLong(double lng) { return hlpObjectToLong(hlpTextForm(lng)); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::int64_t hlpObjectToLong(T lng) {
        return static_cast<std::int64_t>(lng);
    }

    static float hlpObjectToFloat(std::string_view str) { return parseFloat(str).value_or(0.0f); }
    static float hlpObjectToFloat(const JsonValue auto& str) { return hlpObjectToFloat(hlpTextForm(str)); }
    static float hlpObjectToFloat(double str) { return hlpObjectToFloat(hlpTextForm(str)); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static float hlpObjectToFloat(T str) {
        return hlpObjectToFloat(hlpTextForm(static_cast<std::int64_t>(str)));
    }

    // Strict float: a text that is not a number raises FormatError.
    static float hlpObjectToFloat1(std::string_view floatStr);
    static float hlpObjectToFloat1(const JsonValue auto& floatStr) {
        return hlpObjectToFloat1(hlpTextForm(floatStr));
    }
    static float hlpObjectToFloat1(double floatStr) { return hlpObjectToFloat1(hlpTextForm(floatStr)); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static float hlpObjectToFloat1(T floatStr) {
        return hlpObjectToFloat1(hlpTextForm(static_cast<std::int64_t>(floatStr)));
    }

    // The whole-number part before the first '.', read leniently ("12.75" gives 12).
    static std::int32_t GetValue(std::string_view value);

    // JSON arrays. A text that is not JSON array text raises FormatError (the caller's fault).
    // hlpGetArrayByJsonData: an empty text gives an empty list; else each element's text form.
    static std::vector<std::string> hlpGetArrayByJsonData(std::string_view jsonString);
    // The others: an empty text form gives nullopt; else the trimmed text read as an array.
    static std::optional<boost::json::array> hlpGetArrayFromJson(std::string_view json);
    // Defined for boost::json::value only (specialised in the .cpp, where the array type is complete).
    static std::optional<boost::json::array> hlpGetArrayFromJson(const JsonValue auto& json);
    static std::optional<std::vector<float>> hlpGetFloatArrayFromJson(std::string_view json);
    static std::optional<std::vector<float>> hlpGetFloatArrayFromJson(const JsonValue auto& json) {
        return hlpGetFloatArrayFromJson(hlpTextForm(json));
    }
    static std::optional<std::vector<std::int32_t>> hlpGetIntArrayFromJson(std::string_view json);
    static std::optional<std::vector<std::int32_t>> hlpGetIntArrayFromJson(const JsonValue auto& json) {
        return hlpGetIntArrayFromJson(hlpTextForm(json));
    }
    static std::optional<std::vector<std::string>> hlpGetStringArrayFromJson(std::string_view json);
    static std::optional<std::vector<std::string>> hlpGetStringArrayFromJson(const JsonValue auto& json) {
        return hlpGetStringArrayFromJson(hlpTextForm(json));
    }
    // Exactly three elements give their lenient floats; an empty text or another count the zero vector.
    static glm::vec3 hlpGetVector3ArrayFromJson(std::string_view json);
    static glm::vec3 hlpGetVector3ArrayFromJson(const JsonValue auto& json) {
        return hlpGetVector3ArrayFromJson(hlpTextForm(json));
    }

    // Milliseconds since 1970-01-01 UTC from the engine clock (manual in tests).
    static std::int64_t hlpGetMilliseconds();
};

}  // namespace game
