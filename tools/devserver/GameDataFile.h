#pragma once
// Included by .cpp files only: it brings in Boost.JSON.
#include <boost/json.hpp>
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

}  // namespace devserver
