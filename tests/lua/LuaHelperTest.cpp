/*
 * Runs Lua expressions against the script-facing helpers and compares the results with C++ state.
 * A test calls start() before eval, and composeServices before that where player data matters. The
 * player, the room state and the list of opened addresses are shared statics that outlive a test,
 * so tests put them back at the end.
 */
#include <gtest/gtest.h>

#include "base/Services.h"
#include "engine/Application.h"
#include "lua/LuaFixture.h"
#include "lua/LuaHelper.h"
#include "net/Player.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/room/RoomState.h"
#include "services/room_team/RoomCaster.h"
#include "startup/CompositionRoot.h"

namespace game {
namespace {

using LuaHelperTest = LuaTest;

TEST_F(LuaHelperTest, OpenWebOpensOnlyWebAddresses) {
    engine::Application::clearOpenedURLs();
    start();
    // A link opens only with an http or https scheme, in either letter case, and with no space in
    // it. The httpx row shows that starting with http is not enough.
    const struct {
        const char* link;
        bool opened;
    } cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://a.org/x y", false},
        {"", false},
        {"httpx://example.org", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval<bool>(std::string("Ostrevel.LuaHelper.OpenWeb('") + c.link + "')"), c.opened)
            << c.link;
    // Refused links leave no entry, so the list holds just the two accepted ones, in call order
    // and with their letter case kept.
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"https://example.org/help", "HTTP://example.org"}));
    engine::Application::clearOpenedURLs();
}

TEST_F(LuaHelperTest, WindowEnumerationsAreReachedByNameAndConvertedFromInts) {
    start();
    EXPECT_EQ(eval<int>("WindowType.WT_TIP"), 3);
    EXPECT_EQ(eval<int>("TweenType.IntToEnum(1)"), 1);
    EXPECT_EQ(eval<int>("WindowState.HIDE"), 2);
    // A number with no matching member raises a Lua error, which pcall turns into false.
    EXPECT_FALSE(eval<bool>("pcall(WindowType.IntToEnum, 9)"));
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetType('WindowType') == WindowType"));
}

TEST_F(LuaHelperTest, RoomStatesReadAsTheCoreValues) {
    start();
    using RS = protocol::RoomState;
    const struct {
        const char* member;
        RS state;
    } cases[] = {{"NONE", RS::NONE},       {"WAIT_DISTRIBUTE", RS::WAIT_DISTRIBUTE},
                 {"WAIT_IN", RS::WAIT_IN}, {"IN", RS::IN},
                 {"OVER", RS::OVER},       {"INVALID", RS::INVALID}};
    for (const auto& c : cases)
        EXPECT_EQ(eval<int>(std::string("RoomCaster.RoomState.") + c.member), static_cast<int>(c.state))
            << c.member;
    // The loop would still pass if both enums were renumbered together; this literal pins IN to 3.
    EXPECT_EQ(eval<int>("RoomCaster.RoomState.IN"), 3);
    EXPECT_EQ(eval<int>("RoomCaster.RoomState.IntToEnum(5)"), 5);
    EXPECT_FALSE(eval<bool>("pcall(RoomCaster.RoomState.IntToEnum, 6)"));
}

TEST_F(LuaHelperTest, RoomMessagesApplyOnlyInARoomOnceAUserIsIn) {
    composeServices(world->facility<Services>());
    start();
    Player::instance().plyLogout();
    EXPECT_TRUE(eval<bool>("RoomCaster.isValidRoomState()"));  // no user record
    Player::instance().user = std::make_shared<protocol::User>();
    // A user now exists, so the room state decides the answer: OVER gives false, IN gives true.
    RoomCaster::roomState = RoomCaster::RoomState::OVER;
    EXPECT_FALSE(eval<bool>("RoomCaster.isValidRoomState()"));
    RoomCaster::roomState = RoomCaster::RoomState::IN;
    EXPECT_TRUE(eval<bool>("RoomCaster.isValidRoomState()"));
    RoomCaster::roomState = RoomCaster::RoomState::NONE;
    Player::instance().plyLogout();
}

TEST_F(LuaHelperTest, ItemAndChestUpdatesHandTheirRecordsToTheScripts) {
    composeServices(world->facility<Services>());
    // Each handler stores the list length and one record's number as text, so a single string
    // shows that the list arrived and its records can be read. Two chests with c2 last give
    // "2:c2".
    start(R"(
        ItemCaster = {} ChestCaster = {}
        function ItemCaster.ItemUpdate(items) Items = #items .. ":" .. items[1].itemno end
        function ChestCaster.Update(chests) Chests = #chests .. ":" .. chests[#chests].chestno end)");
    auto item = std::make_shared<protocol::Item>();
    item->set_itemno("it1");
    auto chest = [](const char* chestno) {
        auto record = std::make_shared<protocol::Chest>();
        record->set_chestno(chestno);
        return record;
    };
    PlayerModules& modules = Player::instance().modules();
    modules.itmUpdate({item});
    modules.chestUpdate({chest("c1"), chest("c2")});
    EXPECT_EQ(eval<std::string>("Items"), "1:it1");
    EXPECT_EQ(eval<std::string>("Chests"), "2:c2");
    Player::instance().plyLogout();
}

TEST_F(LuaHelperTest, PlayerValuesAreReadAndWrittenThroughThePlayerRoot) {
    composeServices(world->facility<Services>());
    start();
    Player::instance().plyLogout();
    EXPECT_EQ(eval<int>("Ostrevel.LuaHelper.getPlayerVip()"), 0);  // no user record
    auto user = std::make_shared<protocol::User>();
    user->set_vip(4);
    Player::instance().user = user;
    Player::instance().lastispk = true;
    EXPECT_EQ(eval<int>("Ostrevel.LuaHelper.getPlayerVip()"), 4);
    EXPECT_TRUE(eval<bool>("Ostrevel.LuaHelper.GetLastRoomIsPk()"));
    // The first setter has to yield nil or false here, because Lua's "or" would otherwise skip the
    // second one and leave canShowSignIn unchanged.
    eval<bool>("Ostrevel.LuaHelper.SetCurTryEquipNo('e7') or Ostrevel.LuaHelper.SetCanShowSignIn(false)");
    EXPECT_EQ(Player::instance().curtryequip, "e7");
    EXPECT_FALSE(Player::canShowSignIn);
    // Passing nil clears the stored number, and the getter then returns nil, not an empty string.
    EXPECT_EQ(eval<std::string>("tostring(Ostrevel.LuaHelper.SetCurTryEquipNo(nil) or "
                                "Ostrevel.LuaHelper.GetCurTryEquipNo())"),
              "nil");
    Player::canShowSignIn = true;
    Player::instance().plyLogout();
}

}  // namespace
}  // namespace game
