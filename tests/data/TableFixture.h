#pragma once
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <boost/json.hpp>

// Builds a table of class T from the JSON text of its top-level object, as a load would.
template <class T>
std::shared_ptr<T> tableFrom(std::string_view key, std::string_view jsonText) {
    auto table = std::make_shared<T>();
    boost::json::value v = boost::json::parse(jsonText);
    table->jsdInit(key, v.as_object());
    return table;
}

inline std::string readSampleData() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/sample/data/data.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
