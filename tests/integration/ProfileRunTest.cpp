#include <gtest/gtest.h>

#include <string>

#include "PlayPair.h"

namespace {

// A edits its sign in its own profile (markup included) and says so in the world chat; B opens A's
// visit from the line's player menu and reads the sign as text. A then visits a seed player from the
// rankings and follows it from the visit.
TEST(ProfileRun, ASignEditedInTheProfileShowsInTheVisitOfAnotherClient) {
    const PairRun run = playPair("profile-a.json", "profile-b.json", {"--new-guide", "1"});
    ASSERT_TRUE(run.passed);
    const std::string idA = playerIdOf(run.a.output);
    ASSERT_FALSE(idA.empty()) << run.a.output;
    EXPECT_EQ(count(run.server, "sign by "), 1u) << run.server;
    EXPECT_NE(run.server.find("sign by " + idA + ": code 1, sign Tanks <b>rule</b>"), std::string::npos)
        << run.server;
}

}  // namespace
