#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

#include "PlayPair.h"
#include "support/CommandRun.h"
#include "support/DevServerProcess.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A client with the account part of the login screen playing a sample file from the login, in `home`.
CommandRun playFromLogin(const TempDir& home, const DevServerProcess& server, const std::string& file) {
    const std::string play = std::string(GAME_SOURCE_DIR) + "/assets/sample/play/" + file;
    return runCommand("cd '" + home.str() + "' && " +
                      gameCommand(home, server, TANKCLIENT_PATH, "--account-login --play '" + play + "'"));
}

// The server's accounts file: the accounts of that name.
boost::json::array accountsNamed(const TempDir& state, const std::string& name) {
    boost::json::array out;
    const boost::json::value all = boost::json::parse(state.read("accounts.json"));
    for (const auto& account : all.at("accounts").as_array())
        if (account.at("name").as_string() == name) out.push_back(account);
    return out;
}

// A new player registers with a typed name and password (the double click sends one registration) and
// is logged in with them into the garage; the server keeps one account of that name with a hash only.
// Another device logs in with the same name and password and sends a problem report; a third one's quick game
// makes one guest (over the settings window, opened and closed first); a fourth one's wrong passwords lock
// the name.
TEST(LoginScreenRun, ANewPlayerRegistersLogsInAndAQuickGameMakesOneGuest) {
    TempDir state;
    DevServerProcess server(DEVSERVER_PATH, {"--new-guide", "1", "--state", state.str()});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir first, second, third;
    const CommandRun registered = playFromLogin(first, server, "login-register.json");
    EXPECT_EQ(registered.exitCode, 0) << registered.output;
    EXPECT_TRUE(has(registered.output, "tankclient: play passed")) << registered.output;
    EXPECT_TRUE(has(registered.output, "entered the game as pilot7")) << registered.output;
    // Only the login request carried the password: no preference or saved file of the client holds it.
    EXPECT_EQ(first.read("data/tankclient/prefs.json").find("Blue-Sky-42"), std::string::npos);
    EXPECT_EQ(first.read("data/tankclient/molvenix.acc"), "");
    const auto accounts = accountsNamed(state, "pilot7");
    ASSERT_EQ(accounts.size(), 1u) << state.read("accounts.json");
    EXPECT_FALSE(accounts[0].at("passwordHash").as_string().empty());
    EXPECT_EQ(state.read("accounts.json").find("Blue-Sky-42"), std::string::npos);
    EXPECT_TRUE(has(server.output(), "enter game pilot7")) << server.output();
    EXPECT_GT(first.read("login-account.png").size(), 1000u);

    const CommandRun again = playFromLogin(second, server, "login-account.json");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(has(again.output, "entered the game as pilot7")) << again.output;
    // From the garage, the player sends a problem report; the double press sends it once.
    EXPECT_EQ(count(server.output(), ": 31 bytes kept"), 1u) << server.output();

    const auto before = boost::json::parse(state.read("accounts.json")).at("accounts").as_array().size();
    const CommandRun quick = playFromLogin(third, server, "login-quick.json");
    EXPECT_GT(third.read("settings.png").size(), 1000u);
    EXPECT_EQ(quick.exitCode, 0) << quick.output;
    EXPECT_TRUE(has(quick.output, "tankclient: play passed")) << quick.output;
    // The settings' Support button opened the social page the version check named.
    EXPECT_TRUE(has(quick.output, "OpenURL: https://community.example.com/tankbattle")) << quick.output;
    EXPECT_EQ(boost::json::parse(state.read("accounts.json")).at("accounts").as_array().size(), before + 1);

    // Three wrong passwords from one device: the third is answered with the lock.
    TempDir fourth;
    const CommandRun locked = playFromLogin(fourth, server, "login-locked.json");
    EXPECT_EQ(locked.exitCode, 0) << locked.output;
    EXPECT_TRUE(has(locked.output, "tankclient: play passed")) << locked.output;
    EXPECT_TRUE(has(server.output(), "login locked for pilot7")) << server.output();
}

// The social login on a device the stand-in network does not know is refused without a word and the
// player goes on with a quick game; once the device plays an account, the network knows its player
// and the social login leads into the game.
TEST(LoginScreenRun, TheSocialLoginIsRefusedForAnUnknownDeviceAndLeadsInOnceTheNetworkKnowsIt) {
    TempDir state;
    DevServerProcess server(DEVSERVER_PATH, {"--state", state.str(), "--new-guide", "1"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun refused = playFromLogin(home, server, "login-social-refused.json");
    ASSERT_EQ(refused.exitCode, 0) << refused.output << server.output();
    const CommandRun social = playFromLogin(home, server, "login-social.json");
    ASSERT_EQ(social.exitCode, 0) << social.output << server.output();
    EXPECT_TRUE(has(social.output, "tankclient: play passed")) << social.output;
    // The network answered the player only once it knew the device's account.
    EXPECT_FALSE(has(refused.output, "social user net-")) << refused.output;
    EXPECT_TRUE(has(social.output, "social user net-")) << social.output;
}

// A version check that names a newer client opens the update prompt with the server's text over a full
// bar, and the client never reaches for the login server.
TEST(LoginScreenRun, ANewerClientOpensTheUpdatePromptAndNeverConnects) {
    DevServerProcess server(DEVSERVER_PATH, {"--version-code", "2", "--version-message", "Version 2 is out",
                                             "--new-version-url", "https://store.example.com/tank"});
    ASSERT_TRUE(server.started()) << server.output();
    TempDir home;
    const CommandRun run = runCommand(gameCommand(home, server, TANKCLIENT_PATH, "--seconds 4"));
    EXPECT_TRUE(has(run.output, "windows: UpdateWindow")) << run.output;
    EXPECT_FALSE(has(run.output, "login state LS_LOGGING")) << run.output;
    EXPECT_FALSE(has(server.output(), "MSG_LOGIN")) << server.output();
}

}  // namespace
