/*
 * Presses the item and weapon buttons of the battle screen and checks what leaves for the server.
 * SetUp builds a room with an own and an enemy tank, answers the scripts' use check with a fake,
 * runs the sample's Lua scripts with a fixed list of items taken into battle, and logs in two
 * items. Only then does a test make a button for a slot, which fills itself from that list.
 * Results are read from the requests the peer received, from the notices raised, and from the fly
 * flag of the battle frame, which the test and the buttons share through the host.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleGameFrame.h"
#include "battle/tanks/weapons/LockCaster.h"
#include "battle_tanks/BuffTestWorld.h"
#include "core/CoreTypes.h"
#include "core/GameEventListeners.h"
#include "core/ProperyCacheConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiTypes.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "net/Player.h"
#include "protocol/account_items/item.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_items_buffs.h"
#include "screens/battle_hud/BattleHudHost.h"
#include "screens/battle_hud/BattleHudTypes.h"
#include "screens/battle_hud/PVPPanelItem.h"
#include "services/ModuleServices.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "ui/CDComponent.h"
#include "ui/PropertyBindCacheMgr.h"

namespace game {
namespace {

using C = protocol::Commands;

// The battle frame the buttons see.
struct FrameHost : BattleHudHost {
    BattleGameFrame frame;
    // The frame lives in the host, so a test that sets or reads host->frame works on the very
    // object the buttons see.
    BattleGameFrame* battleFrame() override { return &frame; }
};

// The player's own tank in a started room, holding the items 4002 ("fly") and 4001 ("fixed"), with the
// shop numbers the scripts list as taken into battle: the item s4002 and the weapons s2600 and s4013.
class PVPPanelItemTest : public BuffTestWorld {
protected:
    void SetUp() override {
        BuffTestWorld::SetUp();
        auto& types = engine::TypeRegistry::global();
        engine::ui::registerTypes(types);
        registerCoreTypes(types);
        registerBattleHudTypes(types);
        services().provide<BattleHudHost>(host);
        // The scripts' use check through the script machine: every item may be used.
        auto checks = std::make_shared<fakes::Scripts>();
        // Only the use check gets an answer. Every other function returns an empty list, as a
        // script without a result would.
        checks->answer = [](std::string_view function, const ScriptValues&) {
            return function == "GameHelper.UseItemChecker" ? ScriptValues{true} : ScriptValues{};
        };
        services().provide<ScriptMachine>(checks);
        // The enemy's number 2001 is the one the lock data names later and the use request must
        // carry.
        own = tank(kMe, 1);
        enemy = tank(2001, 2);
        startScripts(R"(
            function ItemCaster.itmGetFightItems() return { "s2600", "s4002", "s4013" } end
        )");
        // The id and the item number differ on purpose ("id-4002" and "4002"), so a test can tell
        // that a request carries the id of the owned item and not its number.
        Records<protocol::Item> items;
        for (const char* no : {"4002", "4001"}) {
            auto item = std::make_shared<protocol::Item>();
            item->set_id(std::string("id-") + no);
            item->set_itemno(no);
            item->set_total(2);
            items.push_back(item);
        }
        ModuleServices::current()->itmHandle.gameLogin(items, std::nullopt);
        frame();
    }
    void TearDown() override {
        ManagerRegistry::Remove(LuaManager::kName);
        // The assets path is static and outlives the fixture, so the path saved by startScripts is
        // put back for the tests that follow.
        engine::Application::setStreamingAssetsPath(savedAssets);
        BuffTestWorld::TearDown();
    }
    void startScripts(const std::string& code) {
        // The saved path has two uses: the sample's scripts are copied from it before the path is
        // turned to the temporary folder, and TearDown restores it.
        savedAssets = engine::Application::streamingAssetsPath();
        for (const char* name : {"ItemCaster", "GameHelper"})
            scriptsDir.write(std::string("lua/") + name + ".lua.bytes",
                             readText(savedAssets + "/lua/" + name + ".lua.bytes"));
        // The test's code comes after the two requires: ItemCaster has to exist as a table before
        // a function can be assigned into it, and the later definition then replaces any the
        // script made under that name.
        scriptsDir.write("lua/TestMain.lua.bytes", "require 'ItemCaster'\nrequire 'GameHelper'\n" + code);
        engine::Application::setStreamingAssetsPath(scriptsDir.str());
        auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->InitStart({"lua"});
        lua->Require("TestMain");
    }
    static std::string readText(const std::string& path) {
        std::ifstream in(path);
        // Reads the whole file in one go. A file that can't be opened gives an empty string, not
        // an error.
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    PVPPanelItem* button(int slot) {
        auto* obj = world->createObject("Item" + std::to_string(slot));
        auto* item = obj->AddComponent<PVPPanelItem>();
        // The slot and the ring must be set before the frame below runs, because the button sets
        // itself up in that frame from its slot number. Callers can read isInit_ and itemNo as
        // soon as this returns.
        item->itemIdx = slot;
        item->cdComponent = world->createObject("Ring", obj->transform())->AddComponent<CDComponent>();
        frame();
        return item;
    }
    std::size_t sent(C cmd) const { return peer.sentCount(cmd); }
    // The notices the buttons raised, in order.
    std::vector<std::string> notices;
    // Keeps the text and drops the first argument. The same object is passed to start and to stop
    // listening.
    Callback<std::string, std::string> onNotice{
        [this](std::string, std::string text) { notices.push_back(text); }};

    std::shared_ptr<FrameHost> host = std::make_shared<FrameHost>();
    TankAvatar *own = nullptr, *enemy = nullptr;
    TempDir scriptsDir;
    std::string savedAssets;
};

TEST_F(PVPPanelItemTest, TwoWeaponsAndOneItemFillSlotsZeroThreeAndFour) {
    // Items fill the slots from 0 and weapons those from 3, each kind in the order of the script's
    // list. So s4002 gets slot 0 though it is listed second, and s2600 and s4013 get 3 and 4. The
    // leading "s" is dropped. Item 4001 is owned but not listed, so it gets no slot.
    const std::vector<std::pair<int, std::string>> filled{{0, "4002"}, {3, "2600"}, {4, "4013"}};
    for (const auto& [slot, itemno] : filled) {
        const PVPPanelItem* b = button(slot);
        EXPECT_TRUE(b->isInit_) << slot;
        EXPECT_EQ(b->itemNo, itemno) << slot;
        EXPECT_EQ(b->isWeaponSlot, slot >= 3) << slot;
    }
    for (const int slot : {1, 2, 5}) EXPECT_FALSE(button(slot)->isInit_) << slot;
}

TEST_F(PVPPanelItemTest, AFlyDropGoesToTheLockedTargetAndAPressInItsCooldownOrWithADeadTankSendsNothing) {
    listenGameEvent(true, GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE, onNotice);
    PVPPanelItem* fly = button(0);
    // A "fly" press enters the mode first; then it is an item of no placement here.
    host->frame.isSuperFlyMode = true;
    fly->OnClick();
    // A press refused for want of a target keeps the fly mode on, so the player can lock a tank
    // and press again. Only the press that sends ends the mode.
    EXPECT_EQ(sent(C::MSG_ROOM_USE_ITEM), 0u) << "no target locked";
    EXPECT_TRUE(host->frame.isSuperFlyMode);
    own->fireHandle->lockHandle = std::make_unique<LockCaster>(own->transform(), 100, 1, false, 0, 30);
    LockData target(2001, nullptr, "0");
    target.targetPos = {3, 1, -2};
    // The drop takes x and z from the locked position {3, 1, -2} and the tank's number from the
    // lock. Its height is 9.81, not the target's 1.
    own->fireHandle->lockHandle->setLastLockData(target);
    fly->OnClick();
    ASSERT_EQ(sent(C::MSG_ROOM_USE_ITEM), 1u);
    const auto request = peer.last<protocol::RoomUseItemRequest>(C::MSG_ROOM_USE_ITEM);
    EXPECT_EQ(request->itemid(), "id-4002");
    EXPECT_FLOAT_EQ(request->x(), 3);
    EXPECT_FLOAT_EQ(request->y(), 9.81f);
    EXPECT_FLOAT_EQ(request->z(), -2);
    EXPECT_EQ(request->hitTargetTankGuid(), 2001);
    EXPECT_FALSE(host->frame.isSuperFlyMode);

    // The server's answer starts the cooldown on the room clock.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_ROOM_USED), std::string("4002"), std::int32_t{1},
                         room().rmGetCurSevRmTime() + 30'000, false);
    ASSERT_TRUE(fly->isCD_);
    // The broadcast put the end 30,000 ms ahead on the room clock, so after this short run the
    // cooldown still holds. The press then raises the notice and the count of requests stays at 1.
    run(2.0);
    fly->OnClick();
    EXPECT_EQ(sent(C::MSG_ROOM_USE_ITEM), 1u);
    EXPECT_EQ(notices, std::vector<std::string>{"ui_battle_notice_cooldown"});

    own->isDead = true;
    // The cooldown is cleared by hand so that the tank's death is the only thing left to refuse
    // the press.
    fly->isCD_ = false;
    fly->OnClick();
    EXPECT_EQ(sent(C::MSG_ROOM_USE_ITEM), 1u) << "a dead tank sends nothing";
    listenGameEvent(false, GameEvents::EVT_ITM_CONSUME_ITEM_NOTICE, onNotice);
}

// A "fixed" item goes down in front of the turret; something in its way (the ray hits) leaves no drop
// point, and the press then sends nothing.
TEST_F(PVPPanelItemTest, AFixedItemWhoseWayIsBlockedHasNoDropPoint) {
    auto* turret = world->createObject("Turret");
    turret->transform()->setPosition({0, 1, 0});
    // The place is 2 ahead and the second offset reaches 0.5 further, to z 2.5. A wall at z 1.5
    // stands before the place and blocks it; one at z 4 lies past both.
    const glm::vec3 place{0, 0, 2}, beyond{0, 0, 0.5f};
    auto* wall = world->createObject("Wall");
    wall->transform()->setPosition({0, 0.1f, 1.5f});
    wall->AddComponent<engine::BoxCollider>()->setSize({2, 2, 0.1f});
    frame();
    EXPECT_FALSE(PVPPanelItem::fixedDropPoint({0, 0, 0}, *turret->transform(), place, beyond));
    wall->transform()->setPosition({0, 0.1f, 4});  // past the check point
    frame();
    const auto drop = PVPPanelItem::fixedDropPoint({0, 0, 0}, *turret->transform(), place, beyond);
    ASSERT_TRUE(drop);
    EXPECT_EQ(*drop, place);
}

TEST_F(PVPPanelItemTest, TheFirstFlyPressOnlyEntersTheMode) {
    PVPPanelItem* fly = button(0);
    // The test of the drop sets the flag by hand to skip this first press.
    fly->OnClick();
    EXPECT_TRUE(host->frame.isSuperFlyMode);
    EXPECT_EQ(sent(C::MSG_ROOM_USE_ITEM), 0u);
}

TEST_F(PVPPanelItemTest, AWeaponSlotWaitsForTheStartAndThenADoubleTapSendsOneWeaponUse) {
    PVPPanelItem* weapon = button(3);
    ASSERT_TRUE(weapon->isWeaponSlot);
    weapon->OnClick();
    EXPECT_EQ(sent(C::MSG_ROOM_USE_WEAPON), 0u) << "waiting for the battle's start";
    // The wait flag stands for the battle not having started. Clearing it by hand lets the presses
    // through without running the start.
    weapon->m_cdWait = false;
    weapon->OnClick();
    // No frame and no answer comes between the two presses, so the first one must itself block the
    // second.
    weapon->OnClick();
    ASSERT_EQ(sent(C::MSG_ROOM_USE_WEAPON), 1u);
    EXPECT_EQ(peer.last<protocol::RoomUseWeaponRequest>(C::MSG_ROOM_USE_WEAPON)->equipno(), "2600");
}

TEST_F(PVPPanelItemTest, AfterItsCooldownASuperWeaponAsksANewPlayersHighlightOnceItsPointsAreThere) {
    ASSERT_TRUE(Player::current() && Player::current()->user);
    Player::current()->user->set_lv(1);
    // The cached value is static and may be left from an earlier test. It has to be gone for the
    // button to find no points at first.
    PropertyBindCacheMgr::Clear(std::string(ProperyCacheConfig::PLAYER_BATTLE_POINT));
    PVPPanelItem* weapon = button(4);  // 4013, a super weapon of no battle-point price
    std::vector<std::string> asked;
    Callback<PVPPanelItem*, std::string> onAsk{[&](PVPPanelItem* from, std::string type) {
        if (from == weapon) asked.push_back(type);
    }};
    listenGameEvent(true, GameEvents::EVT_BATTLE_NEW_USER_NOTICE, onAsk);
    weapon->_msgRefreshCD(false, false, 0);
    for (int i = 0; i < 20; ++i) frame(0.1);
    EXPECT_TRUE(asked.empty()) << "no battle points known yet";
    PropertyBindCacheMgr::Push(std::string(ProperyCacheConfig::PLAYER_BATTLE_POINT), 0);
    // The value 0 is enough, since 4013 has no price in points: what counts is that a value is
    // there. Thirty more frames then prove that the button asks once and not in each frame.
    for (int i = 0; i < 30; ++i) frame(0.1);
    EXPECT_EQ(asked, std::vector<std::string>{"SuperWeapon"});
    listenGameEvent(false, GameEvents::EVT_BATTLE_NEW_USER_NOTICE, onAsk);
}

}  // namespace
}  // namespace game
