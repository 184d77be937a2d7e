/*
 * Feeds configuration entries to a static table and checks what its getters make of them: trimmed
 * texts, defaults, addresses, server choices and layer masks. The values are JSON texts, so a
 * string carries its own quotes inside the raw literal. Because the table and the settings outlive
 * a test, the fixture clears them around each one. The settings tests load a file instead, one of
 * them from the sample assets.
 */
#include "core/ClientConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/PingInfo.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "support/TempDir.h"

namespace game {
namespace {

class ClientConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the log lines that some tests provoke out of the test output.
        engine::Debug::setConsoleEnabled(false);
        ClientConfig::ConfigClean();
    }
    void TearDown() override {
        ClientConfig::ConfigClean();
        Config::reset();
    }
};

TEST_F(ClientConfigTest, GettersReadTheRemoteConfiguration) {
    // The spaces inside the quotes belong to the value, and the getter trims them.
    ClientConfig::AddConfig("newversion", R"("  2.1.0 ")");
    ClientConfig::AddConfig("loginserver", R"(" 10.0.0.1:7005")");
    ClientConfig::AddConfig("newversionurl", R"("http://b/")");
    // With both addresses set, the channel's own one wins over the general one.
    ClientConfig::AddConfig("newchannelversionurl", R"(" http://a/ ")");
    // An entry that is present but empty hides the link and reads as an empty text, whereas an
    // absent one gives no value at all.
    ClientConfig::AddConfig("moregame_url", R"("")");
    ClientConfig::AddConfig("regions", R"({"eu": ["h1:1"], "asia": ["h2:2"], "us": []})");
    EXPECT_EQ(ClientConfig::GetNewVersion(), "2.1.0");
    EXPECT_EQ(ClientConfig::GetLoginServer(), "10.0.0.1:7005");
    EXPECT_EQ(ClientConfig::GetNewVersionUrl(), "http://a/");
    EXPECT_FALSE(ClientConfig::ShowMoregame());
    EXPECT_EQ(ClientConfig::GetMoreGameUrl(), "");
    // Regions keep the order in which they were written, and one without servers is listed too.
    EXPECT_EQ(ClientConfig::GetServerRegions(), (std::vector<std::string>{"eu", "asia", "us"}));

    ClientConfig::AddConfig("newversion", "3");  // a number reads as its digits
    EXPECT_EQ(ClientConfig::GetNewVersion(), "3");
}

TEST_F(ClientConfigTest, AssetsAddressEndsWithOneSlash) {
    ClientConfig::AddConfig("assetsurl", R"("http://cdn/assets")");
    EXPECT_EQ(ClientConfig::GetAssetsUrl(), "http://cdn/assets/");
    // Adding a key again replaces its value, and a slash already there is not doubled.
    ClientConfig::AddConfig("assetsurl", R"("http://cdn/assets/")");
    EXPECT_EQ(ClientConfig::GetAssetsUrl(), "http://cdn/assets/");
}

TEST_F(ClientConfigTest, AdvertKind) {
    struct Case {
        const char* ad;  // null: absent
        bool show;
        const char* kind;
    };
    // An absent entry shows adverts of the default kind, "no" hides them but leaves that default,
    // and other text names the kind itself.
    for (const Case c :
         {Case{nullptr, true, "iad"}, Case{R"("no")", false, "iad"}, Case{R"("admob")", true, "admob"}}) {
        // Cleared for each case, so that no earlier entry stands in for an absent one.
        ClientConfig::ConfigClean();
        if (c.ad) ClientConfig::AddConfig("ad", c.ad);
        EXPECT_EQ(ClientConfig::ShowAd(), c.show) << (c.ad ? c.ad : "absent");
        EXPECT_EQ(ClientConfig::GetAd(), c.kind) << (c.ad ? c.ad : "absent");
    }
}

TEST_F(ClientConfigTest, RandomServerAddsOneServerOfEachRegion) {
    engine::Engine world;
    // Four regions yield two servers: eu offers a choice, and asia has one whose extra colons are
    // skipped. The empty us adds nothing, and bad is left out with a log line.
    ClientConfig::AddConfig(
        "regions",
        R"({"eu": [" h1:7001 ", "h2:7002"], "asia": ["::h3::7003"], "us": [], "bad": ["nohost"]})");
    engine::LogCapture log;
    std::set<std::string> picked;
    // One draw shows only one of the two eu servers. With even odds, 40 draws would miss one of
    // them about once in 2^39 runs.
    for (int draw = 0; draw < 40; ++draw) {
        std::vector<PingInfo> servers;
        ClientConfig::GetRandomServer(servers);
        ASSERT_EQ(servers.size(), 2u);
        // The port has to belong to the drawn address, so that pairs are not mixed up.
        EXPECT_EQ(servers[0].port, servers[0].address == "h1" ? 7001 : 7002);
        EXPECT_EQ(servers[1].address, "h3");
        EXPECT_EQ(servers[1].port, 7003);
        picked.insert(servers[0].address);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"h1", "h2"}));
    EXPECT_TRUE(log.contains("Region bad: \"nohost\" is not a host:port server"));

    ClientConfig::ConfigClean();
    std::vector<PingInfo> none;
    ClientConfig::GetRandomServer(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(ClientConfigTest, CleanTableAnswersTheDefaults) {
    // Entries are added first so that the defaults below prove the cleaning, not just an unused
    // table.
    ClientConfig::AddConfig("loginserver", R"("x")");
    ClientConfig::AddConfig("assetsurl", R"("y")");
    ClientConfig::ConfigClean();
    EXPECT_EQ(ClientConfig::GetLoginServer(), "");
    // Some getters answer with an empty text and others with no value, and callers have to tell
    // the two apart.
    EXPECT_EQ(ClientConfig::GetAssetsUrl(), std::nullopt);
    EXPECT_EQ(ClientConfig::GetServerRegions(), std::nullopt);
    EXPECT_EQ(ClientConfig::GetMoreGameUrl(), std::nullopt);
    EXPECT_EQ(ClientConfig::GetNewVersionUrl(), "");
}

TEST_F(ClientConfigTest, TablesAndMasks) {
    EXPECT_EQ(ClientConfig::SERVER_CONNECT_STATE_TO_STRING().at(ClientConfig::LOGIN_TICK_DISONNECTED),
              "ui_login_kick");
    EXPECT_EQ(ClientConfig::ITM_TYPE_TO_PD_PART_ID().at("itm_type_coating"), ClientConfig::PD_PART_COATING);
    // Starts from all 32 bits and clears one for each layer: {5, 16} gives 0xFFFEFFDF. The work is
    // done unsigned and converted to int only for the comparison.
    const auto allBut = [](std::initializer_list<int> layers) {
        unsigned mask = 0xFFFFFFFFu;
        for (int layer : layers) mask &= ~(1u << layer);
        return static_cast<int>(mask);
    };
    EXPECT_EQ(ClientConfig::LAYER_MASK_BATTLE_CAMERA, allBut({5, 16}));
    // The scope view differs from the normal battle camera by layer 9 alone, which it leaves out.
    EXPECT_EQ(ClientConfig::LAYER_MASK_BATTLE_CAMERA_SCOPE, allBut({5, 9, 16}));
    EXPECT_EQ(ClientConfig::LAYER_MASK_CAMERA, allBut({2, 9, 13, 14}));
    // This mask is built the other way round, from the layers it includes: 0xE200.
    EXPECT_EQ(ClientConfig::LAYER_ALLATTACK, (1 << 9) | (1 << 13) | (1 << 14) | (1 << 15));
}

TEST_F(ClientConfigTest, ConfigurationAddressComesFromTheSettingsWithASlash) {
    const TempDir folder;
    const auto file = folder.path() / "settings.json";
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the settings are loaded.
    std::ofstream(file) << R"({"REMOTE_CONF_URL": "http://h/conf", "REMOTE_CONF_URL_DEBUG": "http://d/conf/",
        "BAIDU_APP_KEY": "k", "FLURRY_APP_KEY": 5})";
    Config::loadSettings(file.string());
#ifdef NDEBUG
    // The build type picks the address. One is written without a closing slash and the other with
    // it, and both come out with exactly one.
    EXPECT_EQ(ClientConfig::GetConfUrl(), "http://h/conf/");
#else
    EXPECT_EQ(ClientConfig::GetConfUrl(), "http://d/conf/");
#endif
    EXPECT_EQ(Config::BAIDU_APP_KEY(), "k");
    EXPECT_EQ(Config::setting("FLURRY_APP_KEY"), "");  // not a text

    engine::LogCapture log;
    // A failed load throws nothing: it logs, and the key read before is gone.
    Config::loadSettings("/nonexistent/settings.json");
    EXPECT_EQ(Config::BAIDU_APP_KEY(), "");
    EXPECT_TRUE(log.contains("cannot be read"));
}

TEST(SampleSettings, HoldTheMapServiceKeys) {
    Config::loadSettings(std::string(GAME_SOURCE_DIR) + "/assets/sample/settings.json");
    // Only the lengths are checked, so the keys themselves do not appear in the test.
    EXPECT_EQ(Config::BAIDU_APP_KEY().size(), 24u);
    EXPECT_EQ(Config::BAIDU_APP_SKEY().size(), 32u);
    Config::reset();
}

}  // namespace
}  // namespace game
