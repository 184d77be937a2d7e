#include <gtest/gtest.h>
#include <boost/json.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "ScreenWorld.h"
#include "SourceSweep.h"
#include "engine/Debug.h"
#include "ui/UIManager.h"

namespace {

using game::UIManager;
using source_sweep::SourceFile;

// Where a window name is opened: by the window manager (a template of its own) or by the scripts' window
// manager (the sample scripts route it to a screen).
struct Opened {
    std::map<std::string, std::set<std::string>> byManager, byScripts;  // name -> where
};

void collect(std::map<std::string, std::set<std::string>>& into, const std::string& text,
             const std::regex& re, const std::string& where) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        into[(*it)[1].str()].insert(where);
}

void fromSources(Opened& opened) {
    static const std::regex manager(
        R"re(\b(?:openWindow|UIMShowWindow|openOnWindowLayer|showWindow|showPanel|openSub|showAccessoryWindow)\(\s*(?:std::string\()?"([A-Za-z0-9_]+)")re");
    static const std::regex scripts(
        R"re((?:openLuaWindow\(|"LuaUIManager\.Open",)\s*\{?\s*(?:LuaValue\()?"([A-Za-z0-9_]+)")re");
    static const std::regex ownName(R"re(\bkName\s*(?:=|\{)\s*"([A-Za-z0-9_]+)")re");
    for (const auto& file : source_sweep::filesUnder("src", {".cpp", ".h"})) {
        collect(opened.byManager, file.text, manager, file.path);
        collect(opened.byScripts, file.text, scripts, file.path);
        // A window's own name, under which it opens and closes itself.
        if (file.path.rfind("src/screens/", 0) == 0 || file.path.rfind("src/ui/", 0) == 0)
            collect(opened.byManager, file.text, ownName, file.path);
    }
}

void fromAssets(Opened& opened, const std::string& sample) {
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
        collect(opened.byScripts, file.text, luaOpen, file.path);
        collect(opened.byManager, file.text, createPanel, file.path);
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
std::map<std::string, std::string> scriptRoutes() {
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

std::string places(const std::set<std::string>& where) {
    std::string out;
    for (const auto& w : where) out += " " + w;
    return out;
}

class WindowNamesSweepTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        game::Player::current()->user->set_lv(1);
    }
    // The window manager made the window from its template (a window with nothing to show may close
    // itself at once, as the expired-equipment window does).
    bool opens(const std::string& name) {
        engine::LogCapture log;
        UIManager::ShowRequest request;
        // Opened without the parameters its callers give, a window may refuse them: the template stood.
        try {
            UIManager::UIMShowWindow(name, nullptr, request);
            frame();
        } catch (const std::exception&) {
        }
        UIManager::UIMCloseAllWindow(false);
        frame();
        return log.count("load window failure") == 0;
    }
};

TEST_F(WindowNamesSweepTest, EveryWindowNameSomethingOpensHasItsTemplateOrScreen) {
    const std::string sample = std::string(GAME_SOURCE_DIR) + "/assets/sample";
    Opened opened;
    fromSources(opened);
    fromAssets(opened, sample);
    ASSERT_GT(opened.byManager.size(), 60u);  // the sweep did read the sources
    const auto routes = scriptRoutes();
    // A script window stands on the screen its route names.
    for (const auto& [name, where] : opened.byScripts) {
        const auto route = routes.find(name);
        if (route == routes.end()) {
            ADD_FAILURE() << "script window " << name << " opens no screen:" << places(where);
            continue;
        }
        if (!route->second.empty()) opened.byManager[route->second].insert("the scripts' " + name);
    }
    for (const auto& [name, where] : opened.byManager) {
        if (!std::filesystem::exists(sample + "/Prefab/UI/Panel/" + name + ".json")) {
            ADD_FAILURE() << name << " has no template:" << places(where);
            continue;
        }
        EXPECT_TRUE(opens(name)) << name << " does not open:" << places(where);
    }
}

}  // namespace
