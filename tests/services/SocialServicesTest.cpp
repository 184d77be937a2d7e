/*
 * Tests friends, notices, rankings, chat, mail and watched players with the real module services
 * behind a logged-in player. A test calls loadData(), with changed config rows if it needs them,
 * then logIn() with the relation and mails of the account. After that it calls the services or
 * their script helpers and feeds replies in with receive(). Results are read from the friend cache
 * component, from static state of the casters, from broadcast events and from the bytes sent. Some
 * of this state is shared by the process, so the fixture or the test puts it back.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "data/DataConfig.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "helpers/HelperNotices.h"
#include "lua/LuaHelper.h"
#include "lua/LuaManager.h"
#include "lua/ManagerRegistry.h"
#include "lua/ScriptClasses.h"
#include "net/GameLogicProtocolRequest.h"
#include "protocol/account_items/platform.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_friends.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_notice.h"
#include "protocol/social_activity/social_player_lookup.h"
#include "protocol/social_activity/social_ranking.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/ChatCaster.h"
#include "services/social/SocialManager.h"
#include "services/social/SocialScriptClasses.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

using C = protocol::Commands;

constexpr std::int64_t kOwn = 100001;

// A logged-in player with the real module services and the process's friend cache, over the sample
// data whose config rows a test may change before the login.
class SocialTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // The factory has to be provided before a test logs in, because the login is what brings
        // the player's modules into being.
        Services::current().provide<PlayerModulesFactory>(std::make_shared<ModuleServicesFactory>());
        ModuleServices::bindHandlers(*net);
        cache = world->createObject("SocialManager")->AddComponent<SocialManager>();
        // The ids of the notices already seen are stored in the preferences. Left over from
        // another test, they could make a first notice list look old.
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        // This flag is static, so it is put back here for the next test.
        Player::hasNewSysNotice = -1;
        LoginTest::TearDown();
    }
    // Replaces config values in the text of the sample before it is parsed. The new value goes in
    // as raw JSON, so "3" becomes the number 3, and a string would have to bring its own quotes.
    void loadData(const std::map<std::string, std::string>& config = {}) {
        std::string text = readSampleData();
        for (const auto& [key, value] : config) {
            // The pattern depends on the exact layout of the sample file, with the value on the
            // line after the id and three spaces before it. If that layout changes, the assertion
            // below names the key that was not found.
            const std::string row = "\"id\": \"" + key + "\",\n   \"value\": ";
            const auto at = text.find(row);
            ASSERT_NE(at, std::string::npos) << key;
            // The rest of the line is what gets replaced, so the value has to end on the line it
            // starts on.
            const auto end = text.find('\n', at + row.size());
            text.replace(at + row.size(), end - at - row.size(), value);
        }
        DataAccessor::instance().loadDataText(text);
    }
    // Plays the whole login: the quick login request, the login reply, then the game entry with a
    // snapshot that carries the relation and mails. A null relation is allowed and stands for an
    // account that has none.
    void logIn(std::shared_ptr<protocol::Relation> relation, Records<protocol::Mail> mails = {}) {
        auto snap = snapshot(kOwn, "guest");
        snap->set_relation(std::move(relation));
        snap->mail() = std::move(mails);
        login().lghQuickLogin();
        loginReply(1, 1);
        enterGameReply(1, snap);
    }
    // Friends are ids written as text, and apply is a JSON text that maps an applicant's id to a
    // time, such as {"5":"12"}.
    static std::shared_ptr<protocol::Relation> relation(std::vector<std::string> friends, std::string apply) {
        auto r = std::make_shared<protocol::Relation>();
        r->friend_() = std::move(friends);
        r->set_apply(std::move(apply));
        return r;
    }
    SocialCaster& soc() { return ModuleServices::current()->socHandle; }
    ChatCaster& chat() { return ModuleServices::current()->chatHandle; }
    std::size_t sentCount(C cmd) const {
        return std::count_if(bytes.sent.begin(), bytes.sent.end(),
                             [cmd](const auto& s) { return s.first == static_cast<int>(cmd); });
    }
    std::vector<std::string> toasts;
    SocialManager* cache = nullptr;
};

// One login fills several parts of the cache: the applicants with their times, the follows, and
// the friends already sent a reward along with their count.
TEST_F(SocialTest, LoginReadsTheRelationIntoTheFriendCache) {
    loadData();
    EventLog<> notices(GameEvents::EVT_NEW_SYSNOTICE_BROADCASE);
    // The time "x" of applicant 7 is no number. It reads as 0 and the applicant is kept.
    auto r = relation({"2", "3"}, R"({"5":"12","7":"x"})");
    r->set_sendnum(1);
    r->hassend() = {"2"};
    logIn(r);
    EXPECT_EQ(cache->curAccetpFriendsId, (std::vector<std::string>{"5", "7"}));
    EXPECT_EQ(cache->curacceptidtimemap.at("5"), 12);
    EXPECT_EQ(cache->curacceptidtimemap.at("7"), 0);
    EXPECT_TRUE(UINoticePoint::GetNoticeState("applyfriendnotice"));
    EXPECT_EQ(notices.seen.size(), 2u);
    // The ids in hassend are text, while the cache holds them as numbers.
    EXPECT_EQ(cache->curSendRewardFriendsId, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(cache->curFriendSendRewardCount, 1);
    // The follow list is optional, so it is checked for being there before it is read.
    ASSERT_TRUE(cache->curFocusFriendsId);
    EXPECT_EQ(*cache->curFocusFriendsId, (std::vector<std::string>{"2", "3"}));
}

// The applicants and the follows are read separately: text that cannot be parsed gives no
// applicants and no notice point, but friend 2 is still followed.
TEST_F(SocialTest, AnUnreadableApplicationsTextReadsAsNoApplicants) {
    loadData();
    logIn(relation({"2"}, "not json"));
    EXPECT_TRUE(cache->curAccetpFriendsId.empty());
    EXPECT_FALSE(UINoticePoint::GetNoticeState("applyfriendnotice"));
    ASSERT_TRUE(cache->curFocusFriendsId);
    EXPECT_EQ(*cache->curFocusFriendsId, (std::vector<std::string>{"2"}));
}

TEST_F(SocialTest, ALoginWithoutRelationHasNoFollowsAndNoApplicants) {
    loadData();
    logIn(nullptr);
    EXPECT_TRUE(cache->curAccetpFriendsId.empty());
    // Without a relation the list is present but empty, which is not the same as a list that has
    // not been set.
    ASSERT_TRUE(cache->curFocusFriendsId);
    EXPECT_TRUE(cache->curFocusFriendsId->empty());
}

// Goes through three applications to the same player: refused at the limit, sent once there is
// room, and refused again after the server has acknowledged it. Each refusal shows its own text
// and sends nothing.
TEST_F(SocialTest, AnApplicationIsRefusedLocallyAtTheFriendLimitAndWhenAlreadyAcknowledged) {
    loadData({{"game.friend.limit", "3"}});
    // Three follows against a limit of 3 leave no room for another.
    logIn(relation({"2", "3", "4"}, "{}"));
    cache->setCacheUsers({user(2, "a"), user(3, "b"), user(4, "c")});
    EventLog<std::string> pops(GameEvents::EVT_UI_MESSAGE_POP);
    soc().sevFriendApplyRequest(9);
    EXPECT_EQ(sentCount(C::MSG_FRIEND_APPLY), 0u);
    ASSERT_EQ(pops.seen.size(), 1u);
    EXPECT_EQ(std::get<0>(pops.seen[0]), Localization::Get("ui_friend_maxcount"));

    // Two follows are below the limit of 3, so the same application can go out now.
    cache->curFocusFriendsId = std::vector<std::string>{"2", "3"};
    // The scripts apply and read through their helper.
    EXPECT_TRUE(LuaHelper::isFocusedFriend(3));
    EXPECT_FALSE(LuaHelper::isFocusedFriend(9));
    LuaHelper::sevFriendApplyRequest(9);
    EXPECT_EQ(sentCount(C::MSG_FRIEND_APPLY), 1u);
    // Sending alone does not mark the player as applied to; the reply does that below.
    EXPECT_FALSE(LuaHelper::ApplyFriendListContains(9));
    protocol::FriendApplyResponse reply;
    reply.set_responseBase(base(C::MSG_FRIEND_APPLY, 1));
    auto d = std::make_shared<protocol::FriendApplyResponse::Data>();
    d->set_target(9);
    reply.set_data(d);
    receive(2, C::MSG_FRIEND_APPLY, reply);
    EXPECT_EQ(cache->ApplyFriendList, (std::vector<std::int64_t>{9}));
    EXPECT_TRUE(LuaHelper::ApplyFriendListContains(9));
    // The list still has room, so it is the acknowledged application that stops this one.
    soc().sevFriendApplyRequest(9);
    EXPECT_EQ(sentCount(C::MSG_FRIEND_APPLY), 1u);
    EXPECT_EQ(std::get<0>(pops.seen.back()), Localization::Get("ui_friend_hassend_apply"));
}

// Both getters give null until a watch reply has come and again after the logout.
TEST_F(SocialTest, TheScriptsReadTheWatchedPlayerAndItsLegion) {
    loadData();
    logIn(relation({}, "{}"));
    EXPECT_EQ(LuaHelper::GetWatchLegion(), nullptr);
    protocol::WatchUserResponse reply;
    reply.set_responseBase(base(C::MSG_WATCH_USER, 1));
    auto d = std::make_shared<protocol::WatchUserResponse::Data>();
    d->set_user(user(5, "watched"));
    auto watched = std::make_shared<protocol::Legion>();
    watched->set_id(31);
    d->set_legion(watched);
    reply.set_data(d);
    receive(2, C::MSG_WATCH_USER, reply);
    ASSERT_TRUE(LuaHelper::GetWatchUser());
    EXPECT_EQ(LuaHelper::GetWatchUser()->id(), 5);
    ASSERT_TRUE(LuaHelper::GetWatchLegion());
    EXPECT_EQ(LuaHelper::GetWatchLegion()->id(), 31);
    // The next account on this phone does not find the profile this one looked at.
    soc().socLogout();
    EXPECT_EQ(LuaHelper::GetWatchUser(), nullptr);
    EXPECT_EQ(LuaHelper::GetWatchLegion(), nullptr);
}

// Follows the notice point through its life: a list with an unclaimed reward turns it on, and
// claiming that reward turns it off.
TEST_F(SocialTest, TheFirstNoticeListAfterLoginIsNewAndItsClaimMarksTheNotice) {
    loadData();
    logIn(relation({}, "{}"));
    EventLog<> fresh(GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE);
    protocol::GetGmNoticeListResponse list;
    list.set_responseBase(base(C::MSG_PLATFORM_NOTICE_GET, 1));
    auto d = std::make_shared<protocol::GetGmNoticeListResponse::Data>();
    for (int id : {3, 5}) {
        auto n = std::make_shared<protocol::GmNotice>();
        n->set_id(id);
        n->set_title("t");
        n->set_content("c");
        // The time equals the id, so notice 5 is later than notice 3.
        n->set_time(id);
        // Just notice 3 has a reward to claim; an empty object counts as none.
        n->set_rewards(id == 3 ? R"({"crystal":"1_0_0"})" : "{}");
        d->notice().push_back(n);
    }
    list.set_data(d);
    receive(2, C::MSG_PLATFORM_NOTICE_GET, list);
    EXPECT_EQ(Player::hasNewSysNotice, 1);
    EXPECT_EQ(fresh.seen.size(), 1u);
    // The ids are stored so that a later list can be compared with the ones already seen.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastNotices"), "3,5");
    EXPECT_TRUE(UINoticePoint::GetNoticeState("systemnotice"));

    // The claim's exact bytes: act 138, seq, and "g_" with the id.
    soc().sevGetRewardJustOnceRequest("17");
    const auto sent =
        bytes.last<protocol::GetRewardJustOnceRequest>(static_cast<int>(C::MSG_REWARD_JUST_ONCE));
    ASSERT_TRUE(sent);
    const int seq = sent->requestBase()->seq();
    // Below 128 the number takes a single byte. A larger one would take two, and both the appended
    // byte and the length of 5 in the expected text would be wrong.
    ASSERT_LT(seq, 128);
    std::string expected("\x0A\x05\x08\x8A\x01\x10", 6);
    expected += static_cast<char>(seq);
    // The lengths are given so that the strings are taken by count. The escape \x04 ends before
    // the g because g is not a hexadecimal digit.
    expected += std::string("\x12\x06\x0A\x04g_17", 8);
    EXPECT_EQ(bytes.sent.back().second, expected);

    protocol::GetRewardJustOnceResponse claim;
    claim.set_responseBase(base(C::MSG_REWARD_JUST_ONCE, 1));
    auto cd = std::make_shared<protocol::GetRewardJustOnceResponse::Data>();
    cd->set_type("g_3");
    claim.set_data(cd);
    receive(2, C::MSG_REWARD_JUST_ONCE, claim);
    // Notice 3 was sent first but is found at the back: the list is kept with the later time in
    // front.
    EXPECT_EQ(soc().getGmnotice().back()->hasdone(), 1);
    EXPECT_FALSE(UINoticePoint::GetNoticeState("systemnotice"));

    // A type that is no notice claim marks nothing; its change set still applies.
    cd->set_type("facebooklogin");
    auto change = std::make_shared<protocol::ChangeData>();
    auto mail = std::make_shared<protocol::Mail>();
    mail->set_id("m1");
    mail->set_mtype(2);
    change->mail().push_back(mail);
    // The claim still shares cd, so it now carries the type set above, along with this change set.
    claim.responseBase()->set_change(change);
    receive(2, C::MSG_REWARD_JUST_ONCE, claim);
    ASSERT_TRUE(SocialCaster::socGetMails(SocialCaster::Friend));
    // A mail of type 2 belongs to the friend list, so that is where the change set puts it.
    EXPECT_EQ(SocialCaster::socGetMails(SocialCaster::Friend)->size(), 1u);
}

TEST_F(SocialTest, RankingsFreshnessAndInvalidationGroups) {
    loadData({{"rank.refresh.time", "60"}});
    logIn(relation({}, "{}"));
    // One frame that brings the engine time to `seconds`.
    auto& clock = engine::Clock::main();
    const double keptDelta = clock.maximumDeltaTime();
    // A frame's time step is cut off at this maximum, so it is raised to let one frame jump nearly
    // 60 seconds. The clock is shared, and the old value is set again at the end.
    clock.setMaximumDeltaTime(1000);
    const auto at = [&](double seconds) { frame(seconds - now()); };
    at(10);
    // Cached at second 10 with a refresh time of 60, the ranking is still held at 69.9, when it is
    // 59.9 seconds old, and is dropped at 70, when it is exactly 60.
    soc().socSetRanks("termscore", 0, 0, 1, {}, 1, 0, "", 0);
    // The key joins the type and the two numbers after it with underscores.
    const std::string key = "termscore_0_0";
    at(69.9);
    soc().CheckAgainRequest(key, "termscore");
    EXPECT_TRUE(soc().socGetRanks(key));
    at(70);
    soc().CheckAgainRequest(key, "termscore");
    EXPECT_FALSE(soc().socGetRanks(key));

    for (const char* type : {"termscore", "friend_weekkillrecord"})
        soc().socSetRanks(type, 0, 2, 1, {}, 1, 0, "", 0);
    // Both rankings were cached with the numbers 0 and 2, so the type decides here: termscore_0_2
    // goes and friend_weekkillrecord_0_2 stays.
    soc().ClearFriendRankUpdateState();
    EXPECT_FALSE(soc().socGetRanks("termscore_0_2"));
    EXPECT_TRUE(soc().socGetRanks("friend_weekkillrecord_0_2"));

    // Everything but the last term's score ranking goes, also while that one is not cached.
    soc().ClearAllRankUpdateState();
    EXPECT_TRUE(soc().rankDic.empty());
    clock.setMaximumDeltaTime(keptDelta);
}

// Covers the cap on the world list, then a first private message, which opens the conversation
// before it updates it.
TEST_F(SocialTest, ChatListsPartnersAndEvents) {
    loadData({{"show.ptpchat.count", "0"}});
    logIn(relation({}, "{}"));
    int lastId = 0;
    for (int i = 0; i < 21; ++i) {
        auto c = std::make_shared<protocol::Chat>();
        c->set_type(100);
        c->set_message("m" + std::to_string(i));
        chat().UpdateChatData(c);
        lastId = ChatCaster::getLastWorldChatData()->chatId;
    }
    // The list holds 20 lines, so the 21st pushes out the oldest, m0, and m1 moves to the front.
    // The chat ids keep counting and are not reused.
    EXPECT_EQ(ChatCaster::GetWorldChatData().size(), 20u);
    EXPECT_EQ(ChatCaster::GetWorldChatData().front()->chatData->message(), "m1");
    EXPECT_EQ(lastId, 21);

    std::vector<std::string> order;
    Callback<std::int64_t> open([&](std::int64_t) { order.push_back("open"); });
    Callback<std::int64_t> update([&](std::int64_t) { order.push_back("update"); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHAT_OPEN_PTP), open);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), update);
    auto own = std::make_shared<protocol::Chat>();
    own->set_type(1);
    own->set_guid(kOwn);
    own->set_targetid(42);
    own->set_targetname("Bob");
    // The braces check that a player's text is stored as written and not taken for a format with a
    // placeholder.
    own->set_message("{0} hi");
    chat().UpdateChatData(own);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHAT_OPEN_PTP), open);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), update);
    EXPECT_EQ(order, (std::vector<std::string>{"open", "update"}));
    ASSERT_TRUE(ChatCaster::GetPTPChatData(42));
    EXPECT_EQ(ChatCaster::GetPTPChatData(42)->back()->chatData->message(), "{0} hi");
    // A partner limit below one keeps the partner just added.
    ASSERT_EQ(chat().GetPTPIdList().size(), 1u);
    EXPECT_EQ(chat().GetPTPIdList()[0].militray, -2);
    // The message is the player's own, so it leaves no unread mark on the partner.
    EXPECT_FALSE(chat().IsPTPNoticeID(42));
    EXPECT_EQ(ChatCaster::PtpGuid(), 42);
}

// The reply carries no data of its own. The change set in its base is enough to take the mail out
// of the list, clear the notice point and move the mail state on, without an inform to the player.
TEST_F(SocialTest, MailMergeAndTheSingleClaimWithoutData) {
    loadData();
    auto pending = std::make_shared<protocol::Mail>();
    pending->set_id("f1");
    pending->set_mtype(2);
    logIn(relation({}, "{}"), {pending});
    EXPECT_TRUE(UINoticePoint::GetNoticeState("friendmailnotice"));
    EXPECT_EQ(SocialCaster::SocFriendMailState, SocialCaster::UnReadMail);

    protocol::GetMailExtrResponse reply;
    reply.set_responseBase(base(C::MSG_GET_MAIL_EXTR, 1));
    auto change = std::make_shared<protocol::ChangeData>();
    auto taken = std::make_shared<protocol::Mail>();
    taken->set_id("f1");
    taken->set_mtype(2);
    // The mail has the id of the pending one, so the merge finds that one, and with its extras
    // taken it leaves the list.
    taken->set_extrstate(1);
    change->mail().push_back(taken);
    reply.responseBase()->set_change(change);
    receive(2, C::MSG_GET_MAIL_EXTR, reply);
    EXPECT_TRUE(SocialCaster::socGetMails(SocialCaster::Friend)->empty());
    EXPECT_FALSE(UINoticePoint::GetNoticeState("friendmailnotice"));
    EXPECT_EQ(SocialCaster::SocFriendMailState, SocialCaster::LocalReadAll);
    EXPECT_TRUE(informs().empty());
}

// These entry points are static and find the services through the player who is logged in, so they
// are called after logIn().
TEST_F(SocialTest, ScriptEntriesReachTheServicesOfTheLoggedInPlayer) {
    loadData();
    logIn(relation({}, "{}"));
    GameLogicProtocolRequest::sevSomeUserRequest({2, 3}, 7);
    const auto some = bytes.last<protocol::SomeUserRequest>(static_cast<int>(C::MSG_SOME_USER_LIST));
    ASSERT_TRUE(some && some->params());
    EXPECT_EQ(some->params()->guids(), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(some->params()->param(), 7);
    LuaHelper::opencurvipreward(2);
    const auto vip = bytes.last<protocol::GetVipRewardRequest>(static_cast<int>(C::MSG_GET_VIP_REWARD));
    ASSERT_TRUE(vip && vip->params());
    EXPECT_EQ(vip->params()->level(), 2);
    LuaHelper::setChatIsInvited(true);
    EXPECT_TRUE(ChatCaster::isInvited);
    logOut();
    // The flag is static and would reach the next account if the logout did not reset it.
    EXPECT_FALSE(ChatCaster::isInvited);
}

// Binds the social classes alone, so the scripts below run without the other modules' classes.
class SocialClassesOnly final : public ScriptClasses {
public:
    void bindClasses(lua_State* L) override { bindSocialClasses(L); }
};

// Scripts read and write the friend cache and a cached ranking through the shared entry, and read copies
// of the chat lists.
TEST_F(SocialTest, ScriptsReachTheFriendCacheTheChatListsAndACachedRanking) {
    loadData();
    logIn(relation({"2"}, R"({"5":"12"})"));
    auto row = std::make_shared<protocol::Rank>();
    row->set_guid(kOwn);
    // The 3 and 4 are the total pages and the player's own rank, and "900" is the rank value, as
    // the script reads them below.
    soc().socSetRanks("termscore", 1, 0, 1, {row}, 3, 4, "900", 0);
    auto line = std::make_shared<protocol::Chat>();
    line->set_type(100);
    line->set_message("hello");
    chat().UpdateChatData(line);
    auto event = std::make_shared<protocol::LegionEvent>();
    event->set_id("e9");
    event->set_guid(42);
    event->set_ctime(1700);
    // The parameters are read by position: name, job type, country, text and military rank.
    event->cparam() = {"Kira", "10", "de", "hello legion", "3"};
    auto bare = std::make_shared<protocol::LegionEvent>();  // parameters missing: empty texts and 0
    bare->set_id("e10");
    bare->set_ctime(1800);  // the list reads oldest first
    // The older event, 1700, stands before the one of 1800, and the rows keep that order.
    ModuleServices::current()->legionHandle.GetLegionEventList() = {event, bare};

    TempDir assets;
    const std::string saved = engine::Application::streamingAssetsPath();
    engine::Application::setStreamingAssetsPath(assets.str());
    // Has to be provided before InitStart(), so that the classes are there when the script is
    // loaded.
    Services::current().provide<ScriptClasses>(std::make_shared<SocialClassesOnly>());
    auto* lua = world->createObject("Managers")->AddComponent<LuaManager>();
    ManagerRegistry::Add(std::string(LuaManager::kName), lua);
    // The script is written to a temporary folder that acts as the streaming assets. Its failure()
    // helper cuts an error down to the part that names the field, so the expected text does not
    // depend on the script's position details.
    assets.write("lua/TestMain.lua.bytes", R"(
        local S = SocialManager.instance
        function Cache()
            S.curacceptidtimemap = { ["9"] = 30 }
            S:onSetFocusId("8", true)
            return S.curFocusFriendsId[2] .. "/" .. S.curacceptidtimemap["9"] .. "/" .. S.curAccetpFriendsId[1]
                .. "/" .. SocialManager.SocialOnlineState.SOS_BATTLE
        end
        function Ranks()
            local r = Ostrevel.LuaHelper.GetMyRanks("termscore_1_0")
            r.myRankValue = "950"
            r.totalPage = r.totalPage + 1
            return r.ranktype .. "/" .. r.myRankId .. "/" .. #r.datas[1] .. "/" .. tostring(Ostrevel.LuaHelper.GetMyRanks("none"))
        end
        function Chats()
            local world = Ostrevel.LuaHelper.GetChatData(100)
            return #world .. "/" .. world[#world].chatData.message .. "/" .. #Ostrevel.LuaHelper.GetChatData(5)
        end
        function Legion()
            local rows = Ostrevel.LuaHelper.GetChatLegionData()
            local r, b = rows[1], rows[2]
            return #rows .. "/" .. r.eventId .. "/" .. r.chattype .. "/" .. r.guid .. "/" .. r.name .. "/" .. r.content
                .. "/" .. r.jobType .. "/" .. r.curCountry .. "/" .. r.curTime .. "/" .. r.militray .. "/"
                .. tostring(r.isTranslated) .. "/" .. b.name .. "/" .. b.jobType .. "/" .. b.militray
        end
        function ReadOnly() return pcall(function() S.isFocusDirty = false end) end
        local function failure(f) local ok, e = pcall(f) return ok and "no error" or tostring(e):match("[%w%.]+ is not a field") end
        function Records()
            local u = SocialManager.SocialUserInfo.New({ onlineState = SocialManager.SocialOnlineState.SOS_ONLINE })
            local r = RankStruct.New()
            r.term = 3
            return tostring(u.user) .. "/" .. u.onlineState .. "/" .. r.term .. "/" .. tostring(r.selfdata) .. "/"
                .. failure(function() return r.terms end) .. "/" .. failure(function() u.state = 1 end) .. "/"
                .. failure(function() return Ostrevel.LuaHelper.GetChatLegionData()[1].sender end) .. "/"
                .. ChatLegionItemData.New({ name = "Kira" }).militray
        end
    )");
    lua->InitStart({"lua"});
    lua->Require("TestMain");
    // The four parts are the follow just added, the time from the replaced map, the first
    // applicant and an enum value. The applicant is still 5, because replacing the time map does
    // not touch the list of ids.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Cache"), "8/30/5/2");
    EXPECT_EQ(cache->curacceptidtimemap, (std::map<std::string, std::int32_t>{{"9", 30}}));
    // The flag was raised by onSetFocusId(). Scripts can read it, but assigning it raises an
    // error, which the next check sees as a failed pcall.
    EXPECT_TRUE(cache->isFocusDirty);
    EXPECT_FALSE(lua->CallFunctionPRetBool("ReadOnly"));
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Ranks"), "termscore/4/1/nil");
    // The script changed the cached ranking itself, not a copy: the value is now 950 and the pages
    // went from 3 to 4.
    const auto rank = soc().socGetRanks("termscore_1_0");
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->myRankValue, "950");
    EXPECT_EQ(rank->totalPage, 4);
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Chats"),
              std::to_string(ChatCaster::GetWorldChatData().size()) + "/hello/0");
    // After the full first row come three fields of the bare event. Its missing parameters read as
    // an empty name, which shows as the two slashes in a row, and as 0 for both numbers.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Legion"),
              "2/e9/chat/42/Kira/hello legion/10/de/1700/3/false//0/0");
    // Names that are not fields raise an error that gives the class, for reads and writes alike. A
    // row made by a script starts with military rank -1, while a list row without the parameter
    // has 0.
    EXPECT_EQ(lua->CallFunctionPRet<std::string>("Records"),
              "nil/1/3/nil/RankStruct.terms is not a field/SocialManager.SocialUserInfo.state is not a "
              "field/ChatLegionItemData.sender is not a field/-1");
    // The registry and the assets path outlive the test, so both are put back before the manager
    // and the folder go.
    ManagerRegistry::Remove(LuaManager::kName);
    engine::Application::setStreamingAssetsPath(saved);
}

// The reply of a watch asked for with the tank change (chat, friend and legion rows) dresses the garage
// tank; the ranking rows ask without it.
TEST_F(SocialTest, TheWatchReplyDressesTheGarageTankInTheWatchedPlayersChassisTurretAndCoating) {
    loadData();
    logIn(relation({}, "{}"));
    auto battle = std::make_shared<fakes::Battle>();
    Services::current().provide<BattleService>(battle);
    // Sends the request and answers it at once. The reply does not say whether the tank should
    // change; that is remembered from the request.
    const auto watch = [&](std::vector<std::string> numbers, bool changeTank) {
        soc().sevWatchUserRequest(5, "watched", changeTank, true);
        protocol::WatchUserResponse reply;
        reply.set_responseBase(base(C::MSG_WATCH_USER, 1));
        auto d = std::make_shared<protocol::WatchUserResponse::Data>();
        d->set_user(user(5, "watched"));
        for (const auto& number : numbers) {
            auto equip = std::make_shared<protocol::Equip>();
            equip->set_equipno(number);
            equip->set_used(1);
            d->equip().push_back(equip);
        }
        reply.set_data(d);
        receive(2, C::MSG_WATCH_USER, reply);
    };
    watch({"1001", "2001", "3001"}, true);
    watch({"1001", "3001"}, true);  // no turret: nothing to try on
    // The coating may be missing, which leaves the last part of the call empty. Chassis and turret
    // are enough to try on.
    watch({"1001", "2001"}, true);
    // A full set, but asked for without the tank change, so it adds no call.
    watch({"1001", "2001", "3001"}, false);
    EXPECT_EQ(battle->calls,
              (std::vector<std::string>{"garageTryAllEquip:1001:2001:3001", "garageTryAllEquip:1001:2001:"}));
    HelperNotices::changetankbywatchuser();  // the ranking window's own button still does
    EXPECT_EQ(battle->calls.size(), 3u);
}

}  // namespace
}  // namespace game
