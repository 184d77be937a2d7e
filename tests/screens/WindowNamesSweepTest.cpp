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
#include "support/OpenedWindows.h"
#include "ui/UIManager.h"

namespace {

using game::UIManager;
using game::test::Opened;
using game::test::scriptRoutes;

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
    game::test::fromSources(opened);
    game::test::fromAssets(opened, sample);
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
