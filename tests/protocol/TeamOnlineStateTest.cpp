/*
 * Checks parsing of userId_state: the id must be numeric although it is kept as text, and a
 * numeric state is passed on without a range check.
 */
#include <gtest/gtest.h>

#include "protocol/team/OnlineStateEntry.h"

using game::protocol::OnlineStateEntry;

TEST(TeamOnlineStateTest, EntriesAreUserIdUnderscoreState) {
    const auto entry = OnlineStateEntry::parse("10001_2");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->userId, "10001");
    EXPECT_EQ(entry->state, 2);
    EXPECT_EQ(OnlineStateEntry::parse("10001_7")->state, 7);  // the cache maps unknown states to offline
    for (const char* bad : {"10001", "abc_1", "10001_", "10001_x", ""})
        EXPECT_FALSE(OnlineStateEntry::parse(bad)) << bad;
}
