/*
 * Checks how repeated wrong passwords lock a user name for a time. The clock is an argument, so
 * lock times are tested without waiting. Results go in through attemptLoginResult, secondsLeft
 * reads what remains of the lock, and the last test carries the list through PlayerPrefs into a
 * second map.
 */
#include "screens/startup_login/LoginCD.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"

namespace game {
namespace {

constexpr std::int64_t kNow = 1'767'225'600;

TEST(LoginCDMap, TheThirdWrongPasswordLocksForTheFirstTimeEachLaterOneForTheNext) {
    LoginCDMap map;
    const std::vector<std::int32_t> times{60, 300};
    EXPECT_FALSE(map.attemptLoginResult("ann", false, times, kNow));  // the first entry is not saved yet
    EXPECT_TRUE(map.attemptLoginResult("ann", false, times, kNow));
    EXPECT_LE(map.secondsLeft("ann", kNow), 0);
    EXPECT_TRUE(map.attemptLoginResult("ann", false, times, kNow));
    EXPECT_EQ(map.secondsLeft("ann", kNow), 60);
    EXPECT_EQ(map.secondsLeft("ann", kNow + 59), 1);  // refused with one second left
    EXPECT_EQ(map.secondsLeft("ann", kNow + 60), 0);  // allowed at the lock's end second
    // Each round starts after the lock before it has ended: kNow + 100 is past kNow + 60, and kNow
    // + 1100 is past kNow + 400. The second round has no third time to take, so the last one, 300,
    // repeats.
    for (int later = 0; later < 2; ++later) {
        const std::int64_t at = kNow + 100 + later * 1000;
        map.attemptLoginResult("ann", false, times, at);
        EXPECT_EQ(map.secondsLeft("ann", at), 300) << later;
    }
    map.attemptLoginResult("bob", false, times, kNow);
    EXPECT_TRUE(map.attemptLoginResult("ann", true, times, kNow));
    EXPECT_EQ(map.find("ann"), nullptr);
    EXPECT_NE(map.find("bob"), nullptr);  // other names keep theirs
}

TEST(LoginCDMap, WithoutLockTimesNothingLocks) {
    LoginCDMap map;
    // Five failures are two more than the count that locks when times are given.
    for (int i = 0; i < 5; ++i) map.attemptLoginResult("ann", false, {}, kNow);
    EXPECT_LE(map.secondsLeft("ann", kNow), 0);
}

using LoginCDPrefs = ::EngineTest;

TEST_F(LoginCDPrefs, TheListSurvivesThePreferenceAndAnUnreadableOneAddsNothing) {
    engine::PlayerPrefs::DeleteAll();
    LoginCDMap map;
    // Three failures make one lock, which is the count of 1 read back below.
    for (int i = 0; i < 3; ++i) map.attemptLoginResult("ann", false, {60}, kNow);
    map.saveLoginCD();
    LoginCDMap loaded;
    loaded.loadLoginCD();
    ASSERT_EQ(loaded.loginCDs.size(), 1u);
    EXPECT_EQ(loaded.secondsLeft("ann", kNow), 60);
    EXPECT_EQ(loaded.find("ann")->attemptLoginGameMaxCount, 1);
    // The name is a number here instead of a string, so the entry cannot be read.
    engine::PlayerPrefs::SetString(LoginCDMap::kPreference, R"({"loginCDs":[{"userName":1}]})");
    LoginCDMap broken;
    broken.loadLoginCD();
    EXPECT_TRUE(broken.loginCDs.empty());
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace game
