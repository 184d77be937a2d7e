/*
 * Loads a settings file naming two allowed hosts, then checks for a table of links both what
 * openAllowedLink returns and what Application recorded as opened.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Config.h"
#include "engine/Application.h"
#include "screens/startup_login/OpenLink.h"
#include "support/TempDir.h"

namespace game {
namespace {

TEST(OpenLink, OnlyHttpsLinksOfAnAllowedHostOpen) {
    TempDir dir;
    std::ofstream(dir.path() / "settings.json")
        << R"({"OPEN_URL_HOSTS": "store.example.com, news.example.org"})";
    Config::loadSettings((dir.path() / "settings.json").string());
    engine::Application::clearOpenedURLs();
    struct Case {
        const char* url;
        bool opens;
    };
    // The host must match whole, in upper or lower case. In the link with an @, the allowed name
    // is only the user part and the host is evil.example.com.
    for (const Case c :
         {Case{"https://store.example.com/tank", true}, Case{"https://NEWS.example.org?x=1", true},
          Case{"http://store.example.com/tank", false}, Case{"https://evil.example.com/", false},
          Case{"https://store.example.com@evil.example.com/", false},
          Case{"https://store.example.com:8443/", false}, Case{"https://store.example.com.evil/", false},
          Case{"", false}, Case{"javascript:alert(1)", false}}) {
        // Cleared for each case, so the count below speaks of this link alone.
        engine::Application::clearOpenedURLs();
        EXPECT_EQ(openAllowedLink(c.url), c.opens) << c.url;
        EXPECT_EQ(engine::Application::openedURLs().size(), c.opens ? 1u : 0u) << c.url;
    }
    Config::reset();
    EXPECT_FALSE(openAllowedLink("https://store.example.com/tank")) << "no allowed host without the setting";
}

}  // namespace
}  // namespace game
