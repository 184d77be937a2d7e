#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayPair.h"

namespace {

// A edits its sign in its own profile, then once more with markup, and says so in the world chat; B
// opens A's visit from the line's player menu and reads the last sign as text. A then visits a seed
// player from the rankings and follows it from the visit.
TEST(ProfileRun, ASignEditedInTheProfileShowsInTheVisitOfAnotherClient) {
    const PairRun run = playPair("profile-a.json", "profile-b.json", {"--new-guide", "1"});
    ASSERT_TRUE(run.passed);
    const std::string idA = playerIdOf(run.a.output);
    ASSERT_FALSE(idA.empty()) << run.a.output;
    EXPECT_EQ(count(run.server, "sign by "), 2u) << run.server;
    EXPECT_NE(run.server.find("sign by " + idA + ": code 1, sign Tanks rule the field"), std::string::npos)
        << run.server;
    EXPECT_NE(run.server.find("sign by " + idA + ": code 1, sign Tanks <b>rule</b>"), std::string::npos)
        << run.server;
}

// A player renames itself and edits its sign, both with markup; the dev server is killed and started again
// on the same state folder, and the same device logs in again: its profile shows the name and the sign it
// set, as text.
TEST(ProfileRun, ANameAndASignSetOutliveAKillAndARestartOfTheDevServer) {
    TempDir state, home;
    const std::vector<std::string> options{"--new-guide", "1", "--state", state.str()};
    {
        DevServerProcess server(DEVSERVER_PATH, options);
        ASSERT_TRUE(server.started()) << server.output();
        const CommandRun set = runCommand(playCommand(home, server, testPlay("profile-set.json")));
        ASSERT_EQ(set.exitCode, 0) << set.output;
        EXPECT_NE(server.output().find(": code 1, nickname <b>Ace</b>"), std::string::npos)
            << server.output();
        server.kill();
    }
    DevServerProcess again(DEVSERVER_PATH, options);
    ASSERT_TRUE(again.started()) << again.output();
    const CommandRun kept = runCommand(playCommand(home, again, testPlay("profile-kept.json")));
    EXPECT_EQ(kept.exitCode, 0) << kept.output;
}

}  // namespace
