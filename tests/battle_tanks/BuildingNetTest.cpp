/*
 * Checks when BuildingNet sends a building's move to the room server. Each call compares the
 * building's position and heading with what the sender knows, and answers the room time whether or
 * not a message goes out. The test walks one sender through no room, a first move, a tiny change
 * and a real one.
 */
#include <gtest/gtest.h>

#include "battle/tanks/entity/Avatar.h"
#include "battle/tanks/entity/AvatarNet.h"
#include "protocol/room/room_buildings_modes.h"
#include "services/RoomTeamFixture.h"
#include "services/room_team/RoomCaster.h"

namespace game {
namespace {

// A building whose position and heading the test sets.
class MovingBuilding : public Avatar {
public:
    glm::vec3 at{0.0f}, heading{0.0f};
    glm::vec3 position() const override { return at; }
    glm::vec3 direction() const override { return heading; }
};

using BuildingNetTest = RoomTeamTest;

TEST_F(BuildingNetTest, AMoveIsSentOnlyWhenItChangedAndTheRoomTimeIsAnsweredEitherWay) {
    bringRoomUp();
    ASSERT_EQ(RoomCaster::instance, &room());
    auto* building = engine::GameObject::Create("Building_-7")->AddComponent<MovingBuilding>();
    BuildingNet sender(building->entityId());
    // The count runs over the whole test, so a new move shows as one more than before.
    const auto sent = [&] { return peer.sentCount(protocol::Commands::MSG_ROOM_BUILDING_MOVE); };

    // No room: nothing goes out.
    building->at = {1, 2, 3};
    EXPECT_EQ(sender.sevRoomMoveRequest(*building), room().rmGetCurSevRmTime());
    EXPECT_EQ(sent(), 0u);

    room().roomId = "room1";
    building->heading = {0, 90, 0};
    EXPECT_EQ(sender.sevRoomMoveRequest(*building), room().rmGetCurSevRmTime());
    ASSERT_EQ(sent(), 1u);
    const auto move =
        peer.last<protocol::RoomBuildingMoveRequest>(protocol::Commands::MSG_ROOM_BUILDING_MOVE);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->buildingid(), building->entityId());
    EXPECT_EQ(move->starttime(), room().rmGetCurSevRmTime());
    EXPECT_EQ(glm::vec3(move->x(), move->y(), move->z()), glm::vec3(1, 2, 3));
    // The angle sent is the heading's y component.
    EXPECT_EQ(move->angle(), 90);

    // Unchanged: nothing new, the time still answered; a change below the threshold counts as none.
    building->at.x += 1e-6f;
    // A float near 1 can hold this step, so x really differs; the sender's threshold is what keeps
    // the message back.
    EXPECT_EQ(sender.sevRoomMoveRequest(*building), room().rmGetCurSevRmTime());
    EXPECT_EQ(sent(), 1u);
    building->at.x = 4;
    sender.sevRoomMoveRequest(*building);
    EXPECT_EQ(sent(), 2u);
}

}  // namespace
}  // namespace game
