#include "screens/startup_login/LoginSteps.h"

#include <gtest/gtest.h>

#include "../net/NetFixture.h"
#include "data/Localization.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "resources/PlatformConfigInfo.h"
#include "resources/TankLoader.h"

namespace game {
namespace {

struct RoutineHost : engine::Component {};

class LoginStepsTest : public NetTest {
protected:
    // Runs the connection wait (a test at 0 s and after each one-second wait) with the login peer coming
    // up in the second after `upAfter` (never when negative); the result and how many updates it made.
    std::pair<std::optional<bool>, int> waitConnect(int upAfter) {
        EXPECT_TRUE(net->StartNet());
        net->ConnectToLoginServer();
        auto* host = world->createObject("Host")->AddComponent<RoutineHost>();
        std::optional<bool> result;
        int updates = 0;
        host->StartCoroutine(
            LoginSteps::checkServerConnection([&](bool ok) { result = ok; }, [&] { ++updates; }));
        for (int second = 0; second <= 40 && !result; ++second) {
            if (second == upAfter) reportUp(512, 1, "127.0.0.1", 7005);
            run(1.0, 0.25);
        }
        return {result, updates};
    }
};

TEST_F(LoginStepsTest, ALoginServerUpAtTheThirtiethTestStillCounts) {
    const auto [result, updates] = waitConnect(28);  // up before the test at 29 s, the 30th
    EXPECT_EQ(result, true);
    EXPECT_EQ(updates, 29);
}

TEST_F(LoginStepsTest, ALoginServerNeverUpFailsAfterTwentyNineWaits) {
    const auto [result, updates] = waitConnect(-1);
    EXPECT_EQ(result, false);
    EXPECT_EQ(updates, 29);
}

TEST_F(LoginStepsTest, ANetworkFailureOfTheLoaderShowsTheInternetTipOthersTheirOwnName) {
    EXPECT_EQ(LoginSteps::loaderFailureText(LoadState::LS_NET_EXCEPTION),
              Localization::Get("ui_check_internet_tip", true));
    EXPECT_EQ(LoginSteps::loaderFailureText(LoadState::LS_DOWNLOAD_ASSET_DISK_FULL_FAILURE),
              Localization::Get("LS_DOWNLOAD_ASSET_DISK_FULL_FAILURE", true));
}

// A maintenance reply stops the loading with its own text, or the maintenance text when it has none:
// the player is never left with an empty message.
TEST_F(LoginStepsTest, AMaintenanceStopsTheLoadingWithItsTextOrTheMaintenanceText) {
    auto* loader = world->createObject("Loader")->AddComponent<TankLoader>();
    for (const std::string& message : {std::string(), std::string("back at noon")}) {
        loader->ptConfig = PlatformConfigInfo{};
        loader->ptConfig->code = static_cast<int>(PTCONFIGCODE::PTCC_MAINTAIN);
        loader->ptConfig->message = message;
        std::vector<std::string> refused;
        EXPECT_FALSE(LoginSteps::versionAllowsLoading(
            [] {}, [&](const std::string& text) { refused.push_back(text); }));
        const std::string expected =
            message.empty() ? Localization::Get("LS_SERVER_MAINTAINED", true) : message;
        EXPECT_EQ(refused, std::vector<std::string>{expected});
        EXPECT_FALSE(refused.front().empty());
    }
}

// A newer client fills the bar before the update prompt covers it; nothing is refused.
TEST_F(LoginStepsTest, ANewerClientFillsTheBarUnderTheUpdatePrompt) {
    auto* loader = world->createObject("Loader")->AddComponent<TankLoader>();
    loader->ptConfig = PlatformConfigInfo{};
    loader->ptConfig->code = static_cast<int>(PTCONFIGCODE::PTCC_NEWCLIENT);
    int fills = 0;
    std::vector<std::string> refused;
    EXPECT_FALSE(LoginSteps::versionAllowsLoading([&] { ++fills; },
                                                  [&](const std::string& text) { refused.push_back(text); }));
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(refused.empty());
}

}  // namespace
}  // namespace game
