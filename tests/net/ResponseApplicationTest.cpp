/*
 * Checks how replies change the logged-in player, and which module services hear of it in which
 * order. Each test starts after a complete guest login with an emptied journal, so the entries it
 * compares come from its own steps. Some tests call NetResponseBase or Player directly; others
 * send a serialized reply through the library callback and so cover the bound handlers too. Once
 * the player has logged out, changes must find no one to apply to.
 */
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "net/AccountSession.h"
#include "net/NetResponseBase.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/season.h"
#include "protocol/codec/change_sets.h"
#include "protocol/codec/envelopes.h"
#include "support/FakeServices.h"

namespace game {
namespace {

class ResponseApplicationTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        logInAsNewGuest(100001, "guest100001");
        modules.journal.clear();
    }
    // Dereferences the current player, so it must not be used after logOut, when that pointer is
    // null.
    Player& player() { return *Player::current(); }
};

TEST_F(ResponseApplicationTest, ChangeSetPartsGoInTheirOrderAndSkippedKeysStayOut) {
    protocol::ChangeData change;
    change.item().push_back(std::make_shared<protocol::Item>());
    auto u = user(100001, "guest100001");
    u->set_power(42);
    change.set_user(u);
    change.equip().push_back(std::make_shared<protocol::Equip>());
    change.skin().push_back(std::make_shared<protocol::Skin>());
    change.accessory().push_back(std::make_shared<protocol::Accessory>());
    change.driver().push_back(std::make_shared<protocol::Driver>());
    NetResponseBase::nrbResponseBaseChange(&change);
    // The user part writes three entries: the power is reported both before and after the scripts
    // get the record. Mail was never filled in, yet its service is still called, with an empty
    // list.
    EXPECT_EQ(modules.journal,
              (std::vector<std::string>{"itmUpdate", "porUpdate 42", "scriptUpdateUser 100001",
                                        "porUpdate 42", "eqcUpdate", "skinlUpdate", "AccessoryChange",
                                        "drcUpdate", "socMailUpdate 0"}));

    modules.journal.clear();
    // Of the nine entries above, "item" removes one, "user" three and "mail" one, which leaves
    // four. Skipping mail suppresses even the call with the empty list.
    const NetResponseBase::Specials skip{"user", "mail", "item"};
    NetResponseBase::nrbResponseBaseChange(&change, &skip);
    EXPECT_EQ(modules.journal,
              (std::vector<std::string>{"eqcUpdate", "skinlUpdate", "AccessoryChange", "drcUpdate"}));
}

TEST_F(ResponseApplicationTest, AnotherUsersRecordOnlyReachesThePowerService) {
    protocol::ChangeData change;
    auto other = user(7, "other");
    other->set_lv(30);
    other->set_power(5);
    change.set_user(other);
    NetResponseBase::nrbResponseBaseChange(&change);
    // Id 7 is not the logged-in player, so the level stays 4 instead of becoming 30. The power is
    // reported once here, and the scripts get nothing.
    EXPECT_EQ(player().user->lv(), 4);
    EXPECT_EQ(modules.journal, (std::vector<std::string>{"porUpdate 5", "socMailUpdate 0"}));
}

TEST_F(ResponseApplicationTest, GotItemsCarryTheNewTotalsAndListsAndApplyNothing) {
    // Must be in place before nrbGetItems runs, as it records what would be shown to the player.
    auto& helpers = fakes::standIn<HelperService, fakes::Helpers>(world->facility<Services>());
    protocol::ChangeData change;
    auto u = user(100001, "guest100001");
    u->set_dollar(250);
    u->set_medal(9);
    u->set_lv(6);
    change.set_user(u);
    change.item().push_back(std::make_shared<protocol::Item>());
    change.skin().push_back(std::make_shared<protocol::Skin>());
    NetResponseBase::nrbGetItems(change, nullptr, false, std::string("Won"), true);
    ASSERT_EQ(helpers.gotItems.size(), 1u);
    const GetItemsType& gits = helpers.gotItems[0].first;
    // These are the totals from the user record, not differences from what the player had. Crystal
    // was not set in the record and so reads 0.
    EXPECT_EQ(gits.dollar, 250);
    EXPECT_EQ(gits.medal, 9);
    EXPECT_EQ(gits.lv, 6);
    EXPECT_EQ(gits.crystal, 0);
    EXPECT_EQ(gits.items.size(), 1u);
    EXPECT_TRUE(gits.equips.empty());
    EXPECT_EQ(gits.skins.size(), 1u);
    EXPECT_EQ(helpers.gotItems[0].second, "Won");
    // Collecting the items only describes them: no module is called, and the player keeps level 4
    // although the record says 6.
    EXPECT_TRUE(modules.journal.empty());
    EXPECT_EQ(player().user->lv(), 4);

    // Without a user record the totals stay 0.
    NetResponseBase::nrbGetItems(protocol::ChangeData(), nullptr, false, std::nullopt, false);
    EXPECT_EQ(helpers.gotItems.at(1).first.dollar, 0);
}

TEST_F(ResponseApplicationTest, OnlyAccessoryDeletionsAreApplied) {
    protocol::DeleteData deleted;
    auto equips = std::make_shared<protocol::DeleteData::DeleteRecord>();
    equips->ids().push_back("e1");
    deleted.set_equipIds(equips);
    NetResponseBase::nrbResponseBasedelet(&deleted);
    // Equipment ids are accepted but lead to no call.
    EXPECT_TRUE(modules.journal.empty());
    auto accessories = std::make_shared<protocol::DeleteData::DeleteRecord>();
    accessories->ids() = {"a1", "b2"};
    deleted.set_accessoryIds(accessories);
    NetResponseBase::nrbResponseBasedelet(&deleted);
    // The equipment id is still in the set, so the count of 2 comes from "a1" and "b2" alone.
    EXPECT_EQ(modules.journal, std::vector<std::string>{"AccDel 2"});
}

TEST_F(ResponseApplicationTest, AReplyWithoutTimeKeepsTheServerClock) {
    // The time that the login replies carried, as set in LoginTest::base.
    EXPECT_EQ(player().severTime, 1767225600123);
    protocol::ResponseBase noTime;
    NetResponseBase::nrbResponseBase(noTime);
    EXPECT_EQ(player().severTime, 1767225600123);
    frame(2.0);
    // The frame advances the manual clock by 2 seconds, which must add at least 2000 milliseconds
    // to the last known server time.
    EXPECT_GE(player().plyGetCurSeverTime(), 1767225600123 + 2000);
}

TEST_F(ResponseApplicationTest, AfterLogoutLateRepliesReachNoPlayer) {
    // A change set still queued when the player logs out.
    protocol::ResponseBase base;
    base.set_act(C::MSG_ITEM_LVUP);
    base.set_code(1);
    auto change = std::make_shared<protocol::ChangeData>();
    change->item().push_back(std::make_shared<protocol::Item>());
    base.set_change(change);
    protocol::ItemLvupResponse reply;
    reply.set_responseBase(std::make_shared<protocol::ResponseBase>(base));
    const std::string body = protocol::ProtocolSerializerTable::SerializeData(reply);
    // No frame follows yet, so the message waits in the queue while the player logs out; the frame
    // after logOut is the one that dispatches it.
    library.callbacks.onMessage(2, 0, 203, reinterpret_cast<const unsigned char*>(body.data()),
                                static_cast<int>(body.size()), 0, 0);
    logOut();
    frame();
    EXPECT_EQ(Player::current(), nullptr);
    // Looks for this one entry instead of an empty journal, because the logout may write entries
    // of its own.
    EXPECT_EQ(std::find(modules.journal.begin(), modules.journal.end(), "itmUpdate"), modules.journal.end());
    // Applied directly with nobody logged in, it changes nothing either.
    NetResponseBase::nrbResponseBaseChange(change.get());
    EXPECT_EQ(Player::current(), nullptr);
}

TEST_F(ResponseApplicationTest, ItemLevelUpRepliesApplyTheirChanges) {
    protocol::ItemLvupResponse reply;
    // The qualified name is needed: the new variable base already hides the function inside its
    // own initializer.
    auto base = LoginTest::base(C::MSG_ITEM_LVUP, 1);
    auto change = std::make_shared<protocol::ChangeData>();
    change->item().push_back(std::make_shared<protocol::Item>());
    base->set_change(change);
    reply.set_responseBase(base);
    receive(2, C::MSG_ITEM_LVUP, reply);
    // Without a user part there is no power or script entry, but the mail service is still called.
    EXPECT_EQ(modules.journal, (std::vector<std::string>{"itmUpdate", "socMailUpdate 0"}));
}

TEST_F(ResponseApplicationTest, UserUpdateTakesEachRowBeforeItsEvent) {
    std::vector<std::string> seen;
    Callback<> onVip([&] {
        seen.push_back("vip " + std::to_string(player().user->vip()) + " lv " +
                       std::to_string(player().user->lv()));
    });
    // The listener captures local variables by reference, so it has to be removed before the test
    // ends.
    Messenger::AddListener(gameEventKey(GameEvents::EVT_USER_VIP_UPDATE), onVip);
    auto next = user(100001, "guest100001");
    next->set_vip(3);
    next->set_lv(9);
    next->set_crystal(77);
    // The event fires in the middle of the update, which lets the listener see which fields have
    // been taken over so far.
    player().plyUpdateUser(next, 0);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_USER_VIP_UPDATE), onVip);
    EXPECT_EQ(seen, std::vector<std::string>{"vip 3 lv 4"});  // its own row new, later rows still old
    // Compares pointers: the player now holds this very record, not a copy of its fields.
    EXPECT_EQ(player().user, next);
    // The scripts get the new record itself.
    EXPECT_EQ(modules.journal,
              (std::vector<std::string>{"eccUpdate crystal=77 event", "scriptUpdateUser 100001"}));
}

TEST_F(ResponseApplicationTest, TryOnsSetTheOverallOneAndASetOneIsAnnounced) {
    int announced = 0;
    Callback<> onTry([&] { ++announced; });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRYEQUIP_UPDATE), onTry);
    player().setCurtryequipno("1001");
    EXPECT_EQ(player().curalltryeruipno(), "1001");
    player().setCurTankTreetryeruipno("2002");
    EXPECT_EQ(player().curTankTreetryeruipno(), "2002");
    // The latest try-on becomes the overall one, while the first keeps its own value.
    EXPECT_EQ(player().curalltryeruipno(), "2002");
    EXPECT_EQ(player().curtryequipno(), "1001");
    EXPECT_EQ(announced, 2);
    player().setCurtryequipno(std::nullopt);  // taken off: nothing to announce
    // Clearing one kind empties the overall try-on even though its value, "2002", had come from
    // the other kind.
    EXPECT_FALSE(player().curalltryeruipno());
    EXPECT_EQ(announced, 2);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRYEQUIP_UPDATE), onTry);
}

// The application's end drops a player who never logged out while the timers and services its
// module services unhook from still exist, not among the process's last static destructions.
TEST_F(ResponseApplicationTest, TheSessionsReleaseAtTheEndDropsTheLoggedInPlayer) {
    // Without a logged-in player here, the check after the release would pass without showing
    // anything.
    ASSERT_NE(Player::current(), nullptr);
    // A new AccountSession is enough, because the player it drops is reached through static state
    // and not held by the session object.
    AccountSession().release();
    EXPECT_EQ(Player::current(), nullptr);
}

TEST_F(ResponseApplicationTest, LoginHandsTheSnapshotOutAndLogoutMakesAFreshPlayer) {
    logOut();
    ASSERT_EQ(Player::current(), nullptr);
    modules.journal.clear();
    net->SetLoginServerInfo("127.0.0.1", 7005);
    net->ConnectToLoginServer();
    // The new login peer has net id 5, and loginReply reads that id from the peer, so the
    // connection must be up before the reply is played.
    reportUp(512, 5, "127.0.0.1", 7005);
    frame();
    login().lghQuickLogin();
    loginReply(1, 0);
    auto data = snapshot(100001, "guest100001");
    data->user()->set_crystal(9);
    data->item().push_back(std::make_shared<protocol::Item>());
    enterGameReply(1, data);
    // The order is part of the check: currencies come without the event suffix, the room service
    // logs in before the scripts get the user, and the items come last. The counts follow the
    // snapshot: no equipment, one item.
    const std::vector<std::string> expected{
        "eqcLogin 0",        "eccUpdate crystal=9",  "eccUpdate dollar=0",
        "eccUpdate medal=0", "eccUpdate chestkey=0", "socLogin",
        "rmLogin",           "setPower 0",           "scriptUpdateUser 100001",
        "itemGameLogin 1"};
    EXPECT_EQ(modules.journal, expected);
}

TEST_F(ResponseApplicationTest, TermLevelRepliesMoveTheRankStateAndReconnectsWithoutUserOpenTheWindow) {
    std::vector<std::string> tiers;
    Callback<> onTier([&] { tiers.push_back("tier"); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_USER_TERMLV_UPDATE), onTier);
    // Sends a whole reply in which the tier is the only changed field, so each call tests one move
    // of the rank.
    auto term = [&](int termlv) {
        protocol::TermLvResponse reply;
        auto b = base(C::MSG_TERM_LV, 1);
        auto change = std::make_shared<protocol::ChangeData>();
        auto u = user(100001, "guest100001");
        u->set_termlv(termlv);
        change->set_user(u);
        b->set_change(change);
        reply.set_responseBase(b);
        receive(2, C::MSG_TERM_LV, reply);
    };
    term(4);
    // The rank is stored under a key ending in the user id; the fallback of 1 would show that
    // nothing was written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("turRank100001", 1), 4);
    EXPECT_TRUE(Player::canTurRankUp);
    term(4);  // unchanged: no tier event
    // Checked after both replies with tier 4, so a single entry proves that the repeated one
    // raised no event.
    EXPECT_EQ(tiers, std::vector<std::string>{"tier"});
    term(3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("turRank100001", 1), 3);
    EXPECT_FALSE(Player::canTurRankUp);  // a falling tier clears the notice
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_USER_TERMLV_UPDATE), onTier);
    // Removes the stored rank, which could otherwise be found by another test that uses the same
    // user id.
    engine::PlayerPrefs::DeleteKey("turRank100001");

    protocol::ReconnectUserDataResponse reconnect;
    // Only the base is set, with code 1, so the reply counts as a success but brings no user to
    // apply.
    reconnect.set_responseBase(base(C::MSG_RECONNECT_USEDATA, 1));
    receive(2, C::MSG_RECONNECT_USEDATA, reconnect);
    EXPECT_EQ(uiFake->reconnectState, 4);
}

}  // namespace
}  // namespace game
