/*
 * Exercises the pause window of a battle: its two filters and its music, continue, equipment and
 * invite controls. The filters are static functions that take their input as arguments, so their
 * tests run without a UI, while the PauseWindowTest cases open the window through UIManager and
 * read its public fields. What the window shows comes from shared state such as PlayerPrefs,
 * DataAccessor, Player and the equipment handle of ModuleServices. A case therefore fills that
 * state before it opens the window, and clears preferences or logs out again at its end.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "data/JsonRow.h"
#include "data/Localization.h"
#include "data/TableFixture.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/user.h"
#include "screens/battle_hud/EndOfBattleTypes.h"
#include "screens/battle_hud/PauseWindow.h"
#include "screens/garage/FightingEquipItem.h"
#include "services/ModuleServices.h"
#include "services/social/SocialUserData.h"
#include "startup/ComponentTypes.h"
#include "ui/ItemPanel.h"
#include "ui/SampleUi.h"

using namespace game;

namespace {

// The number is pasted into the JSON text as it is, so it must not hold quotes or backslashes.
// Entries differ in nothing but this number and the row key made from it: "2001" gives the key
// "s2001".
std::shared_ptr<ShopItemInfo> shopEntry(const std::string& itemNo) {
    const boost::json::value row = boost::json::parse(
        R"({"id":"s","itemid":")" + itemNo + R"(","shoptype":"TURRET","idx":1,"price":[[0,100,1]],"userlv":0,
        "uservip":0,"usertermlv":0,"militaryrank":"","activelimit":0,"goldcup":0,"lgoldcup":0,"star":0,
        "frag":"{}","show":"","particle":"","isnew":0,"ishot":0,"num":1,"legionlv":0,"achievement":"",
        "activedesp":""})");
    return std::make_shared<ShopItemInfo>(JsonRow("shop", "s" + itemNo, row));
}

// A used value of 1 stands for mounted and 0 for spare.
std::shared_ptr<protocol::Equip> equip(int used) {
    auto e = std::make_shared<protocol::Equip>();
    e->set_used(used);
    return e;
}

class PauseWindowTest : public SampleUiTest {
protected:
    void SetUp() override {
        SampleUiTest::SetUp();
        // The registry is global, and the window's types have to be in it before openPause builds
        // the window.
        registerEndOfBattleTypes(engine::TypeRegistry::global());
    }
    // Gives null both when the window did not open and when it opened without its component, so
    // callers assert on the result before they use it.
    PauseWindow* openPause() {
        UIManager::ShowRequest r;
        UIManager::UIMShowWindow(PauseWindow::kWindowName, nullptr, r);
        auto* go = UIManager::UIMGetOpened(PauseWindow::kWindowName);
        return go ? go->GetComponent<PauseWindow>() : nullptr;
    }
};

TEST(PauseEquipmentTest, OnlyOwnedUnmountedLastingNonTrialEquipmentIsListed) {
    // One number per case: 2001 is permanent, 2002 mounted, 2003 run out, 2004 good for another
    // 3600, and 2600 a trial item. The owned record and time left of 2600 match those of 2001, so
    // nothing but its number can rule it out.
    const std::map<std::string, std::shared_ptr<protocol::Equip>> owned{
        {"2001", equip(0)}, {"2002", equip(1)}, {"2003", equip(0)}, {"2004", equip(0)}, {"2600", equip(0)}};
    const std::map<std::string, int> left{
        {"2001", -1}, {"2003", 0}, {"2004", 3600}, {"2600", -1}, {"2002", -1}};
    const auto kept = PauseWindow::spareEquipment(
        {shopEntry("2001"), shopEntry("2002"), shopEntry("2003"), shopEntry("2004"), shopEntry("2600"),
         shopEntry("2005")},
        [&](const std::string& no) {
            // 2005 is in the shop list but not in this map, so the filter gets a null record for
            // it and has to cope with that.
            auto it = owned.find(no);
            return it == owned.end() ? nullptr : it->second;
        },
        [&](const std::string& no) {
            // A time left of -1 means no end and 0 means run out. An unlisted number also gives 0.
            auto it = left.find(no);
            return it == left.end() ? 0 : it->second;
        });
    std::vector<std::string> numbers;
    // The comparison below is ordered, so the filter must also keep the order of the shop list.
    for (const auto& entry : kept) numbers.push_back(entry->itemNo);
    // Permanent and timed ones stay; the mounted, the expired, the trial and the unowned do not.
    EXPECT_EQ(numbers, (std::vector<std::string>{"2001", "2004"}));
}

TEST_F(PauseWindowTest, MusicAtAPartVolumeShowsOnAndTogglesToNoneThenFull) {
    // Stored before the window opens, since the flags are checked right after opening. 0.3 is
    // neither silent nor full, which shows that a part volume counts as on.
    engine::PlayerPrefs::SetFloat("Audio_BG_Volume", 0.3f);
    engine::PlayerPrefs::SetInt("Vibrate", 2);
    PauseWindow* pause = openPause();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isBgmOn);
    EXPECT_TRUE(pause->BgmSoundIsOnIcon->activeSelf());
    // Any stored vibration but 1 reads as off.
    EXPECT_FALSE(pause->isUseShake);
    // The first press stores 0 and the second stores 1, so the earlier 0.3 is not brought back.
    pause->BgmSound();
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Audio_BG_Volume", -1), 0.0f);
    EXPECT_FALSE(pause->BgmSoundIsOnIcon->activeSelf());
    pause->BgmSound();
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Audio_BG_Volume", -1), 1.0f);
    // Preferences outlast the window, so the keys are removed to keep them from reaching later
    // tests.
    engine::PlayerPrefs::DeleteKey("Audio_BG_Volume");
    engine::PlayerPrefs::DeleteKey("Vibrate");
}

TEST_F(PauseWindowTest, ContinueDoesNothingWhileAnotherWindowIsOnTop) {
    PauseWindow* pause = openPause();
    ASSERT_NE(pause, nullptr);
    // The inform window now lies above the pause window, and that alone must keep the button from
    // closing the pause.
    UIManager::UIMShowInformWindow({{"informtext", std::string("Over the pause")}});
    pause->continueButton();
    EXPECT_NE(UIManager::UIMGetOpened(PauseWindow::kWindowName), nullptr);
}

TEST_F(PauseWindowTest, TheEquipmentTabOfAPlayerWithoutSpareEquipmentStaysEmpty) {
    registerComponentTypes(engine::TypeRegistry::global());  // the garage's row template
    DataAccessor::instance().loadDataText(readSampleData());
    Player::instance().user = std::make_shared<protocol::User>();
    PauseWindow* pause = openPause();
    ASSERT_NE(pause, nullptr);
    // Capture starts after the window is open, so what is searched is the log of switching the
    // tab.
    engine::LogCapture logs;
    pause->pauseShow("equip");
    EXPECT_TRUE(pause->equipObj->activeSelf());
    EXPECT_FALSE(pause->setObj->activeSelf());
    // An empty panel could also come from something that was not found, so the log is checked as
    // well as the row count.
    EXPECT_FALSE(logs.contains("is missing"));
    EXPECT_TRUE(pause->equipPanelObj->transform()->children().empty());
    Player::current()->plyLogout();
}

// Without a room id the field stays unset, which is a different input from an empty string. The
// filter has to treat both as being in no room.
SocialUserData socialFriend(int online, std::optional<std::string> roomid) {
    SocialUserData f;
    f.user = std::make_shared<protocol::User>();
    f.user->set_online(online);
    if (roomid) f.user->set_roomid(*roomid);
    return f;
}

TEST(PauseInviteTest, OnlyFriendsOnlineAndInNoRoomAreInvitable) {
    // In order: online with no room is kept, offline is dropped, in a room is dropped, an empty
    // room id is kept, and an entry whose user was not filled in is dropped. That leaves two.
    const auto kept = PauseWindow::invitable({socialFriend(1, std::nullopt), socialFriend(0, std::nullopt),
                                              socialFriend(1, std::string("room1_3")), socialFriend(1, ""),
                                              SocialUserData{}});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].user->roomid(), "");
    EXPECT_EQ(kept[1].user->roomid(), "");
}

TEST_F(PauseWindowTest, TheInviteTabWithoutFriendsShowsItsEmptyText) {
    registerComponentTypes(engine::TypeRegistry::global());
    Player::instance().user = std::make_shared<protocol::User>();
    PauseWindow* pause = openPause();
    ASSERT_NE(pause, nullptr);
    pause->pauseShow("invite");
    EXPECT_TRUE(pause->inviteObj->activeSelf());
    ASSERT_TRUE(pause->inviteEmptyObj);
    EXPECT_TRUE(pause->inviteEmptyObj->activeSelf());
    Player::current()->plyLogout();
}

// A spare turret shows in its row by name.
TEST_F(PauseWindowTest, TheEquipmentTabShowsASpareTurretByName) {
    registerComponentTypes(engine::TypeRegistry::global());  // the garage's row template
    DataAccessor::instance().loadDataText(readSampleData());
    Player::instance().user = std::make_shared<protocol::User>();
    // Here a row has to be made, so the world gets an object pool first, which the test of the
    // empty tab does without.
    world->createObject("Pool")->AddComponent<ObjectCachePool>();
    auto* services = ModuleServices::current();
    ASSERT_NE(services, nullptr);
    auto spare = std::make_shared<protocol::Equip>();
    spare->set_id("100001005");
    spare->set_equipno("2002");
    spare->set_used(0);
    spare->set_lefttime(-1);
    // The mounted 2001 goes in beside the spare 2002, so the single row expected below also shows
    // that mounted equipment is left out.
    services->eqcHandle.eqcLogin({spare, [] {
                                      auto mounted = equip(1);
                                      mounted->set_equipno("2001");
                                      mounted->set_lefttime(-1);
                                      return mounted;
                                  }()});
    PauseWindow* pause = openPause();
    ASSERT_NE(pause, nullptr);
    pause->pauseShow("equip");
    const auto& rows = pause->equipPanelObj->transform()->children();
    ASSERT_EQ(rows.size(), 1u);
    auto* row = rows.front()->gameObject()->GetComponent<FightingEquipItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->EquipName->text(), Localization::Get("equip_name_2002"));
    // Undone in reverse order: the equipment first, then the user it was set up for.
    services->eqcHandle.eqcLogout();
    Player::current()->plyLogout();
}

}  // namespace
