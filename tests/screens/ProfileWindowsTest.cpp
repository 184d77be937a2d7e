/*
 * Checks the number and text helpers behind the profile screens with plain values, then drives the
 * profile window, the visit windows and two kinds of list row inside a running UI. The window
 * tests open a window by name, step a frame so that it can settle, press its buttons by calling
 * its methods, and read the result from its public fields and from the count of messages sent. A
 * watch answer is received before the visit windows open, because they show the player it carries.
 */
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/TimerManager.h"
#include "data/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/profile.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "screens/profile/ProfileFill.h"
#include "screens/profile/ProfileRows.h"
#include "screens/profile/UserinfoWindow.h"
#include "screens/profile/VisitDriverItem.h"
#include "screens/profile/VisitWindows.h"

namespace game {
namespace {

class ProfileWindowsTest : public ChatTest {
protected:
    // Gives null when no window of that name is open after one frame, so callers assert the result
    // before they touch its fields.
    template <class W>
    W* show(const char* name) {
        UIManager::ShowRequest request;
        UIManager::UIMShowWindow(name, nullptr, request);
        frame();
        auto* go = UIManager::UIMGetOpened(name);
        return go ? go->GetComponent<W>() : nullptr;
    }
    // The server's answer to a watch of player 7, placed in slots 1 and 4 of two drivers.
    void watch(const std::string& sign) {
        protocol::WatchUserResponse reply;
        reply.set_responseBase(base(protocol::Commands::MSG_WATCH_USER, 1));
        auto d = std::make_shared<protocol::WatchUserResponse::Data>();
        auto user = std::make_shared<protocol::User>();
        user->set_id(7);
        user->set_nickname("Watched <b>");
        user->set_sign(sign);
        // The slot locks in the visit test are worked out from level 12 and VIP 3; changing either
        // moves which locks are shown there.
        user->set_lv(12);
        user->set_vip(3);
        d->set_user(user);
        for (int used : {1, 4}) {
            auto driver = std::make_shared<protocol::Driver>();
            driver->set_driverno("30001");
            driver->set_used(used);
            d->driver().push_back(driver);
        }
        reply.set_data(d);
        receive(2, protocol::Commands::MSG_WATCH_USER, reply);
    }
    static std::string text(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : "<none>"; }
};

TEST(ProfileFill, TwoPartsMakeATankAndTemporaryTurretsNeitherCountNorAttack) {
    Records<protocol::Equip> equips;
    for (const char* no : {"1001", "1002", "1003", "2001", "2002", "2501", "3001"}) {
        auto e = std::make_shared<protocol::Equip>();
        e->set_equipno(std::string(no));
        equips.push_back(e);
    }
    const auto tally = profile_fill::tallyTanks(equips);
    // Seven pieces go in and only five count as parts. Those five make two tanks, and the odd one
    // adds none.
    EXPECT_EQ(tally.parts.size(), 5u);
    EXPECT_EQ(tally.tanks, 2);
}

TEST(ProfileFill, TheSignIsCutToTheLongestStartWithinItsWeight) {
    const std::string han = "\xE6\xB1\x89";  // weight 2
    struct Case {
        std::string in, out;
    };
    // The limit is a weight, not a count of bytes or characters. Nine letters weigh 9 and the next
    // han would make 11, so the cut falls there and the "x" behind it is not pulled forward,
    // though it would fit. Eight letters and one han weigh exactly 10 and stay whole; of six han,
    // weighing 12, five remain.
    for (const Case& c : {Case{"abcdefghijkl", "abcdefghij"}, Case{"abcdefghi" + han + "xy", "abcdefghi"},
                          Case{"abcdefgh" + han, "abcdefgh" + han},
                          Case{han + han + han + han + han + han, han + han + han + han + han},
                          Case{"short", "short"}, Case{"", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(profile_fill::cutSign(c.in, 10), c.out);
    }
    // One decimal is always written, with a comma between thousands: 1234.56 rounds to 1,234.6,
    // and 1.96 rounds up to 2.0 and keeps its zero.
    EXPECT_EQ(profile_fill::kdText(1234.56), "1,234.6");
    EXPECT_EQ(profile_fill::kdText(1.96), "2.0");
}

TEST(ProfileFill, DriverSlotsOpenByLevelOrByVipWhereTheSlotHasOne) {
    using Locks = std::vector<bool>;
    // True means locked. Level 12 opens the slots for 1 and 10; the third asks for level 20, so it
    // opens only because VIP 3 meets its 3. With VIP 2 on the next line it stays shut.
    EXPECT_EQ(driverSlotLocks({1, 10, 20}, {0, 0, 3}, 12, 3), (Locks{false, false, false}));
    EXPECT_EQ(driverSlotLocks({1, 10, 20}, {0, 0, 3}, 12, 2), (Locks{false, false, true}));
    // A VIP array shorter than the level array: the missing slots have no VIP unlock.
    EXPECT_EQ(driverSlotLocks({1, 10, 20}, {0}, 5, 9), (Locks{false, true, true}));
}

TEST_F(ProfileWindowsTest, TheProfileShowsThePlayerAndSendsAChangedSignOnce) {
    // The player is filled in before the window opens, as the labels are checked without any later
    // refresh.
    me().set_lv(5);
    me().set_calllv(1);
    me().set_sign("old");
    auto* w = show<UserinfoWindow>(UserinfoWindow::kName);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w->userLvLabel), "LV: 5");
    EXPECT_EQ(text(w->IDTx), "ID: " + std::to_string(me().id()));
    EXPECT_EQ(text(w->rankNameTx), Localization::Get("ui_score_name_king"));
    EXPECT_EQ(text(w->LegionNameLabel), Localization::Get("ui_userinfo_legionname_default"));
    EXPECT_EQ(w->SignTxt->text(), "old");
    // Ending the edit with the sign the player already has sends nothing, so the count of 1 below
    // belongs to the real change alone.
    w->ChangeSignIng("old");
    EXPECT_EQ(sentOf(protocol::Commands::MSG_CHANGE_SIGNINFO), 0u);
    // Typed past the limit of 40: the field keeps the first 40 and that is what goes.
    w->SignTxt->setText(std::string(45, 'a'));
    EXPECT_EQ(w->SignTxt->text(), std::string(40, 'a'));
    w->ChangeSignIng(w->SignTxt->text());
    EXPECT_EQ(sentOf(protocol::Commands::MSG_CHANGE_SIGNINFO), 1u);
}

// The country button opens the picker; its pick goes out as a change of country under the same name,
// once, and a pick made for the legion form opened from here is not the profile's.
TEST_F(ProfileWindowsTest, TheProfilesCountryPickIsSentAsAChangeOfCountry) {
    me().set_nickname(std::string("Rook"));
    me().set_country(std::string("FR"));
    auto* w = show<UserinfoWindow>(UserinfoWindow::kName);
    ASSERT_NE(w, nullptr);
    const std::string_view picked = gameEventName(GameEvents::EVT_CREATE_CHANGE_COUNTRY);
    // The picker's event is broadcast although this window opened no picker, so the window has to
    // ignore it rather than change the player's country.
    Messenger::Broadcast(picked, std::string("CA"), false);
    EXPECT_EQ(sentOf(protocol::Commands::MSG_CHANGE_NICKNAME), 0u) << "no picker was opened here";
    w->OpenChangeCountryIcon();
    frame();
    EXPECT_TRUE(UIManager::UIMIsOpened("SelectAreaWindow"));
    Messenger::Broadcast(picked, std::string("CA"), false);
    ASSERT_EQ(sentOf(protocol::Commands::MSG_CHANGE_NICKNAME), 1u);
    protocol::ChangeNameRequest asked;
    // The count asserted above is 1, so exactly one body is decoded here; with more, the last
    // would win.
    for (const auto& [cmd, body] : bytes.sent)
        if (cmd == static_cast<int>(protocol::Commands::MSG_CHANGE_NICKNAME))
            asked = *protocol::ProtocolSerializerTable::DeserializeData<protocol::ChangeNameRequest>(body);
    ASSERT_TRUE(asked.params());
    // The request carries name and country together, so the current name has to go along unchanged
    // or the change of country would rename the player.
    EXPECT_EQ(asked.params()->name(), "Rook");
    EXPECT_EQ(asked.params()->country(), "CA");
    // The first pick used up the opened picker. A second broadcast without pressing the button
    // again must not send another request.
    Messenger::Broadcast(picked, std::string("DE"), false);
    EXPECT_EQ(sentOf(protocol::Commands::MSG_CHANGE_NICKNAME), 1u) << "one pick per opened picker";
}

TEST_F(ProfileWindowsTest, TheVisitShowsTheWatchedPlayersSignAsTextAndEveryDriverSlot) {
    watch("<i>my sign</i>");
    // Window names and component types cross over: "VisitMaxWindow" holds a VisitWindowNew, while
    // the type VisitMaxWindow sits on "VisitDriverWindow". Asking for the type that matches the
    // name would find the wrong component or none.
    auto* full = show<VisitWindowNew>("VisitMaxWindow");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(text(full->UserSign), "<i>my sign</i>");
    // The equal string alone does not tell how it is drawn. With rich text off, the tags a player
    // typed appear as characters and do not style the label.
    EXPECT_FALSE(full->UserSign->supportRichText());
    EXPECT_EQ(text(full->name), "Watched <b>");
    EXPECT_EQ(text(full->lv), "LV.12");
    EXPECT_TRUE(full->UIFocusBtnObj->activeSelf());
    full->PKBtn();
    EXPECT_EQ(sentOf(protocol::Commands::MSG_ROOM_PKINVITE_ASK), 1u);

    auto* drivers = show<VisitMaxWindow>("VisitDriverWindow");
    ASSERT_NE(drivers, nullptr);
    // The sample's driver screen has no opening state to end: it fills itself as it opens.
    ASSERT_EQ(drivers->driverItems.size(), 4u);
    // Two drivers, in slots 1 and 4: the fourth slot is walked too.
    EXPECT_TRUE(drivers->driverItems[0]->Curdriver);
    // Slots in the answer count from 1 and the items from 0: slot 1 fills index 0, slot 4 fills
    // index 3, and index 1 stays empty.
    EXPECT_FALSE(drivers->driverItems[1]->Curdriver);
    EXPECT_TRUE(drivers->driverItems[3]->Curdriver);
    EXPECT_EQ(text(drivers->lv), "LV 12");
    // Level 12, VIP 3 against [1, 10, 20, 30] and [0, 0, 2, 5]: slots 3 and 4 open by VIP only for 3.
    EXPECT_FALSE(drivers->driverItemsLock[2]->activeSelf());
    // Slot 4 asks for level 30 or VIP 5; level 12 and VIP 3 reach neither, so its lock stays
    // visible.
    EXPECT_TRUE(drivers->driverItemsLock[3]->activeSelf());
}

TEST_F(ProfileWindowsTest, AnEndedBuffStopsItsTimerAndARefillCountsDownAgain) {
    // The row is built straight from its prefab, without a window, so the test itself destroys it
    // at the end.
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/UserBuffItem.json");
    ASSERT_NE(go, nullptr);
    auto* row = go->GetComponent<UserBuffItem>();
    // End times are in whole seconds on the server's clock, so the millisecond time is divided by
    // 1000 before offsets are added.
    const auto nowSeconds = static_cast<std::int32_t>(profile_fill::serverNowMs() / 1000);
    row->itemRefresh(std::any(UserBuffItem::Value{"4734", nowSeconds - 5}));
    // The id is put aside because endtimeRun sets TimerId_ back to 0, and the manager still has to
    // be asked about the old timer.
    const auto ended = row->TimerId_;
    EXPECT_NE(ended, 0u);
    EXPECT_EQ(row->leavetime, -5);
    // True means the time is up. The same call stops the timer, so a row whose buff had already
    // run out when it was filled still gets one to end.
    EXPECT_TRUE(row->endtimeRun());
    EXPECT_EQ(row->TimerId_, 0u);
    EXPECT_EQ(TimerManager::_ttmGetTimer(ended), nullptr);  // not left to tick a row that is gone
    // Filling the same row again has to start a new timer, as the previous one was stopped. With
    // 3600 seconds left endtimeRun returns false and the timer keeps running.
    row->itemRefresh(std::any(UserBuffItem::Value{"4734", nowSeconds + 3600}));
    const auto running = row->TimerId_;
    EXPECT_NE(running, 0u);
    EXPECT_FALSE(row->endtimeRun());
    engine::Object::DestroyImmediate(go);
    // Destroying the row has to remove its timer too; otherwise the next tick would call into a
    // destroyed component.
    EXPECT_EQ(TimerManager::_ttmGetTimer(running), nullptr);
}

TEST_F(ProfileWindowsTest, ACrystalQuestRowPopsItsRewardOnceAndOtherRewardsNever) {
    auto* go = engine::ui::instantiatePrefab(std::string(GAME_SOURCE_DIR) +
                                             "/assets/sample/Prefab/UI/Panel/Urquestitem.json");
    ASSERT_NE(go, nullptr);
    auto* row = go->GetComponent<Urquestitem>();
    row->itemRefresh(std::any(std::string("q_lv3")));  // experience
    // The wait is as long as the one after which a crystal reward has popped up, so the missing
    // window is not merely late.
    frame(0.6);
    EXPECT_FALSE(UIManager::UIMIsOpened("GetItemWindow"));
    row->itemRefresh(std::any(std::string("q_lv8")));  // crystals
    row->itemRefresh(std::any(std::string("q_lv8")));  // the list refreshed before the pop-up
    // The pop-up is delayed: 0.3 seconds after the refresh it is not there yet, and by 0.6 in
    // total it is. The second refresh in between must not cancel it.
    frame(0.3);
    EXPECT_FALSE(UIManager::UIMIsOpened("GetItemWindow"));
    frame(0.3);
    ASSERT_TRUE(UIManager::UIMIsOpened("GetItemWindow"));
    EXPECT_EQ(row->IconString, "ui_jewe");
    UIManager::UIMCloseWindow("GetItemWindow", false, false);
    frame();
    // The reward for this quest has been shown, so refreshing the row after the window was closed
    // brings up nothing more.
    row->itemRefresh(std::any(std::string("q_lv8")));
    frame(0.6);
    EXPECT_FALSE(UIManager::UIMIsOpened("GetItemWindow"));
}

// The driver screen opened from the visit leaves the try-on as it is; the visit's own close ends it.
TEST_F(ProfileWindowsTest, ClosingTheVisitEndsTheTryOnEvenWithoutAClosingAnimation) {
    watch("");
    int over = 0;
    // The callback is kept in a variable so that the same one can be removed at the end. It refers
    // to the local counter and must not stay registered after the test returns.
    const Callback<> counter([&] { ++over; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), counter);
    auto* full = show<VisitWindowNew>("VisitMaxWindow");
    ASSERT_NE(full, nullptr);
    auto* drivers = show<VisitMaxWindow>("VisitDriverWindow");
    ASSERT_NE(drivers, nullptr);
    drivers->CloseBtn();
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("VisitDriverWindow"));
    EXPECT_EQ(over, 0);
    full->CloseBtn();
    // The close is checked after a frame, and the count must be exactly 1: the visit's close
    // announces the end once, and the driver screen's added nothing.
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened("VisitMaxWindow"));
    EXPECT_EQ(over, 1);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_EQP_TRY_OVER), counter);
}

}  // namespace
}  // namespace game
