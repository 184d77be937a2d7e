#pragma once
#include <boost/json.hpp>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "screens/SourceSweep.h"

// The window names that the client's code, the data rows, the sample scripts and the play files open.
namespace game::test {

// Where a window name is opened: by the window manager (a template of its own) or by the scripts' window
// manager (the sample scripts route it to a screen).
struct Opened {
    std::map<std::string, std::set<std::string>> byManager, byScripts;  // name -> where
};

// Each match of `re` that starts at one of `needles` (not inside a longer word): a regular expression run
// over every source file whole takes the sanitizer build tens of seconds.
inline void collect(std::map<std::string, std::set<std::string>>& into, const std::string& text,
                    const std::regex& re, const std::string& where,
                    std::initializer_list<std::string_view> needles) {
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const std::string_view needle : needles)
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
            if (at > 0 && word(needle.front()) && word(text[at - 1])) continue;
            const std::string part = text.substr(at, 240);
            std::smatch m;
            if (std::regex_search(part, m, re, std::regex_constants::match_continuous))
                into[m[1].str()].insert(where);
        }
}

inline void fromSources(Opened& opened) {
    static const std::regex manager(
        R"re(\b(?:openWindow|UIMShowWindow|openOnWindowLayer|showWindow|showPanel|openSub|showAccessoryWindow)\(\s*(?:std::string\()?"([A-Za-z0-9_]+)")re");
    static const std::regex scripts(
        R"re((?:openLuaWindow\(|"LuaUIManager\.Open",)\s*\{?\s*(?:LuaValue\()?"([A-Za-z0-9_]+)")re");
    static const std::regex ownName(R"re(\bkName\s*(?:=|\{)\s*"([A-Za-z0-9_]+)")re");
    for (const auto& file : source_sweep::filesUnder("src", {".cpp", ".h"})) {
        collect(opened.byManager, file.text, manager, file.path,
                {"openWindow", "UIMShowWindow", "openOnWindowLayer", "showWindow", "showPanel", "openSub",
                 "showAccessoryWindow"});
        collect(opened.byScripts, file.text, scripts, file.path,
                {"openLuaWindow(", "\"LuaUIManager.Open\","});
        // A window's own name, under which it opens and closes itself.
        if (file.path.rfind("src/screens/", 0) == 0 || file.path.rfind("src/ui/", 0) == 0)
            collect(opened.byManager, file.text, ownName, file.path, {"kName"});
    }
}

inline void fromAssets(Opened& opened, const std::string& sample) {
    const auto data =
        boost::json::parse(source_sweep::filesUnder("assets/sample/data", {"data.json"}).at(0).text);
    for (const auto& row : data.at("window").as_object()) {
        const auto& r = row.value().as_object();
        auto& into = r.at("isLuaWindow").to_number<int>() == 1 ? opened.byScripts : opened.byManager;
        into[std::string(r.at("windowname").as_string())].insert("window row " + std::string(row.key()));
    }
    static const std::regex luaOpen(R"re(LuaUIManager\.Open\(\s*"([A-Za-z0-9_]+)")re");
    static const std::regex createPanel(R"re(CreatePanel\(\s*"([A-Za-z0-9_]+)")re");
    for (const auto& file : source_sweep::filesUnder("assets/sample/lua", {".lua.bytes"})) {
        collect(opened.byScripts, file.text, luaOpen, file.path, {"LuaUIManager.Open("});
        collect(opened.byManager, file.text, createPanel, file.path, {"CreatePanel("});
    }
    for (const auto& file : source_sweep::filesUnder("assets/sample/play", {".json"})) {
        std::function<void(const boost::json::array&)> steps = [&](const boost::json::array& list) {
            for (const auto& s : list) {
                const auto& step = s.as_object();
                const std::string kind(step.at("do").as_string());
                if (kind == "repeat" && step.contains("steps")) steps(step.at("steps").as_array());
                if (kind != "open-window") continue;
                // The play runner opens a name without a template through the scripts.
                const std::string name(step.at("name").as_string());
                const bool template_ = std::filesystem::exists(sample + "/Prefab/UI/Panel/" + name + ".json");
                (template_ ? opened.byManager : opened.byScripts)[name].insert(file.path);
            }
        };
        steps(boost::json::parse(file.text).at("steps").as_array());
    }
}

// The script window names that the sample scripts' window manager turns into a screen: the screens it
// opens them on (empty for a name it handles itself).
inline std::map<std::string, std::string> scriptRoutes() {
    const std::string text =
        source_sweep::filesUnder("assets/sample/lua", {"LuaUIManager.lua.bytes"}).at(0).text;
    std::map<std::string, std::string> routes;
    static const std::regex table(R"re(LuaUIManager\.(?:native|shopTabs) = \{([^}]*)\})re");
    static const std::regex entry(R"re((\w+) = "(\w+)")re");
    for (auto t = std::sregex_iterator(text.begin(), text.end(), table); t != std::sregex_iterator(); ++t) {
        const std::string body = (*t)[1].str();
        const bool shop = t->str().find("shopTabs") != std::string::npos;
        for (auto e = std::sregex_iterator(body.begin(), body.end(), entry); e != std::sregex_iterator(); ++e)
            routes[(*e)[1].str()] = shop ? "ShopPanel" : (*e)[2].str();
    }
    static const std::regex handled(R"re(name == "(\w+)")re");
    for (auto h = std::sregex_iterator(text.begin(), text.end(), handled); h != std::sregex_iterator(); ++h)
        routes.emplace((*h)[1].str(), "");
    return routes;
}

// The templates of every window name something opens, and of the screens the scripts route their
// window names to.
inline std::set<std::string> openedTemplates(const std::string& sample) {
    Opened opened;
    fromSources(opened);
    fromAssets(opened, sample);
    std::set<std::string> names;
    for (const auto& [name, where] : opened.byManager) names.insert(name);
    for (const auto& [name, route] : scriptRoutes())
        if (!route.empty() && opened.byScripts.contains(name)) names.insert(route);
    std::erase_if(names, [&](const std::string& name) {
        return !std::filesystem::exists(sample + "/Prefab/UI/Panel/" + name + ".json");
    });
    return names;
}

}  // namespace game::test
