/*
 * Feeds the logged-in player's handlers directly or through injected messages, then reads the same
 * facts back through the view services. The services are created before the data arrives, so each
 * expectation also shows that they read current state when asked. Absent data comes back as a
 * zero, an empty list, an empty string or an empty optional. The room tests add their own rows to
 * the sample data, because a match needs a room row and an activity row as well as the server's
 * list.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "InventoryFixture.h"
#include "RoomTeamFixture.h"
#include "core/TurManger.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/skin.h"
#include "protocol/room/room_type_list.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "services/PlayerValuesService.h"
#include "services/TimeNoticeService.h"
#include "services/UiTankService.h"
#include "services/inventory/RoomInventoryService.h"

namespace game {
namespace {

using PlayerViewsTest = InventoryTest;

TEST_F(PlayerViewsTest, TheTopBarReadsTheEconomyAndTheItemTotals) {
    PlayerValuesService values;
    s().eccHandle.eccUpdate("crystal", 42, false, 0);
    s().itmHandle.itmUpdate({item("4020", 7)});
    EXPECT_EQ(values.currency("crystal"), 42);
    EXPECT_EQ(values.currency("nosuchcoin"), 0);
    EXPECT_EQ(values.itemCount("4020"), 7);
    EXPECT_EQ(values.itemCount("4735"), 0);  // not owned
}

TEST_F(PlayerViewsTest, TheNoticesWatchTheHeldRecordsPowerAndTutorial) {
    TimeNoticeService source;
    s().eqcHandle.eqcUpdate({equip("1001", 1)});
    auto driver = std::make_shared<protocol::Driver>();
    driver->set_id(std::string("d1"));
    driver->set_lvtime(99);
    s().drcHandle.drcUpdate({driver});
    auto skin = std::make_shared<protocol::Skin>();
    skin->set_id(std::string("s1"));
    s().skinHandle.skinlUpdate({skin});
    // The sizes are asserted before indexing, since reading element 0 of an empty list would be
    // undefined behaviour and could end the whole run.
    ASSERT_EQ(source.equips().size(), 1u);
    EXPECT_EQ(source.equips()[0]->equipno(), "1001");
    ASSERT_EQ(source.drivers().size(), 1u);
    EXPECT_EQ(source.drivers()[0]->lvtime(), 99);
    ASSERT_EQ(source.skins().size(), 1u);

    // The recovery interval is the VIP-dependent one the time-to-full count uses.
    Player::current()->user->set_vip(0);
    s().powerHandle.porLogin(3, 1000, 0);
    const auto power = source.power();
    ASSERT_TRUE(power);
    EXPECT_EQ(power->count, 3);
    EXPECT_EQ(power->updateTime, 1000);
    // Compared with the handler's own result instead of a fixed number, so a change in the
    // configured interval does not break the test. The next check rules out both sides agreeing on
    // zero.
    EXPECT_EQ(power->intervalSeconds, s().powerHandle.PorGetPowerBetweenTime());
    EXPECT_GT(power->intervalSeconds, 0);

    source.requestAutoPower();
    EXPECT_TRUE(bytes.last<protocol::GetAutoPowerRequest>(106));

    EXPECT_FALSE(source.tutorialRunning());
    TurManger::instance().isTuring = true;
    EXPECT_TRUE(source.tutorialRunning());
    // The flag lives in a singleton that outlasts the test, so it is put back by hand. The check
    // above is an EXPECT, which lets this line run even when it fails.
    TurManger::instance().isTuring = false;

    // No activity service yet: nothing to watch.
    EXPECT_TRUE(source.activities().empty());
}

TEST_F(PlayerViewsTest, WithoutALoggedInPlayerThereIsNoPowerToWatch) {
    TimeNoticeService source;
    Player::current()->plyLogout();
    EXPECT_FALSE(source.power());
    // Counted after the logout, so a message sent by the logout itself would not be mistaken for a
    // power request.
    const std::size_t sent = bytes.sent.size();
    source.requestAutoPower();
    EXPECT_EQ(bytes.sent.size(), sent);
}

TEST_F(PlayerViewsTest, TheRoomReportsTheBattleTanksNumbersWithEmptySlots) {
    RoomInventoryService inventory;
    s().eqcHandle.eqcLogout();
    EXPECT_TRUE(inventory.eqcGetCurTankEquips().empty());
    s().eqcHandle.eqcUpdate({equip("2001", 1), equip("1001", 1)});
    // The update lists 2001 first, yet 1001 comes out first, so the result does not follow the
    // order of arrival. Two equips fill two of the three places and the last is an empty string,
    // whereas having no equips at all gives an empty list.
    EXPECT_EQ(inventory.eqcGetCurTankEquips(), (std::vector<std::string>{"1001", "2001", ""}));
}

class RoomViewsTest : public RoomTeamTest {};

// The sample data with a PvE room "pk2" sharing the activity "pkmatchbattle", and a team room "pk3".
std::string withMatchRooms() {
    auto data = boost::json::parse(readSampleData()).as_object();
    auto& rooms = data["room"].as_object();
    // rooms is a reference, so insertions land in data, while pk2 is a copy, so the original row
    // stays unchanged. Both the id inside the row and the key are set to the new name.
    auto pk2 = rooms["bossroom"].as_object();
    pk2["id"] = "pk2";
    rooms["pk2"] = pk2;
    auto pk3 = rooms["teamfight"].as_object();
    pk3["id"] = "pk3";
    rooms["pk3"] = pk3;
    auto& actives = data["active"].as_object();
    auto match = actives["newbag"].as_object();
    match["id"] = "pkmatchbattle";
    actives["pkmatchbattle"] = match;
    return boost::json::serialize(data);
}

TEST_F(RoomViewsTest, OnlyPveRoomTypesWithAnActivityCount) {
    DataAccessor::instance().loadDataText(withMatchRooms());
    TimeNoticeService source;
    // The rows are loaded, but no room type list has arrived, so there is nothing to report yet.
    EXPECT_TRUE(source.matchActivities().empty());

    protocol::RoomTypeListResponse types;
    types.set_responseBase(base(protocol::Commands::MSG_ROOM_TYPE_LIST, 1));
    auto data = std::make_shared<protocol::RoomTypeListResponse::Data>();
    // All four types get the same times, so only the room and activity rows can decide which one
    // is kept.
    for (const char* id : {"bossroom", "pk2", "pk3", "nosuchroom"}) {
        auto type = std::make_shared<protocol::RoomType>();
        type->set_id(std::string(id));
        type->set_start(5000);
        type->set_end(9000);
        data->roomtype().push_back(type);
    }
    types.set_data(data);
    inject(kLogic, protocol::Commands::MSG_ROOM_TYPE_LIST, types);

    // "bossroom" is PvE but has no activity; "pk3" is no PvE room; "nosuchroom" has no room row.
    const auto matches = source.matchActivities();
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].roomTypeId, "pk2");
    EXPECT_EQ(matches[0].startMs, 5000);
    EXPECT_EQ(matches[0].endMs, 9000);
}

TEST_F(RoomViewsTest, TheTankModelReadsTheCurrentRoomsBattleType) {
    UiTankService tanks;
    EXPECT_EQ(tanks.currentRoomBattleType(), "");  // no room yet
    room().setRoomno(std::string("training"));
    EXPECT_EQ(tanks.currentRoomBattleType(), "TUTORIAL_FB");
    room().setRoomno(std::string("nosuchroom"));
    EXPECT_EQ(tanks.currentRoomBattleType(), "");
}

}  // namespace
}  // namespace game
