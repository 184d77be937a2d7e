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

// The table text with every row given the members of `defaults` that it lacks, so that a test writes only
// the fields it is about. A row without "id" takes its member name.
inline std::string withDefaults(std::string_view tableText, std::string_view defaults) {
    boost::json::object table = boost::json::parse(tableText).as_object();
    const boost::json::object fill = boost::json::parse(defaults).as_object();
    for (auto& row : table) {
        auto& fields = row.value().as_object();
        if (!fields.contains("id")) fields["id"] = row.key();
        for (const auto& f : fill)
            if (!fields.contains(f.key())) fields[f.key()] = f.value();
    }
    return boost::json::serialize(table);
}

inline constexpr std::string_view kEquipDefaults = R"({"id":"e","name":"","desp":"","star":1,"namesuffix":"",
    "despsuffix":"","icon":"","ck_icon":"","battle_icon":"","assets":"","maxstar":"5","parts":"","starupsl":"",
    "flyvelocity":"","initbullet":"","clip":"","reloadclip":"","oncebullet":"","firerange":"","fireinterval":"",
    "attack":"","attackradius":"","attackangle":"","breakarmor":"","criticalharm":"","hit":"","turretrotation":"",
    "armor":"","farm":"","barm":"","sarm":"","accelspeed":"","healthpoint":"","speed":"","chassisrotation":"",
    "lockoptime":"","fight":"","attackdamp":"","view":"","cd":0,"tank_type":"","tank_no":"","attacktype":"",
    "starup":[],"starconsume":[],"client_property_trend":"[]","cost_battle_point":0})";
inline constexpr std::string_view kDriverDefaults =
    R"({"id":"d","name":"","desp":"","icon":"","head":"","age":"",
    "blood":"","level":"","info":"","skill":"","lvtime":"","lvcost":"","type":""})";
inline constexpr std::string_view kDriverSkillDefaults = R"({"id":"s","icon":"","type":0,"name":"","desp":"",
    "assets":"","starlimit":0,"add":0,"effect":"","mode":"P","value":0,"needs":"","lvadd":"","space":0})";
