#pragma once
#include <boost/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>

// What the integration runs read and seed in the dev server's saved accounts.
namespace account_file {

inline std::int64_t nowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// How often `part` stands in `text`.
inline std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The first account of a parsed "accounts.json".
inline boost::json::object& firstAccount(boost::json::value& root) {
    return root.as_object()["accounts"].as_array().at(0).as_object();
}

}  // namespace account_file
