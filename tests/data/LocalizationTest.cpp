/*
 * Checks text lookups against their two sources: the map installed by Set and, when the second
 * argument of Get is true, the login table found under the streaming assets folder. The fixture
 * points that folder at the sample assets and installs a small English map. Both sources are
 * static state, so it resets them again when a test ends. Tests switch the UI language through a
 * reference into the fake helper service and read captured log messages to tell a reported miss
 * from a quiet answer.
 */
#include <gtest/gtest.h>

#include "core/Logger.h"
#include "data/Localization.h"
#include "data/LoginAsset.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "support/TempDir.h"
#include "support/TestServices.h"

using namespace game;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::logEnable = true;
        engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
        // The reset makes the next login lookup read the table anew. Tests that move the assets
        // folder afterwards rely on this: no login lookup has run by then, so the new folder still
        // counts.
        LoginAsset::reset();
        Localization::Set("en", {{"ui_makesure", "OK"}, {"empty", ""}, {"fmt", "Get {0} first"}});
    }
    void TearDown() override {
        Logger::logEnable = false;
        LoginAsset::reset();
        Localization::Set("", Localization::Dictionary{});
    }
    TestServices world;
    // Assigning to this changes the language that later lookups see. It must stay below `world`,
    // since members are initialized in the order they are declared.
    std::string& language = world.fake<HelperService, fakes::Helpers>().language;
};

TEST_F(LocalizationTest, InstalledTextsAndMisses) {
    engine::LogCapture logs;
    EXPECT_EQ(Localization::Get("ui_makesure"), "OK");
    EXPECT_EQ(Localization::Get("fmt"), "Get {0} first");
    EXPECT_EQ(Localization::Get("empty"), "");
    EXPECT_TRUE(logs.entries().empty());

    // Keys are matched by case. A miss answers the key itself and logs it, and the lookup after
    // this one is logged too, which makes two messages.
    EXPECT_EQ(Localization::Get("UI_MAKESURE"), "UI_MAKESURE");
    EXPECT_TRUE(logs.contains("Miss localization key: UI_MAKESURE"));
    EXPECT_EQ(Localization::Get(""), "");
    EXPECT_EQ(logs.count("Miss localization key: "), 2u);

    logs.clear();
    // Having no key at all is not a miss: neither source logs anything for it.
    EXPECT_EQ(Localization::Get(std::nullopt), "");
    EXPECT_EQ(Localization::Get(std::nullopt, true), "");
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(LocalizationTest, SecondSetReplacesTheFirstMap) {
    Localization::Set("de", {{"ui_cancel", "Abbrechen"}});
    EXPECT_EQ(Localization::languageName(), "de");
    EXPECT_EQ(Localization::Get("ui_cancel"), "Abbrechen");
    // This key was in the map from SetUp, which the second Set dropped as a whole instead of
    // merging into it.
    EXPECT_EQ(Localization::Get("ui_makesure"), "ui_makesure");
}

TEST_F(LocalizationTest, LoginTextsComeFromTheShippedTable) {
    engine::LogCapture logs;
    EXPECT_EQ(Localization::Get("ui_cancel", true), "Cancel");
    // A text only the installed map has is not a login text.
    EXPECT_EQ(Localization::Get("fmt", true), "fmt");
    EXPECT_TRUE(logs.contains("lang = en key = fmt"));

    language = "de";
    EXPECT_EQ(Localization::Get("ui_cancel", true), "Abbrechen");
    EXPECT_EQ(Localization::Get("ui_login_cd", true),
              "Zu viele falsche Passwörter. Versuche es in {0} s erneut.");
    // A language without a table of its own gets the English text.
    language = "fr";
    EXPECT_EQ(Localization::Get("ui_login_quit", true), "Quit the game?");
}

// The UI language's table stands alone: no fall-back to "en" for a key it lacks.
TEST_F(LocalizationTest, ALoginTableLackingAKeyAnswersTheKey) {
    TempDir assets;
    assets.write("Lang/lang_login.json", R"({"en": {"ui_login_quit": "Quit the game?"}, "de": {}})");
    engine::Application::setStreamingAssetsPath(assets.str());
    language = "de";
    EXPECT_EQ(Localization::Get("ui_login_quit", true), "ui_login_quit");
}

// Every login text the shipped table has in English it has in German too.
TEST_F(LocalizationTest, TheShippedGermanLoginTextsCoverTheEnglishOnes) {
    for (const char* key : {"LOGIN_FAILURE", "CONNECT_TO_SERVER_FAILURE", "ui_input_logininfo",
                            "ui_login_pwd_dif", "ui_check_internet_tip", "ui_retry", "ui_game_update"}) {
        language = "de";
        const std::string german = Localization::Get(key, true);
        language = "en";
        // A missing text comes back as its key, so this proves that a text was found; the next
        // check proves that it is not the English one.
        EXPECT_NE(german, key) << key;
        EXPECT_NE(german, Localization::Get(key, true)) << key;
    }
}

TEST_F(LocalizationTest, MissingLoginTableAnswersTheKey) {
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/no/such/folder");
    engine::LogCapture logs;
    EXPECT_EQ(Localization::Get("ui_cancel", true), "ui_cancel");
    EXPECT_TRUE(logs.contains("login texts not found"));
}

}  // namespace
