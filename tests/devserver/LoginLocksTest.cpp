/*
 * Tests the lock that follows repeated wrong passwords and the account store's registration rules.
 * LoginLocks has no clock of its own: the caller passes the time in milliseconds, so the test
 * moves through lock periods without waiting.
 */
#include "LoginLocks.h"

#include <gtest/gtest.h>

#include "AccountStore.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

TEST(LoginLocks, TheThirdWrongPasswordLocksForTheFirstTimeAndEachLaterOneForTheNext) {
    // The lock times are in seconds, while lockedFor() answers in milliseconds: 60 gives 60'000.
    LoginLocks locks({60, 300});
    std::int64_t now = 1'000'000;
    locks.wrongPassword("ann", "dev", now);
    locks.wrongPassword("ann", "dev", now);
    EXPECT_EQ(locks.lockedFor("ann", "dev", now), 0);
    locks.wrongPassword("ann", "dev", now);
    EXPECT_EQ(locks.lockedFor("ann", "dev", now), 60'000);
    EXPECT_EQ(locks.lockedFor("ann", "dev", now + 59'000), 1'000);  // one second before the end
    EXPECT_EQ(locks.lockedFor("ann", "dev", now + 60'000), 0);
    // Locks belong to name and device together; changing either one finds no lock.
    EXPECT_EQ(locks.lockedFor("ann", "other-device", now), 0);
    EXPECT_EQ(locks.lockedFor("bob", "dev", now), 0);
    for (int round = 0; round < 2; ++round) {
        // Moves past the running lock: 60'000 ends the first one, and 360'000 in the second round
        // outlasts the 300'000 one.
        now += 60'000 + round * 300'000;
        locks.wrongPassword("ann", "dev", now);  // one is enough after a lock; the last time repeats
        EXPECT_EQ(locks.lockedFor("ann", "dev", now), 300'000) << round;
    }
    // Clears the running lock and the history behind it.
    locks.rightPassword("ann", "dev");
    EXPECT_EQ(locks.lockedFor("ann", "dev", now), 0);
    locks.wrongPassword("ann", "dev", now);
    EXPECT_EQ(locks.lockedFor("ann", "dev", now), 0);  // the count starts again at three
}

TEST(AccountStore, RegistrationKeepsAHashAndRefusesBadOrTakenNames) {
    TempDir state;
    AccountStore store(state.str());
    // An empty optional means success; a refusal carries a value.
    EXPECT_EQ(store.registerNamed("pilot7", "s3cret-pass"), std::nullopt);
    const PlayerAccount* made = store.byName("pilot7");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(store.passwordMatches(*made, "s3cret-pass"));
    EXPECT_FALSE(store.passwordMatches(*made, "s3cret-pasS"));
    EXPECT_EQ(made->passwordHash.rfind("$argon2", 0), 0u);  // a chosen password keeps the slow hash
    // The password must not appear in the saved file either.
    EXPECT_EQ(state.read("accounts.json").find("s3cret-pass"), std::string::npos);
    // One character over each limit, the shortest length that must be refused.
    const std::string longName(AccountStore::kMaxNameLength + 1, 'n');
    const std::string longPassword(AccountStore::kMaxPasswordLength + 1, 'p');
    for (const auto& [name, password] : std::vector<std::pair<std::string, std::string>>{
             {"pilot7", "other"}, {"", "pw"}, {"x", ""}, {longName, "pw"}, {"y", longPassword}})
        EXPECT_TRUE(store.registerNamed(name, password).has_value()) << name.size() << " " << password.size();
    // The refused registrations left no account behind.
    EXPECT_EQ(store.all().size(), 1u);
}

}  // namespace
}  // namespace devserver
