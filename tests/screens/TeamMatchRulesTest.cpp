/*
 * Drives the team-match windows, rows and cards against a logged-in player and checks what they
 * show and which requests they send. The tests set up service and table data, build a component by
 * hand or open its window through the UI manager, call the handler a press would reach, then read
 * the widgets and the recorded messages. Much of the state is global: the loaded tables, the
 * current player, the localization, the manager registry and the assets path. Tests that share a
 * fixture or loop over cases therefore reload data, clean the team or put the path back before
 * going on. Widgets, data and script managers have to be in place before the refresh or press that
 * reads them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ObjectCachePool.h"
#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "data/TableFixture.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/item_messages.h"
#include "protocol/account_items/user.h"
#include "protocol/team/team_formation.h"
#include "protocol/team/team_lifecycle.h"
#include "protocol/team/team_members.h"
#include "screens/team_match/FightModMaxWindow.h"
#include "screens/team_match/FightSceneCardUI.h"
#include "screens/team_match/FormTeamData.h"
#include "screens/team_match/FormTeamWindow.h"
#include "screens/team_match/ModMaxWindow.h"
#include "screens/team_match/PkModMaxWindow.h"
#include "screens/team_match/PlayerItem.h"
#include "screens/team_match/PrepareItem.h"
#include "screens/team_match/formPropItem.h"
#include "screens/team_match/formTeamItem1.h"
#include "screens/team_match/formTeamItem2.h"
#include "services/InventoryFixture.h"
#include "services/RoomTeamFixture.h"
#include "services/inventory/ItemCaster.h"
#include "services/social/SocialManager.h"
#include "startup/ComponentTypes.h"
#include "support/SampleUiRoot.h"
#include "support/TempDir.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

namespace json = boost::json;
using C = protocol::Commands;

// The nickname is derived from the id, so 2002 becomes "p2002" and two members never share a name
// by accident.
std::shared_ptr<protocol::QueueUser> queueUser(std::int64_t id) {
    auto user = std::make_shared<protocol::QueueUser>();
    user->set_guid(id);
    user->set_nickname("p" + std::to_string(id));
    return user;
}

// The lobby's rules over the team service of a logged-in player who formed a team of the room asked for.
class TeamMatchRules : public RoomTeamTest {
protected:
    // The sample data with every scene of the room holding `people` players.
    void loadRoomOf(const std::string& roomId, std::int64_t people) {
        // The sample text is read and parsed afresh on each call, so a head count written for one
        // case does not linger in the next one's data.
        json::object data = json::parse(readSampleData()).as_object();
        // The room's "scenes" field is a string that itself holds a JSON array, hence the second
        // parse; as_string() would fail on a real array.
        const auto scenes = json::parse(data["room"].as_object()[roomId].as_object()["scenes"].as_string());
        for (const auto& scene : scenes.as_array())
            data["scene"].as_object()[scene.as_string()].as_object()["people"] = people;
        // The edited tables are handed over as text, so they pass through the accessor's own
        // loading and not a shortcut around it.
        DataAccessor::instance().loadDataText(json::serialize(data));
    }
    // A team of the room led by `leader`, with these members in the team service's order.
    void teamOf(const std::string& roomId, std::int64_t leader, const std::vector<std::int64_t>& members) {
        // The team is first formed through the service, and its leader and members are overwritten
        // only afterwards. In the other order, forming the team could replace the values the test
        // asked for.
        team().sevCreateTeamRequest(roomId, "TEAM");
        formTeam();
        team().SetLeader(leader);
        // This must be a reference: the list is edited in place inside the team service, and a
        // copy would leave the windows reading the old members. Clearing it first drops whoever
        // forming the team put there.
        auto& list = team().getTeamMembers();
        list.clear();
        for (const auto id : members) list.push_back(queueUser(id));
    }
    // Turns the lobby's slots into comparable text: the member's id, or "empty" for a slot that is
    // flagged null or carries no user. The second test also guards the dereference in the other
    // branch.
    static std::vector<std::string> places() {
        std::vector<std::string> out;
        for (const auto& slot : FormTeamWindow::buildSlots())
            out.push_back(slot.isNull || !slot.usData ? "empty" : std::to_string(slot.usData->guid()));
        return out;
    }
};

TEST_F(TeamMatchRules, TheLobbyHasHalfTheScenesPlacesLeaderFirstAndAFreeBattleNoEmptyOnes) {
    // The place count is the scene's head count halved with the remainder dropped: 10 gives 5
    // places, 7 gives 3, and 1 gives 0, so the list is empty even with a member in the team. For
    // the free battle, 8 would give 4 places, yet just the two members are listed. In the second
    // row the service holds 2002 first, which shows that the leader is moved to the front.
    const struct Case {
        const char* room;
        std::int64_t people;
        std::vector<std::int64_t> members;
        std::vector<std::string> places;
    } cases[] = {
        {"teamfight", 7, {kMe}, {"1001", "empty", "empty"}},                          // max 7: 3 places
        {"teamfight", 10, {2002, kMe}, {"1001", "2002", "empty", "empty", "empty"}},  // the leader first
        {"freefight", 8, {kMe, 2002}, {"1001", "2002"}},                              // no empty places
        {"teamfight", 1, {kMe}, {}},                                                  // no team room
    };
    for (const Case& c : cases) {
        // The tables are loaded before the team is formed, so the team and its slots are worked
        // out from this case's head count.
        loadRoomOf(c.room, c.people);
        teamOf(c.room, kMe, c.members);
        EXPECT_EQ(places(), c.places) << c.room << " for " << c.people;
        // Ends the team so that the next pass forms its own and does not inherit this leader and
        // these members.
        team().teamClean(false);
    }
}

TEST_F(TeamMatchRules, OnlyTheLeaderSeesTheKickButtonAndOnlyOnOtherMembersRows) {
    // The button needs both conditions: the player leads and the row is someone else's. The last
    // case has neither the player as leader nor the player's own row, so a check on the row alone
    // would wrongly show it.
    const struct Case {
        std::int64_t leader, row;
        bool kick;
    } cases[] = {{kMe, 2002, true}, {kMe, kMe, false}, {2002, kMe, false}, {2002, 3003, false}};
    for (const Case& c : cases) {
        teamOf("teamfight", c.leader, {kMe, 2002, 3003});
        // A new row per case keeps the button's active state from being carried over from the case
        // before.
        auto* row = world->createObject("item&0")->AddComponent<formTeamItem1>();
        row->leaveBtnObj = world->createObject("leaveBtn", row->transform());
        row->itemRefresh(std::any(FormTeamData("User", std::nullopt, queueUser(c.row), false, "")));
        EXPECT_EQ(row->leaveBtnObj->activeSelf(), c.kick) << "leader " << c.leader << ", row " << c.row;
        team().teamClean(false);
    }
}

TEST_F(TeamMatchRules, AMembersReadyButtonSendsOneThenZero) {
    teamOf("teamfight", 2002, {2002, kMe});
    auto* lobby = world->createObject("FormTeamWindow")->AddComponent<FormTeamWindow>();
    // The component is added to a bare object and gets no window parameters, so its role is set by
    // hand to match the team led by 2002.
    lobby->isHost = false;
    std::vector<std::int32_t> sent;
    for (int press = 0; press < 2; ++press) {
        lobby->battleBtn();
        // The request is read back before the answer goes in, so the value recorded is the one
        // this very press sent.
        const auto request = peer.last<protocol::PrepareTeamRequest>(C::MSG_ROOM_TEAM_PREPARE);
        ASSERT_TRUE(request && request->params());
        sent.push_back(request->params()->prepare());
        protocol::PrepareTeamResponse answer;
        answer.set_responseBase(base(C::MSG_ROOM_TEAM_PREPARE, 1));
        // Each press is answered before the next one, as in a real exchange, so the second press
        // starts from a confirmed ready state and asks for 0.
        inject(kLogic, C::MSG_ROOM_TEAM_PREPARE, answer);
    }
    EXPECT_EQ(sent, (std::vector<std::int32_t>{1, 0}));
}

TEST_F(TeamMatchRules, TheActivityTabWithoutRoomTypesAsksForThemOnce) {
    auto* modes = world->createObject("FightModMaxWindow")->AddComponent<FightModMaxWindow>();
    // The tab has a reason to ask only while the list is empty; with room types already present
    // the count below would prove nothing.
    ASSERT_TRUE(room().roomTypes().empty());
    modes->onClickFilter("PVE");
    // No answer arrives between the clicks, so the list is still empty here. The second click must
    // hold back because a request is already out, not because data came in.
    modes->onClickFilter("PVE");
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TYPE_LIST), 1u);
}

// The team tab's rank block aims at the next tier's entry score, or at the top tier's own top; the first
// tier is lit only for a player who stands in it.
TEST_F(TeamMatchRules, TheRankBlockAimsAtTheNextTierAndTheTopTierAtItsOwnTop) {
    // The fill is the score's share of the way from the tier's entry to the target: (200 - 100) /
    // (300 - 100) = 0.5, and 25 / 100 = 0.25. The top tier shows a full bar instead of (5000 -
    // 4000) / (9999 - 4000). With the third tier's row gone, the target moves on to 700 and the
    // fill becomes 100 / 600.
    const struct Case {
        int termlv, termscore;
        const char *from, *target;
        float fill;
        bool firstLit;
        // The default lets the rows with an unbroken table leave this field out.
        bool gap = false;  // the table skips the scores of the third tier
    } cases[] = {{2, 200, "100", "300", 0.5f, false},
                 {1, 25, "0", "100", 0.25f, true},
                 {8, 5000, "4000", "9999", 1.0f, false},
                 {2, 200, "100", "700", 100.0f / 600, false, true}};
    for (const Case& c : cases) {
        json::object data = json::parse(readSampleData()).as_object();
        // Removes one row from the middle of the score table, so the next tier has to be found by
        // searching on and not by assuming that the following key exists.
        if (c.gap) data["score"].as_object().erase("10003");
        DataAccessor::instance().loadDataText(json::serialize(data));
        // Level and score go into the shared current player before the refresh, because the window
        // is given no player of its own.
        Player::current()->user->set_termlv(c.termlv);
        Player::current()->user->set_termscore(c.termscore);
        auto* modes = world->createObject("FightModMaxWindow")->AddComponent<FightModMaxWindow>();
        // The window is added to a bare object without a template, so the texts it writes to are
        // created and wired here, before the refresh calls.
        auto label = [&](const char* name) {
            return world->createObject(name, modes->transform())->AddComponent<engine::ui::Text>();
        };
        modes->RankCount = label("RankCount");
        modes->NextRankcount = label("NextRankcount");
        modes->CurRankCount = label("CurRankCount");
        modes->StarItemName = label("StarItemName");
        modes->CurRankSliderIcon =
            world->createObject("Slider", modes->transform())->AddComponent<engine::ui::Image>();
        modes->particle = world->createObject("particle", modes->transform());
        modes->RefreshRankInfo();
        modes->RefreshBottomItemPart();
        EXPECT_EQ(modes->CurRankCount->text(), std::to_string(c.termscore)) << c.termlv;
        EXPECT_EQ(modes->RankCount->text(), c.from) << c.termlv;
        EXPECT_EQ(modes->NextRankcount->text(), c.target) << c.termlv;
        // A float comparison with tolerance is needed because 100 / 600 has no exact binary value;
        // the colours below, 1.0 and 0.5, are exact and can be compared directly.
        EXPECT_FLOAT_EQ(modes->CurRankSliderIcon->fillAmount(), c.fill) << c.termlv;
        EXPECT_EQ(modes->particle->activeSelf(), c.firstLit) << c.termlv;
        EXPECT_EQ(modes->StarItemName->color().r, c.firstLit ? 1.0f : 0.5f) << c.termlv;
    }
}

// A platform connector that loads nothing by itself; the test fills its user, its friends and its
// ready flag directly.
struct PlatformFriends : QVSocialFriend::BaseSocialFriend {
    // The co_return makes this a coroutine that finishes at once. The callback is not called, so
    // nothing beyond what the test set up can appear in the friend list.
    engine::Routine sfLoadDatas(Callback<bool>) override { co_return; }
    std::string sfPlatformName() override { return "test"; }
};

// The platform tab asks the platform for its friends once, then their online states, and lists the
// friends who play, online ones first and by power within a state, leaving out members and the player.
TEST_F(TeamMatchRules, ThePlatformTabListsPlayingFriendsOnlineFirstThenByPower) {
    teamOf("teamfight", kMe, {kMe, 2004});
    auto* social = world->createObject("SocialManager")->AddComponent<SocialManager>();
    auto platform = std::make_shared<PlatformFriends>();
    platform->user.guid = "me";
    for (const char* id : {"me", "a", "b", "c", "d"}) {
        QVSocialFriend::SocialFriendUserData f;
        f.guid = id;
        platform->friends.push_back(f);
    }
    platform->isFriendDataReady = true;
    social->setConnector(platform);
    // Each exclusion and sort rule has a row that would show its failure. The player (900) and the
    // member 2004 (500) have the highest power and would top the list if they were not left out.
    // 2002 has more power than both remaining friends but is offline, so it must come last: 2003
    // with 200, 2001 with 100, then 2002.
    const struct {
        std::int64_t id;
        const char* platformId;
        std::int32_t fight, state;
    } users[] = {{kMe, "me", 900, 1},
                 {2001, "a", 100, 1},
                 {2002, "b", 300, 0},
                 {2003, "c", 200, 1},
                 {2004, "d", 500, 1}};
    for (const auto& u : users) {
        auto user = std::make_shared<protocol::User>();
        user->set_id(u.id);
        user->set_fight(u.fight);
        user->set_lv(20);
        social->setCacheUser(user);
        social->updateUserOnlineState(std::to_string(u.id), u.state);
        // Ties the game account to its platform friend; through this link the row of 2003 ends up
        // carrying the platform user "c".
        social->gameIdToSocialUIDMap[std::to_string(u.id)] = u.platformId;
    }
    auto* lobby = world->createObject("FormTeamWindow")->AddComponent<FormTeamWindow>();
    // The first visit spends its request on the platform, whose loader does nothing here, so no
    // online-state message may leave yet. The second visit finds the friends already asked for and
    // goes on to their states.
    lobby->ToggleTab("FaceBook");
    EXPECT_EQ(peer.sentCount(C::MSG_ONLINE_STATE), 0u) << "the platform's friends are asked first";
    lobby->ToggleTab("FaceBook");
    EXPECT_EQ(peer.sentCount(C::MSG_ONLINE_STATE), 1u);
    // Stands in for the arrival of the states, which were already put into the social manager
    // above, and makes the lobby build its list.
    lobby->OnLineState();
    std::vector<std::int64_t> listed;
    for (const auto& row : lobby->facebookData) listed.push_back(row.guid);
    EXPECT_EQ(listed, (std::vector<std::int64_t>{2003, 2001, 2002}));
    // Stops the test before front() is used, since calling it on an empty vector is undefined.
    ASSERT_FALSE(lobby->facebookData.empty());
    EXPECT_EQ(lobby->facebookData.front().type, "FaceBook");
    ASSERT_TRUE(lobby->facebookData.front().fbdata);
    EXPECT_EQ(lobby->facebookData.front().fbdata->socialUser.guid, "c");
}

// The friend tab lists followed friends in battle, then online, then offline, leaving out members and
// friends below the room's level; a refill keeps an invitation's time.
TEST_F(TeamMatchRules, TheFriendTabListsFriendsByStateWithoutMembersOrLowLevels) {
    ASSERT_TRUE(openSampleUiRoot());
    registerComponentTypes(engine::TypeRegistry::global());
    // The assets path is global, so the value found here is kept and put back at the end for
    // whatever runs next.
    const std::string saved = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    world->createObject("Pool")->AddComponent<ObjectCachePool>();
    teamOf("teamfight", kMe, {kMe, 2004});
    auto* social = world->createObject("SocialManager")->AddComponent<SocialManager>();
    // Sorted by state, 2 comes before 1 and 1 before 0, which gives 2002, 2003, 2001. 2004 is a
    // team member, and 2005 at level 9 falls under the limit of 10 set below. The followed list is
    // in id order, so the expected order cannot come from the input.
    const struct {
        std::int64_t id;
        std::int32_t lv, state;
    } users[] = {{2001, 20, 0}, {2002, 20, 2}, {2003, 20, 1}, {2004, 20, 1}, {2005, 9, 1}};
    std::vector<std::string> followed;
    for (const auto& u : users) {
        auto user = std::make_shared<protocol::User>();
        user->set_id(u.id);
        user->set_lv(u.lv);
        social->setCacheUser(user);
        social->updateUserOnlineState(std::to_string(u.id), u.state);
        followed.push_back(std::to_string(u.id));
    }
    social->curFocusFriendsId = followed;
    auto* lobby = world->createObject("FormTeamWindow")->AddComponent<FormTeamWindow>();
    lobby->playerListPanel = world->createObject("list", lobby->transform())->AddComponent<ItemPanel>();
    lobby->curlimitlv = 10;
    // The invitation time is stored in the lobby and not in the friend's user data, so a row
    // rebuilt from that data has to fetch it from there.
    lobby->addTime(2003, 5);
    // The rows are read again on every call, so the check after the tab switch sees the refilled
    // list. The cast is to a reference, which throws if the panel holds rows of another type.
    const auto listed = [&] {
        std::vector<std::pair<std::int64_t, std::int32_t>> rows;
        for (const auto& row : *lobby->playerListPanel->itemDatas) {
            const auto& data = std::any_cast<const PlayerItemData&>(row);
            rows.emplace_back(data.guid, data.inviteTime);
        }
        return rows;
    };
    using Rows = std::vector<std::pair<std::int64_t, std::int32_t>>;
    lobby->ToggleTab("Friend");
    EXPECT_EQ(peer.sentCount(C::MSG_ONLINE_STATE), 1u);
    lobby->OnLineState();
    EXPECT_EQ(listed(), (Rows{{2002, 0}, {2003, 5}, {2001, 0}}));
    // Leaving for another tab and coming back forces the friend rows to be built anew; 2003 must
    // still show 5.
    lobby->ToggleTab("Legion");
    lobby->ToggleTab("Friend");
    lobby->OnLineState();
    EXPECT_EQ(listed(), (Rows{{2002, 0}, {2003, 5}, {2001, 0}})) << "after a tab switch";
    engine::Application::setStreamingAssetsPath(saved);
}

// An invitation locks its row for a minute, across a refill of the list; a join during the countdown
// ends it in the invited state.
TEST_F(TeamMatchRules, AnInvitationsMinuteSurvivesARefillAndAJoinEndsItInvited) {
    teamOf("teamfight", kMe, {kMe});
    run(30.0);  // a game clock past the first minute
    auto* row = world->createObject("item&0")->AddComponent<PlayerItem>();
    row->reduceTimeTx = world->createObject("Time", row->transform())->AddComponent<engine::ui::Text>();
    row->ButtonText = world->createObject("Label", row->transform())->AddComponent<engine::ui::Text>();
    row->inviteBtnObj = world->createObject("Invite", row->transform())->AddComponent<engine::ui::Button>();
    PlayerItemData player;
    player.type = "Player";
    player.udata = std::make_shared<protocol::User>();
    player.guid = 2002;
    // The invitation is dated 20 seconds back, so 60 - 20 = 40 seconds of the lock remain, which
    // is the "(40)" expected below.
    player.inviteTime = PlayerItem::engineSeconds() - 20;
    row->itemRefresh(std::any(player));
    EXPECT_EQ(row->reduceTimeTx->text(), "(40)");
    EXPECT_FALSE(row->inviteBtnObj->interactable());
    // The handler is called directly and so bypasses the disabled button: the row has to refuse by
    // its own check of the lock.
    row->inviteBtn();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_INVITE), 0u) << "inside the lock";

    // After these 5 seconds about 35 are still left, so the join falls inside the countdown.
    run(5.0);
    row->SuccessInvite(2002);
    // Some 33 seconds of the lock would remain at this point. If the time label is hidden now, the
    // join ended the countdown and not its natural expiry.
    run(2.0);
    EXPECT_FALSE(row->reduceTimeTx->gameObject()->activeSelf());
    EXPECT_EQ(row->ButtonText->text(), "ui_friendinvite_button_hasinvite");
    EXPECT_FALSE(row->inviteBtnObj->interactable());
}

// A scene above the player's level locks its card in place of the room's cost, and the fight button then
// asks for no team.
TEST_F(TeamMatchRules, ASceneLevelLockWinsOverTheCost) {
    json::object data = json::parse(readSampleData()).as_object();
    data["scene"].as_object()["scene_desert"].as_object()["userlv"] = 30;
    DataAccessor::instance().loadDataText(json::serialize(data));
    // Level 10 passes the room's requirement of 3 but not the scene's 30, so the scene alone can
    // cause the lock.
    Player::current()->user->set_lv(10);
    auto* card = world->createObject("item&0")->AddComponent<FightSceneCardUI>();
    // Both parts have to exist before the refresh, which shows one and hides the other.
    card->BottomPart = world->createObject("BottomPart", card->transform());
    card->LvLockPart = world->createObject("LvLockPart", card->transform());
    card->itemRefresh(std::any(SceneMapInfo("teamfight", "scene_desert", 0, 0, 1, "TEAM")));
    EXPECT_TRUE(card->islock);
    EXPECT_EQ(card->locklv, 30) << "the scene's level, above the room's 3";
    EXPECT_TRUE(card->LvLockPart->activeSelf());
    EXPECT_FALSE(card->BottomPart->activeSelf());
    card->Fighting();
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_CREATE), 0u);
}

TEST_F(TeamMatchRules, ALegionRoomInvitesFromTheLegionTabOnly) {
    const struct Case {
        const char* room;
        bool others;
    } cases[] = {{"legionteamfreebattle", false}, {"teamfight", true}};
    for (const Case& c : cases) {
        teamOf(c.room, kMe, {kMe});
        auto* lobby = world->createObject("FormTeamWindow")->AddComponent<FormTeamWindow>();
        // The loop runs over the addresses of the lobby's own pointers, so writing through them
        // wires the three tabs into the window before it is opened for invitations.
        for (auto* tab : {&lobby->tabLegion, &lobby->tabPlayer, &lobby->tabFriend})
            *tab = world->createObject("tab", lobby->transform());
        lobby->openInviteWindow();
        EXPECT_TRUE(lobby->tabLegion->activeSelf()) << c.room;
        EXPECT_EQ(lobby->tabPlayer->activeSelf(), c.others) << c.room;
        EXPECT_EQ(lobby->tabFriend->activeSelf(), c.others) << c.room;
        team().teamClean(false);
    }
}

// The scripts say the team battle is limited to one room: the tab asks for that room's team and opens
// no window of its own.
TEST_F(TeamMatchRules, ATeamLimitAsksForTheLimitRoomsTeamAndOpensNothing) {
    TempDir scripts;
    // In these scripts, false from CheckTeamModLimit is the limited case, and the two functions
    // after it name the room to use. Open only counts its calls, which lets the test prove that no
    // window was opened.
    scripts.write("lua/TestMain.lua.bytes", R"(
        GameHelper = {}
        function GameHelper.CheckTeamModLimit(room, modType) return false end
        function GameHelper.TeamModLimitRoomType() return "TEAM" end
        function GameHelper.TeamModLimitRoomID() return "teamfight.random" end
        LuaUIManager = { opened = 0 }
        function LuaUIManager.Open(name) LuaUIManager.opened = LuaUIManager.opened + 1 end
        function Opened() return LuaUIManager.opened end
    )");
    const std::string saved = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(scripts.str());
    auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
    // The window gets no pointer to the script manager, so the manager must be registered under
    // its name before the tab is clicked.
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    lua->InitStart({"lua"});
    lua->Require("TestMain");

    auto* modes = world->createObject("ModMaxWindow")->AddComponent<ModMaxWindow>();
    modes->onClickFilter("TEAM");
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_CREATE), 1u);
    const auto request = peer.last<protocol::CreateTeamRequest>(C::MSG_ROOM_TEAM_CREATE);
    ASSERT_TRUE(request && request->params());
    EXPECT_EQ(request->params()->type(), "teamfight.random");
    EXPECT_EQ(lua->CallFunctionPRet<int>("Opened"), 0);
    modes->onClickFilter("FREE");
    EXPECT_EQ(peer.sentCount(C::MSG_ROOM_TEAM_CREATE), 1u) << "another tab is not the limited one";

    // The registry is global and holds a plain pointer to a component of this test's world, so the
    // entry must not outlive the test.
    ManagerRegistry::Remove(LuaManager::kName);
    engine::Application::setStreamingAssetsPath(saved);
}

// A delay equal to the alert level does not warn: the card goes on to its own check (here the level lock).
TEST_F(TeamMatchRules, APingEqualToTheAlertLevelDoesNotWarn) {
    ASSERT_TRUE(openSampleUiRoot());
    json::object data = json::parse(readSampleData()).as_object();
    // The level requirement gives the card a recognisable second answer: when the ping check lets
    // the press through, the lock's text appears in its place.
    data["scene"].as_object()["scene_desert"].as_object()["userlv"] = 30;
    DataAccessor::instance().loadDataText(json::serialize(data));
    auto* card = world->createObject("item&0")->AddComponent<FightSceneCardUI>();
    card->itemRefresh(std::any(SceneMapInfo("teamfight", "scene_desert", 0, 0, 1, "TEAM")));
    // The comparison is strict. A ping of 100 is not above an alert level of 100, so the level
    // text shows; it is above 99, so the delay tip shows.
    peer.pings[kRoom] = 100;
    // Waits for the inform window, reads its text and closes it again, so that the next case
    // cannot read the previous message. A window that did not open gives a readable placeholder
    // and no null access.
    const auto told = [&] {
        run(0.5);
        auto* body = engine::GameObject::Find("UIRoot/Canvas/WT_TIP/InformWindow/Frame/Body");
        auto* label = body ? body->GetComponent<engine::ui::Text>() : nullptr;
        const std::string shown = label ? label->text() : "(no inform window)";
        if (UIManager::UIMGetOpened("InformWindow")) UIManager::UIMCloseWindow("InformWindow", false, false);
        run(0.5);
        return shown;
    };
    const struct Case {
        int alert;
        const char* shown;
    } cases[] = {{100, "ui_room_limit_lv_des"}, {99, "ui_ping_delay_tip"}};
    for (const Case& c : cases) {
        // The same card is pressed in both cases, so the alert level has to be looked up at each
        // press and not remembered from the refresh.
        flow->alert = c.alert;
        card->Fighting();
        EXPECT_EQ(told(), c.shown) << "alert " << c.alert;
    }
}

// A pack of 5 at 30 crystals asks for 150 and buys 5 at 30; 149 crystals buy nothing.
class PreparePurchase : public InventoryTest {};

TEST_F(PreparePurchase, FiveAtThirtyCrystalsAsksOneHundredFiftyAndBuysFiveAtThirty) {
    // The offer is copied out of the shop data, so that changing its stack size leaves the shared
    // shop entry alone.
    auto offer =
        std::make_shared<ShopItemInfo>(*DataAccessor::instance().shopGetData()->datGetShopInfo("s4002"));
    offer->stack = 5;
    auto* row = world->createObject("item&0")->AddComponent<PrepareItem>();
    row->itemdata = offer;
    // Counts the buy requests sent so far; each comparison adds 0 or 1.
    const auto buys = [&] {
        std::size_t n = 0;
        for (const auto& [cmd, body] : bytes.sent)
            n += cmd == static_cast<int>(protocol::Commands::MSG_ITEM_BUY);
        return n;
    };
    // Five at 30 cost 150, so a balance of 149 is one short and 150 is exactly enough: the
    // boundary is tested from both sides.
    for (const auto& [crystals, bought] : {std::pair{149, 0u}, std::pair{150, 1u}}) {
        s().eccHandle.eccUpdate("crystal", crystals, false, 0);
        // The purchase record is static, so it is emptied per case; otherwise an older entry could
        // satisfy the size check below.
        ItemCaster::buyItemInfo.clear();
        // Sent messages pile up over the passes, so the result is taken as a difference.
        const std::size_t before = buys();
        row->buyButton();
        EXPECT_EQ(buys() - before, bought) << crystals;
    }
    const auto request =
        bytes.last<protocol::BuyItemRequest>(static_cast<int>(protocol::Commands::MSG_ITEM_BUY));
    ASSERT_TRUE(request && request->params());
    EXPECT_EQ(request->params()->num(), 5);
    ASSERT_EQ(ItemCaster::buyItemInfo.size(), 1u);
    // The record holds the price of one piece, not the total of 150; the number of pieces travels
    // in the request.
    EXPECT_EQ(ItemCaster::buyItemInfo.begin()->second.price, 30);
    EXPECT_TRUE(ItemCaster::buyItemInfo.begin()->second.isDD);
}

// The scripts' battle-item module over a test's own lines, started from a folder of its own.
class ScriptsOf {
public:
    // Copies the real module into a temporary folder beside the test's code, because the script
    // manager loads from a single assets path. That path is switched to the folder just for the
    // loading.
    ScriptsOf(engine::GameObject* host, const std::string& code) {
        saved_ = engine::Application::streamingAssetsPath();
        // The module has to be read while the path still points at the original assets.
        std::ifstream in(saved_ + "/lua/ItemCaster.lua.bytes");
        std::stringstream module;
        module << in.rdbuf();
        dir_.write("lua/ItemCaster.lua.bytes", module.str());
        // The require line comes first, so the test's own lines run after the module has loaded
        // and can define or replace globals it uses when called.
        dir_.write("lua/TestMain.lua.bytes", "require 'ItemCaster'\n" + code);
        engine::Application::setStreamingAssetsPath(dir_.str());
        lua = host->AddComponent<LuaManager>();
        ManagerRegistry::Add(std::string(LuaManager::kName), lua);
        lua->InitStart({"lua"});
        lua->Require("TestMain");
        // Templates and data are the sample's again once the scripts are loaded.
        engine::Application::setStreamingAssetsPath(saved_);
    }
    // Takes the manager out of the global registry but does not delete it: the component belongs
    // to the host object.
    ~ScriptsOf() { ManagerRegistry::Remove(LuaManager::kName); }
    // Not owned here; it is valid as long as the host object given to the constructor lives.
    LuaManager* lua = nullptr;

private:
    TempDir dir_;
    std::string saved_;
};

// The lobby's shelf and slots over a logged-in player's inventory and the scripts' battle-item choice.
class LobbyShelf : public InventoryTest {
protected:
    // The base set-up creates the world and the player, so it runs first. Component types, pool,
    // UI root and scripts follow before the window is shown, since building and filling the lobby
    // draws on them.
    void SetUp() override {
        InventoryTest::SetUp();
        registerComponentTypes(engine::TypeRegistry::global());
        world->createObject("Pool")->AddComponent<ObjectCachePool>();
        ASSERT_TRUE(openSampleUiRoot());
        Localization::Set("en", {{"item_desp_4003", "Hidden for {0} s"}});
        // Gives the scripts a small shop table of their own, listing both goods that the inventory
        // below contains.
        scripts = std::make_unique<ScriptsOf>(world->createObject("Managers"), R"(
            DataAccessor = { tables = { shop = { s4003 = { shoptype = "CONSUME,WEAPON" },
                                                  s4002 = { shoptype = "CONSUME,WEAPON" } } } }
        )");
        // 150 pieces of 4003 exceed what the slot's counter spells out, which is where the "99+"
        // in the slot test comes from.
        s().itmHandle.gameLogin({item("4003", 150), item("4002", 2)}, std::nullopt);
        const WindowParams params{{"isHost", true}};
        UIManager::UIMShowWindow("FormTeamWindow", &params, {});
        run(0.2);
        lobby = engine::GameObject::Find(kLobby)->GetComponent<FormTeamWindow>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // lobby without checking it again.
        ASSERT_NE(lobby, nullptr);
    }
    // The scripts go first, while the world that hosts their manager still exists. The dictionary
    // is global and is emptied so that these texts do not reach other tests.
    void TearDown() override {
        scripts.reset();
        Localization::Set("en", Localization::Dictionary{});
        InventoryTest::TearDown();
    }
    // Looks through the first four shelf rows by path and returns the one showing the given goods,
    // or null if none does. Callers assert on the result because rows are filled a little after
    // the panel changes.
    formTeamItem2* shelfRow(const std::string& shopno) {
        for (int i = 0; i < 4; ++i)
            if (auto* row = engine::GameObject::Find(std::string(kLobby) + "/Frame/BgWindow/itempanel/item&" +
                                                     std::to_string(i)))
                if (auto* r = row->GetComponent<formTeamItem2>(); r && r->shopNo == shopno) return r;
        return nullptr;
    }
    // Returns null for a slot name that does not exist in the window as well as for an object
    // without the component.
    formPropItem* slot(const std::string& name) {
        auto* object = engine::GameObject::Find(std::string(kLobby) + "/Frame/Slots2/" + name);
        return object ? object->GetComponent<formPropItem>() : nullptr;
    }
    static constexpr const char* kLobby = "UIRoot/Canvas/WT_WINDOW/FormTeamWindow";
    std::unique_ptr<ScriptsOf> scripts;
    FormTeamWindow* lobby = nullptr;
};

TEST_F(LobbyShelf, AStealthItemTakenOnTheShelfFillsASlotAndGivenBackThereClearsTheRowsMark) {
    lobby->closeFriendPanel();
    run(0.2);
    formTeamItem2* row = shelfRow("s4003");
    ASSERT_NE(row, nullptr);
    // The buff's length is turned from milliseconds into seconds before it fills the {0} of the
    // text: 5000 / 1000 = 5.
    EXPECT_EQ(row->itemDes->text(), "Hidden for 5 s") << "the stealth buff's 5000 ms";
    ASSERT_FALSE(row->isSelected);

    row->OnClick();
    run(0.2);
    formPropItem* first = slot("item0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(row->isSelected);
    EXPECT_EQ(first->shopNo, "s4003");
    EXPECT_FALSE(first->isnull);
    EXPECT_TRUE(first->itemIcon->enabled()) << "the icon arrived";
    EXPECT_EQ(first->takeCountTx->text(), "99+");
    EXPECT_TRUE(slot("item1")->isnull);

    // The item is given back at the slot, not at the row. The same row object is checked
    // afterwards, so the slot's click must have reached the shelf.
    first->OnPointerClick();
    run(0.2);
    EXPECT_TRUE(first->isnull);
    EXPECT_TRUE(first->shopNo.empty());
    EXPECT_FALSE(row->isSelected) << "the shelf row dropped its mark";
    EXPECT_FALSE(row->selectIcon->gameObject()->activeSelf());
    // The inventory's choice has to be dropped too; clearing just the icons would leave the item
    // taken into battle.
    EXPECT_FALSE(s().itmHandle.itmIsTokenFightItem("s4003"));
}

// A super weapon's offer reads its length as the shop rows do: whole days from a day on, hours below a day.
TEST_F(LobbyShelf, ASuperWeaponOfferReadsItsLengthInDaysOrHours) {
    // The patterns are fixed here so the expected names do not depend on the wording of the
    // sample's translations.
    Localization::Set("en", {{"ui_time_format_d", "{0} d"},
                             {"ui_time_format_h", "{0} hours"},
                             {"equip_name_2600", "Air strike"}});
    lobby->closeFriendPanel();
    run(0.2);
    formTeamItem2* row = shelfRow("s4003");
    ASSERT_NE(row, nullptr);
    // The sample's one-day offer of the air strike, then the same offer for other lengths.
    const auto sample = DataAccessor::instance().shopGetData()->datGetShopInfo("s2600");
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->shopPrices.front().validTime, 86400);
    // Whole units are cut off, not rounded: 172799 / 86400 gives 1 day although one second is
    // missing to the second, and 86399 / 3600 gives 23 hours. 86400 itself already counts as a
    // day, and the unit's text has no singular form, hence "1 hours".
    const struct {
        int seconds;
        const char* name;
    } lengths[] = {{86400, "Air strike ( 1 d )"},
                   {172799, "Air strike ( 1 d )"},
                   {604800, "Air strike ( 7 d )"},
                   {86399, "Air strike ( 23 hours )"},
                   {3600, "Air strike ( 1 hours )"}};
    for (const auto& l : lengths) {
        // A fresh copy per length leaves the shared one-day offer as it was.
        auto offer = std::make_shared<ShopItemInfo>(*sample);
        offer->shopPrices.front().validTime = l.seconds;
        // Any existing row will do, because the refresh replaces the goods it showed before.
        row->itemRefresh(std::any(formTeamItem2::ItemData{"SUPERWEAPON", offer}));
        EXPECT_EQ(row->itemName->text(), l.name) << l.seconds;
    }
}

TEST_F(LobbyShelf, TheTabsLightTheChosenKindUnderADarkLabel) {
    lobby->ToggleItemTab("SUPERWEAPON");
    EXPECT_EQ(lobby->weaponTx->color(), (glm::vec4{1, 1, 1, 1}));
    EXPECT_EQ(lobby->superTx->color(), (glm::vec4{0, 0, 0, 1}));
    // Switching back shows that both labels are repainted on every change: the newly chosen one
    // turns black and the one left behind turns white again.
    lobby->ToggleItemTab("WEAPON");
    EXPECT_EQ(lobby->weaponTx->color(), (glm::vec4{0, 0, 0, 1}));
    EXPECT_EQ(lobby->superTx->color(), (glm::vec4{1, 1, 1, 1}));
}

// The duel window lists its copy of the duel rooms by position; a room-type update refills from that
// copy, not from what the room service gained since; a filter changes nothing.
TEST_F(TeamMatchRules, TheDuelWindowListsItsCopyByPositionAndARefreshKeepsTheCopy) {
    registerComponentTypes(engine::TypeRegistry::global());
    world->createObject("Pool")->AddComponent<ObjectCachePool>();
    ASSERT_TRUE(openSampleUiRoot());
    const std::string saved = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(std::string(GAME_SOURCE_DIR) + "/assets/sample");
    // The fifth argument is the position: 1 is the snow scene, 2 the arena and 3 the desert. The
    // rooms are stored out of order, so the expected list can only come from sorting.
    room().pkdatas = {SceneMapInfo("teamfight", "scene_desert", 0, 0, 3, "PK"),
                      SceneMapInfo("teamfight", "scene_snow", 0, 0, 1, "PK"),
                      SceneMapInfo("teamfight", "scene_arena", 0, 0, 2, "PK")};
    UIManager::UIMShowWindow("PkModMaxWindow", nullptr, {});
    run(0.2);
    // Looks at six places for three rooms, so a surplus card would be noticed. Inactive cards are
    // skipped, since they are not on display.
    const auto shown = [] {
        std::vector<std::string> scenes;
        for (int i = 0; i < 6; ++i)
            if (auto* card = engine::GameObject::Find(
                    "UIRoot/Canvas/WT_WINDOW/PkModMaxWindow/Frame/Cards/item&" + std::to_string(i)))
                if (auto* ui = card->GetComponent<FightSceneCardUI>(); ui && card->activeSelf())
                    scenes.push_back(ui->sceneId);
        return scenes;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene_snow", "scene_arena", "scene_desert"}));
    // Position 0 would put this room at the very front, so a window that read the service again
    // would fail the next check at its first entry.
    room().pkdatas.push_back(SceneMapInfo("teamfight", "scene_boss", 0, 0, 0, "PK"));
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ROOM_TYPE_LIST_UPDATE), false);
    run(0.2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene_snow", "scene_arena", "scene_desert"}));
    engine::GameObject::Find("UIRoot/Canvas/WT_WINDOW/PkModMaxWindow")
        ->GetComponent<PkModMaxWindow>()
        ->onClickFilter("TEAM");
    run(0.2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"scene_snow", "scene_arena", "scene_desert"}));
    engine::Application::setStreamingAssetsPath(saved);
}

// Too little stamina with the tip turned on: the tip gets the card's team creation as its button.
class StaminaTip : public InventoryTest {};

TEST_F(StaminaTip, TheTipsButtonGoesOnToCreateTheTeamTheCardAskedFor) {
    ScriptsOf scripts(world->createObject("Managers"), R"(
        GameSetting = {}
        function GameSetting.IsShowPowerTip(room, bigType) return true end
        GameHelper = { creating = 0 }
        function GameHelper.ShowMateTeamMSGWindow_creatteam() GameHelper.creating = GameHelper.creating + 1 end
        LuaUIManager = {}
        function LuaUIManager.Open(name, params) LuaUIManager.name = name; LuaUIManager.params = params end
        function PressTip() LuaUIManager.params.callback() return LuaUIManager.name end
        function Creating() return GameHelper.creating end
    )");
    // A room that costs nothing could not be short of stamina, so the tip would have no reason to
    // appear.
    ASSERT_GT(DataAccessor::instance().roomGetData()->dtrGetRoomCost("teamfight", "TEAM"), 0);
    s().eqcHandle.eqcUpdate({equip("1001", 1), equip("2001", 1), equip("3001", 1)});  // a whole tank
    auto* card = world->createObject("item&0")->AddComponent<FightSceneCardUI>();
    card->itemRefresh(std::any(SceneMapInfo("teamfight", "scene_desert", 0, 0, 1, "TEAM")));
    // The refresh works out the lock itself, so it is cleared after that call; set earlier, it
    // would be overwritten.
    card->islock = false;
    card->Fighting();
    EXPECT_EQ(scripts.lua->CallFunctionPRet<int>("Creating"), 0) << "the tip stands in front of the team";
    EXPECT_EQ(scripts.lua->CallFunctionPRet<std::string>("PressTip"), "PowerTipWindow");
    // The count goes from 0 to 1, so creation runs through the tip's callback, and just once.
    EXPECT_EQ(scripts.lua->CallFunctionPRet<int>("Creating"), 1);
}

// A scene with extra rewards shows its badge with the last reward's share; the end of the reward
// period hides it.
TEST_F(StaminaTip, ASceneWithExtraRewardsShowsItsBadgeUntilTheRewardPeriodEnds) {
    ASSERT_TRUE(openSampleUiRoot());
    // The share of 20 set for the desert scene is what the badge prints as "20%"; EndRewards
    // empties the table so that the scene has no entry any more.
    ScriptsOf scripts(world->createObject("Managers"), R"(
        LuaActiveBattleRewardadd = { maps = { scene_desert = { crystal = 20 } } }
        function LuaActiveBattleRewardadd.actGetSceneRewardMaps() return LuaActiveBattleRewardadd.maps end
        function EndRewards() LuaActiveBattleRewardadd.maps = {} end
    )");
    auto* card = world->createObject("item&0")->AddComponent<FightSceneCardUI>();
    card->addObj = world->createObject("addObj", card->transform());
    // The image sits on the badge object and the text is its child, so switching that one object
    // off hides both.
    card->addImg = card->addObj->AddComponent<engine::ui::Image>();
    card->addTx = world->createObject("addTx", card->addObj->transform())->AddComponent<engine::ui::Text>();
    card->objEnable();
    card->itemRefresh(std::any(SceneMapInfo("teamfight", "scene_desert", 0, 0, 1, "TEAM")));
    run(1.0);
    EXPECT_TRUE(card->addObj->activeSelf());
    EXPECT_EQ(card->addTx->text(), "20%");

    // The table is emptied before the event goes out, so a card that looks the rewards up again on
    // the event finds none. No time runs before the check, so the badge must be hidden within the
    // broadcast itself.
    scripts.lua->CallFunctionP("EndRewards");
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ACTIVE_UPDATE_SCENEREWARD_OVER), false);
    EXPECT_FALSE(card->addObj->activeSelf());
}

}  // namespace
}  // namespace game
