#pragma once
// JSON helpers for the table code (included by .cpp files only): parse failures are FormatErrors, a
// value of the wrong kind a DataLoadError; `what` names the value in the message.
#include <string_view>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "base/Errors.h"

namespace game::jsonparse {

inline boost::json::value parse(std::string_view text, std::string_view what) {
    boost::json::error_code ec;
    boost::json::value v = boost::json::parse(text, ec);
    if (ec) throw FormatError(fmt::format("{}: not valid JSON ({})", what, ec.message()));
    return v;
}

inline const boost::json::array& arrayOf(const boost::json::value& v, std::string_view what) {
    if (const auto* a = v.if_array()) return *a;
    throw DataLoadError(fmt::format("{}: a JSON array was expected", what));
}

inline const boost::json::object& objectOf(const boost::json::value& v, std::string_view what) {
    if (const auto* o = v.if_object()) return *o;
    throw DataLoadError(fmt::format("{}: a JSON object was expected", what));
}

// By value, so that a parsed temporary can be walked safely.
inline boost::json::array arrayValue(boost::json::value v, std::string_view what) {
    arrayOf(v, what);
    return std::move(v.get_array());
}
inline boost::json::object objectValue(boost::json::value v, std::string_view what) {
    objectOf(v, what);
    return std::move(v.get_object());
}

}  // namespace game::jsonparse
