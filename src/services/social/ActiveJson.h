#pragma once
// Included by the activity service's .cpp files only: the JSON readers of the activity texts.
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "base/Errors.h"

namespace game::activejson {

// A JSON text; FormatError naming `what` when it does not parse.
inline boost::json::value parse(std::string_view text, const char* what) {
    boost::json::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    if (error) throw FormatError(std::string(what) + " is not JSON: " + std::string(text));
    return value;
}

// A member that may also be given as JSON text.
inline boost::json::value nested(const boost::json::value& value, const char* what) {
    if (const auto* text = value.if_string()) return parse(*text, what);
    return value;
}

inline const boost::json::object& objectOf(const boost::json::value& value, const char* what) {
    if (!value.is_object()) throw FormatError(std::string(what) + " is not a JSON object");
    return value.as_object();
}

}  // namespace game::activejson
