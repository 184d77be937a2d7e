#pragma once
// Included by .cpp files only: it brings in Boost.JSON.
#include <boost/json.hpp>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace devserver {

// The game-data JSON, whole; raises std::runtime_error when it cannot be read or is no JSON object.
inline boost::json::object readGameData(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the game data " + file);
    std::stringstream content;
    content << in.rdbuf();
    boost::system::error_code ec;
    boost::json::value root = boost::json::parse(content.str(), ec);
    if (ec || !root.is_object()) throw std::runtime_error(file + " is not JSON");
    return std::move(root.as_object());
}

// A whole number of a row, given as a number or as decimal text; 0 for anything else or nothing.
inline std::int64_t rowNumber(const boost::json::value* v) {
    if (!v) return 0;
    if (v->is_int64()) return v->as_int64();
    if (v->is_uint64()) return static_cast<std::int64_t>(v->as_uint64());
    if (v->is_double()) return static_cast<std::int64_t>(v->as_double());
    if (v->is_string()) {
        std::int64_t out = 0;
        const auto& s = v->as_string();
        std::from_chars(s.data(), s.data() + s.size(), out);
        return out;
    }
    return 0;
}

// The game data keeps some lists and objects as JSON text; either form reads the same.
inline boost::json::value unwrapRow(const boost::json::value& v) {
    if (!v.is_string()) return v;
    boost::system::error_code ec;
    boost::json::value parsed = boost::json::parse(v.as_string(), ec);
    return ec ? v : parsed;
}

// The same for a field that may be missing: null when it is.
inline boost::json::value unwrapRow(const boost::json::value* v) {
    return v ? unwrapRow(*v) : boost::json::value();
}

// A number of a row, given as a number or as JSON text of one; `fallback` for anything else.
inline double rowReal(const boost::json::value& v, double fallback = 0) {
    const boost::json::value u = unwrapRow(v);
    if (u.is_int64()) return static_cast<double>(u.as_int64());
    if (u.is_uint64()) return static_cast<double>(u.as_uint64());
    if (u.is_double()) return u.as_double();
    return fallback;
}

}  // namespace devserver
