#include "RoomTeamFixture.h"
#include "protocol/room/room_over.h"

namespace game {
namespace {

using RoomRewardCardTest = RoomTeamTest;

// A turned card outside the eight on the end screen is dropped; the others are announced and kept
// with their star.
TEST_F(RoomRewardCardTest, OnlyCardsOneToEightAreKeptWithTheirStar) {
    int announced = 0;
    const Callback<std::int32_t, std::int64_t, std::int32_t, std::string, std::string> seen(
        [&](std::int32_t, std::int64_t, std::int32_t, std::string, std::string) { ++announced; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_ROOM_OVER_REWARD), seen);
    for (const int index : {0, 9, 3}) {
        protocol::RoomOverRewardBroadcast turned;
        turned.set_itemno("item_star");
        turned.set_count(2);
        turned.set_guid(kMe);
        turned.set_index(index);
        inject(kRoom, C::MSG_ROOM_GET_OVER_REWARD_BROADCAST, turned);
    }
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_ROOM_OVER_REWARD), seen);
    EXPECT_EQ(announced, 1);
    ASSERT_EQ(room().getRRewardList().size(), 1u);
    EXPECT_EQ(room().getRRewardList()[0].index, 3);
    EXPECT_EQ(room().getRRewardList()[0].itemno, "item");
    EXPECT_EQ(room().getRRewardList()[0].star, "star");
}

}  // namespace
}  // namespace game
