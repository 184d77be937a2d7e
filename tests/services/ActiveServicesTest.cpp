/*
 * Drives the activity, quest and sign-in casters with hand-built server records and replies, then
 * checks the state they keep, the events and notices they raise and the messages they send. Most
 * tests follow one path: set the server clock, push configuration through onInitActive or records
 * through ActiveUpdate and QuestUpdate, then read the result back through the casters. Windows are
 * given in seconds while the clock is in milliseconds, so an end of 200 is reached at 200'000. The
 * cases share the fixture's log of sent messages, which the helpers search by command. Tests that
 * depend on a window must set the clock before they push or query it.
 */
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataActive.h"
#include "lua/LuaHelper.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/CodecTestSupport.h"
#include "protocol/social_activity/activity_events.h"
#include "protocol/social_activity/activity_quest_power.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/activity_sign_in.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/ActiveCaster.h"
#include "services/social/GameActiveBase.h"
#include "services/social/QuestCaster.h"
#include "services/social/SignInCaster.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

using C = protocol::Commands;

// Builds one line of the activity configuration list that onInitActive takes. Both times are in
// seconds, and an end of 0 leaves the window open.
std::shared_ptr<protocol::ClientActive> configured(const std::string& id, std::int32_t start,
                                                   std::int32_t end) {
    auto entry = std::make_shared<protocol::ClientActive>();
    entry->set_id(id);
    entry->set_start(start);
    entry->set_endtime(end);
    return entry;
}

// Builds the per-player state of one activity. An empty option leaves optioninfo unset instead of
// setting it to an empty string, so a caller cannot use this helper to send an explicitly empty
// one. The meaning of rewardnum depends on the activity: for a limited offer it counts down what
// is left, for continuelogin it is the current day.
std::shared_ptr<protocol::Active> record(const std::string& no, std::int32_t rewardnum,
                                         std::string option = "", std::int32_t hasdone = 0) {
    auto active = std::make_shared<protocol::Active>();
    active->set_activeno(no);
    active->set_rewardnum(rewardnum);
    if (!option.empty()) active->set_optioninfo(std::move(option));
    active->set_hasdone(hasdone);
    return active;
}

// Builds a quest record from two JSON texts: schedule is an object of quest id to progress,
// completed an array of finished ids. Both go in unparsed, so a test can pass broken JSON on
// purpose.
std::shared_ptr<protocol::Quest> quest(std::string schedule, std::string completed) {
    auto q = std::make_shared<protocol::Quest>();
    q->set_id(100001);
    q->set_schedule(std::move(schedule));
    q->set_completed(std::move(completed));
    return q;
}

class ActiveTest : public InventoryTest {
protected:
    void TearDown() override {
        // giftCache is static, so entries left by one test would still be there for the next and
        // spoil its check that the cache is empty.
        ActiveCaster::giftCache.clear();
        InventoryTest::TearDown();
    }
    ActiveCaster& act() { return s().activeHandle; }
    QuestCaster& qst() { return s().questHandle; }
    // The server's entry of a current activity running from `start` to `end` (seconds; 0: no end).
    static std::shared_ptr<protocol::ClientActive> window(std::int32_t start, std::int32_t end) {
        auto entry = std::make_shared<protocol::ClientActive>();
        entry->set_start(start);
        entry->set_endtime(end);
        return entry;
    }
    // Fixes the server clock at `ms` (the test clock stands still).
    static void setNow(std::int64_t ms) {
        // The server time and the moment it was taken are set together. The elapsed time added
        // since that moment is then zero, and the current server time reads as exactly ms; setting
        // only the first would shift it by the age of the old stamp.
        Player& player = *Player::current();
        player.severTime = ms;
        player.severTimeUpdateTime = HelperConversions::hlpGetMilliseconds();
    }
    // Searches from the newest message back, so when a command was sent several times the latest
    // one is returned. The result is an empty string when it was not sent at all.
    std::string lastSent(C cmd) const {
        for (auto it = bytes.sent.rbegin(); it != bytes.sent.rend(); ++it)
            if (it->first == static_cast<int>(cmd)) return it->second;
        return {};
    }
    std::size_t sentCount(C cmd) const {
        return std::count_if(bytes.sent.begin(), bytes.sent.end(),
                             [cmd](const auto& s) { return s.first == static_cast<int>(cmd); });
    }
};

// Follows one limited offer across its end. With rewardnum 2 the offer shows 3 left, so its limit
// is 5, and the end of 1'700'000'000 seconds is stored as milliseconds.
TEST_F(ActiveTest, TheEndPassEndsALimitedOfferOnlyOnceItsEndHasPassed) {
    setNow(1'699'000'000'000);
    s().onInitActive({configured("limit1", 0, 1'700'000'000)});
    ASSERT_EQ(act().curActives().size(), 1u);  // the configuration list is the playing window
    ASSERT_TRUE(act().ActionLimitMap.count("limit1"));
    EXPECT_EQ(act().ActionLimitMap.at("limit1").itemid, "s4001");
    act().ActiveUpdate({record("limit1", 2)}, std::nullopt);
    EXPECT_EQ(act().ActionLimitMap.at("limit1").leftcount, 3);
    EXPECT_EQ(act().curADEndTimeMap.at("limit1"), 1'700'000'000'000);

    // One millisecond before the end the pass must change nothing: 3 are still left and the
    // configuration list request count stays at 1.
    setNow(1'699'999'999'999);
    act().ActiveOverMethod();
    EXPECT_EQ(act().ActionLimitMap.at("limit1").leftcount, 3);
    EXPECT_EQ(sentCount(C::MSG_ACTIVE_CFG_LIST), 1u);

    // The log is created only now so that it counts the event of the coming pass alone and not one
    // raised by the earlier record.
    EventLog<> limits(GameEvents::EVT_ACTIVE_UPDATE_LIMIT);
    // One millisecond past the end, the pass sets the offer to sold out, raises the limit event
    // once and asks for the configuration list again, which brings the count to 2.
    setNow(1'700'000'000'001);
    act().ActiveOverMethod();
    EXPECT_EQ(act().ActionLimitMap.at("limit1").leftcount, 0);
    EXPECT_EQ(limits.seen.size(), 1u);
    EXPECT_EQ(sentCount(C::MSG_ACTIVE_CFG_LIST), 2u);
}

TEST_F(ActiveTest, LimitsCountDownToZeroAndAnActivityNotYetStartedIsSoldOut) {
    setNow(1'000'000'000'000);
    s().onInitActive({configured("limit1", 0, 0)});
    EventLog<> limits(GameEvents::EVT_ACTIVE_UPDATE_LIMIT);
    EventLog<std::string> bought(GameEvents::EVT_ACTIVE_UPDATE_BUY);
    // The limit is 5, so 7 bought would give -2; the count stops at 0. The second argument comes
    // back as the payload of the buy event.
    act().ActiveUpdate({record("limit1", 7)}, std::string("l1"));
    EXPECT_EQ(act().ActionLimitMap.at("limit1").leftcount, 0);
    EXPECT_EQ(limits.seen.size(), 1u);
    ASSERT_EQ(bought.seen.size(), 1u);
    EXPECT_EQ(std::get<0>(bought.seen[0]), "l1");
    EXPECT_TRUE(act().curADActivemaps.empty() ||
                std::find(act().curADActivemaps.begin(), act().curADActivemaps.end(), "limit1") ==
                    act().curADActivemaps.end());

    // Configured again to start later: the entry stays, sold out, and is not playing.
    act().ActiveUpdate({record("limit1", 1)}, std::nullopt);
    // The clock stands at 1'000'000'000 seconds, so this start lies 100 seconds ahead. One bought
    // would leave 4 in a running offer, which shows that the 0 comes from the window and not from
    // the purchases.
    s().onInitActive({configured("limit1", 1'000'000'100, 0)});
    EXPECT_TRUE(act().curActives().empty());
    EXPECT_EQ(act().ActionLimitMap.at("limit1").leftcount, 0);
    // Dropped from the configuration: the entry goes.
    s().onInitActive({});
    EXPECT_FALSE(act().ActionLimitMap.count("limit1"));
}

// The goals are spend thresholds and the result is a zero-based tier index, or -1 when no tier is
// open. With 250 spent both tiers are reached: done {1, 0} opens tier 1, and {1, 1} opens none.
TEST_F(ActiveTest, CostTiersOpenTheFirstReachedTierNotTaken) {
    const std::vector<std::int32_t> goals{100, 200};
    const struct {
        std::vector<std::int32_t> done;
        // The last two cases differ in how a missing flag is read. An empty list means nothing was
        // taken and opens tier 0, but {1} has no flag for tier 1, and that tier then does not
        // count as open.
        std::int32_t index;
    } cases[] = {{{1, 0}, 1}, {{1, 1}, -1}, {{}, 0}, {{1}, -1}};
    for (const auto& c : cases) EXPECT_EQ(ActiveCaster::openCostTier(goals, 250, c.done), c.index);
    // 99 is one short of the first goal, so nothing opens even though nothing was taken.
    EXPECT_EQ(ActiveCaster::openCostTier(goals, 99, {}), -1);
}

TEST_F(ActiveTest, TheTotalCostClaimSendsNumAndTmpOnlyWhenGiven) {
    act().actGetTotalCostRewardRequest("a", 2, std::nullopt, -1);
    const auto sent = bytes.last<protocol::GetTotalCostRewardRequest>(
        static_cast<int>(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD));
    ASSERT_TRUE(sent && sent->requestBase());
    const int seq = sent->requestBase()->seq();
    // A sequence number of 128 or more would take two varint bytes, which would break both the
    // two-digit hex below and the length byte 05 in front of it.
    ASSERT_LT(seq, 128);
    // The expected bytes are two nested messages of five bytes each. The second holds the id "a"
    // (0A 01 61) and the index 2 (10 02) and then ends, so neither num nor tmp was written for
    // nullopt and -1.
    EXPECT_EQ(codec_test::toHex(lastSent(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD)),
              fmt::format("0A 05 08 BB 09 10 {:02X} 12 05 0A 01 61 10 02", seq));
    GameNet::ReleaseAllRequestHolds();  // as after the answer
    // Unlike -1, a num of 0 is a given value and must be written, so leaving out zeros as defaults
    // would fail here.
    act().actGetTotalCostRewardRequest("a", 2, std::nullopt, 0);
    const std::string withNum = codec_test::toHex(lastSent(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD));
    // The last five characters are the last two bytes with the space between them: tag 18 for
    // field 3, then the value 0.
    EXPECT_EQ(withNum.substr(withNum.size() - 5), "18 00");
    // The hold has to be released again before the same command is sent a third time.
    GameNet::ReleaseAllRequestHolds();
    act().actGetTotalCostRewardRequest("a", 2, std::string("x"), -1);
    const auto tmp = bytes.last<protocol::GetTotalCostRewardRequest>(
        static_cast<int>(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD));
    EXPECT_EQ(tmp->params()->tmp(), "x");
    EXPECT_FALSE(tmp->params()->numSpecified());
}

// The notice depends on a case-sensitive prefix: "BND:x" asks for a restart, while "bnd:x" and a
// missing code do not.
TEST_F(ActiveTest, AGiftCodeIsKeptOnlyUntilItsReply) {
    EXPECT_TRUE(ActiveCaster::giftCodeNotice(std::string("BND:x")).restart);
    EXPECT_STREQ(ActiveCaster::giftCodeNotice(std::string("BND:x")).textKey, "ui_userdata_login_changedata");
    EXPECT_FALSE(ActiveCaster::giftCodeNotice(std::string("bnd:x")).restart);
    EXPECT_STREQ(ActiveCaster::giftCodeNotice(std::string("bnd:x")).textKey, "ui_msg_sendsuccess_reward");
    EXPECT_FALSE(ActiveCaster::giftCodeNotice(std::nullopt).restart);

    // Both reply codes must drop the entry; otherwise codes would pile up in the cache after
    // replies of one kind.
    for (const int code : {1, 17}) {
        act().actGetPlatformCodeRewardRequest("BND:x");
        const auto sent = bytes.last<protocol::GetPlatformCodeRewardRequest>(
            static_cast<int>(C::MSG_PLATFORM_CODE_REWARD_GET));
        ASSERT_TRUE(sent);
        const int seq = sent->requestBase()->seq();
        EXPECT_EQ(ActiveCaster::giftCache.at(seq), "BND:x");
        // The cache is keyed by the sequence number of the request, so the reply has to carry the
        // same one for its entry to be found.
        reply<protocol::GetPlatformCodeRewardResponse>(C::MSG_PLATFORM_CODE_REWARD_GET, code, nullptr, seq);
        EXPECT_TRUE(ActiveCaster::giftCache.empty()) << code;
    }
}

// The code is compared with the player's own myinviteid before anything is sent. The second call
// shows that a different code does go out.
TEST_F(ActiveTest, TheOwnInviteCodeIsNotSent) {
    Player::current()->myinviteid = "100001";
    act().actGetInviteRewardRequest("100001");
    EXPECT_EQ(sentCount(C::MSG_GET_INVITE_REWARD), 0u);
    act().actGetInviteRewardRequest("200002");
    EXPECT_EQ(sentCount(C::MSG_GET_INVITE_REWARD), 1u);
}

// One update carries five records with different option formats. The broken viplevel text leaves
// the VIP bag map empty and must not stop the records after it from being applied.
TEST_F(ActiveTest, RecordsFoldIntoTheServiceAndAMalformedOneIsSkipped) {
    EventLog<> updated(GameEvents::EVT_ACTIVE_UPDATE);
    act().ActiveUpdate({record("continuelogin", 2, "[1,1,0]", 0), record("viplevel", 0, "not json"),
                        record("goldfactory", 3, R"({"reward":["{\"dollar\":\"100_0_0\"}"]})", 1),
                        record("dayonline", 4, "r_turn"), record("nosuchactivity", 1)},
                       std::nullopt);
    EXPECT_EQ(act().SignInDay(), (std::vector<std::int32_t>{1, 1, 0}));
    EXPECT_EQ(act().SignInCurDay(), 2);
    // The sign-in notice is on while hasdone is 0; the later continuelogin record with hasdone 1
    // turns it off.
    EXPECT_TRUE(UINoticePoint::GetNoticeState(UINoticeConfig::ActiveSignInDayNotice));
    EXPECT_TRUE(act().ActiveVipBagGetMap().empty());
    // The gold rewards are JSON strings inside a JSON array, so they are parsed twice. "100_0_0"
    // then yields a Count of 100 for dollar.
    ASSERT_EQ(act().GetGoldRewards().size(), 1u);
    EXPECT_EQ(act().GetGoldRewards()[0].first, "dollar");
    EXPECT_EQ(act().GetGoldRewards()[0].second.Count, 100);
    EXPECT_EQ(act().CurGoldDay(), 2);
    EXPECT_EQ(act().HasGetOnlineCount(), 4);
    // The event is raised once for the whole list, not once per record.
    EXPECT_EQ(updated.seen.size(), 1u);
    // The first list is kept whole; a later unknown record is dropped.
    EXPECT_EQ(act().actGetActives().size(), 5u);
    act().ActiveUpdate({record("othermissing", 1), record("continuelogin", 3, "", 1)}, std::nullopt);
    // The size stays 5 because continuelogin replaces its own entry and othermissing is not added.
    EXPECT_EQ(act().actGetActives().size(), 5u);
    EXPECT_TRUE(act().SignInDay().empty());  // an empty day list reads as none
    EXPECT_FALSE(UINoticePoint::GetNoticeState(UINoticeConfig::ActiveSignInDayNotice));
    act().ActiveUpdate({}, std::nullopt);
    // Three updates have run but only two events were seen, so listeners cannot count on one event
    // per call.
    EXPECT_EQ(updated.seen.size(), 2u);
}

TEST_F(ActiveTest, ALetterCollectionWithNothingHeldIsRemoved) {
    act().ActiveUpdate({record("collectletters", 0, R"({"collects":{"10001":2}})")}, std::nullopt);
    ASSERT_TRUE(act().GetActiveCollectLetterMaps().count("collectletters"));
    EXPECT_EQ(act().GetActiveCollectLetterMaps().at("collectletters").collectinfo.at("10001"), 2);
    // An option without collects removes the whole entry instead of keeping one with an empty
    // collection, so readers have to check that the key exists.
    act().ActiveUpdate({record("collectletters", 0, "{}")}, std::nullopt);
    EXPECT_FALSE(act().GetActiveCollectLetterMaps().count("collectletters"));
}

// The end belongs to the window and is compared in milliseconds: for 100 to 200 the activity still
// plays at 200'000 but not at 200'001, nor at 99'999 just before its start. An end of 0 never
// closes it.
TEST_F(ActiveTest, ActivityHandlersTestTheirWindowAndKeepTheirData) {
    setNow(150'000);
    EXPECT_TRUE(GameActiveBase::isActivePlaying(100, 200));
    EXPECT_TRUE(GameActiveBase::isActivePlaying(100, 0));
    setNow(200'000);
    EXPECT_TRUE(GameActiveBase::isActivePlaying(100, 200));
    setNow(200'001);
    EXPECT_FALSE(GameActiveBase::isActivePlaying(100, 200));
    setNow(99'999);
    EXPECT_FALSE(GameActiveBase::isActivePlaying(100, 200));

    auto* cost = act().getActiveData<ActiveCostGetReward>("cost_total");
    ASSERT_TRUE(cost);
    // Asking for a handler under the wrong type gives null, not a miscast pointer, so callers have
    // to test the result.
    EXPECT_FALSE(act().getActiveData<ActiveFestivalbuyTime>("cost_total"));
    // Amounts arrive as strings and are stored as numbers. The empty string in rewards is skipped
    // and not read as 0, which turns three elements into {1, 0}.
    cost->actUpdateActive(record("cost1", 0, R"({"cost":{"dd":"150"},"rewards":[1,"",0]})"));
    EXPECT_EQ(cost->actCostRewardGetHasCostMap("cost1").at("dd"), 150);
    EXPECT_EQ(cost->actCostRewardGetHasDone("cost1"), (std::vector<std::int32_t>{1, 0}));
    // A new record replaces the stored spending instead of merging into it, so a record without
    // cost empties the map.
    cost->actUpdateActive(record("cost1", 0, "{}"));
    EXPECT_TRUE(cost->actCostRewardGetHasCostMap("cost1").empty());
    EXPECT_TRUE(cost->actCostRewardGetHasDone("nosuch").empty());
}

TEST_F(ActiveTest, AnEndedActivityClearsOnlyItsOwnSpendDataAndStopsItsDiscounts) {
    setNow(150'000);
    const auto table = DataAccessor::instance().activeGetData();
    auto cost1 = table->actGetActiveInfo("cost1");
    ASSERT_TRUE(cost1);
    // The row is copied because changing the id through the pointer would alter the object it
    // shares with the data table.
    auto cost2 = std::make_shared<ActiveInfo>(*cost1);
    cost2->id = "cost2";
    auto* cost = act().getActiveData<ActiveCostGetReward>("cost_total");
    ASSERT_TRUE(cost);
    cost->actUpdateActive(record("cost1", 0, R"({"cost":{"dd":"150"}})"));
    cost->actUpdateActive(record("cost2", 0, R"({"cost":{"dd":"70"}})"));
    // The clock is at 150 seconds and this window closed at 120, so the push clears the spending
    // stored under cost2. The 150 kept under cost1 shows that the clearing goes by id and does not
    // empty the whole handler.
    cost->actPushActive(cost2, window(100, 120));  // ended
    EXPECT_EQ(cost->actCostRewardGetHasCostMap("cost1").at("dd"), 150);
    EXPECT_TRUE(cost->actCostRewardGetHasCostMap("cost2").empty());

    auto* discount = act().getActiveData<ActiveLvUpDisCount>("discount_lvup");
    ASSERT_TRUE(discount);
    const auto row = table->actGetActiveInfo("discountlvup");
    ASSERT_TRUE(row);
    discount->actPushActive(row, window(100, 200));
    // 100 is the value returned when no discount applies, as for the speed query below; the row
    // lowers only the level-up value, to 80.
    EXPECT_EQ(discount->actGetEquipLvUpDisCount("1001"), 80);
    EXPECT_EQ(discount->actGetEquipSpeedDisCount("1001"), 100);
    setNow(200'001);
    // No pass or new push runs between the two queries. Moving the clock is enough, so the window
    // is tested each time the discount is read.
    EXPECT_EQ(discount->actGetEquipLvUpDisCount("1001"), 100);
}

TEST_F(ActiveTest, AFestivalOffersItsActivityLimitedEntriesWhileOneOfItsSalesRuns) {
    setNow(150'000);
    // Makes a sale from a copy of the festivalbuy1 row, with its own id and a JSON array of shop
    // entries in extr. Separate ids keep the ended and the running sale apart.
    auto sale = [](const char* id, const char* shops) {
        auto row = std::make_shared<ActiveInfo>(
            *DataAccessor::instance().activeGetData()->actGetActiveInfo("festivalbuy1"));
        row->id = id;
        row->extr = shops;
        return row;
    };
    auto* festival = act().getActiveData<ActiveFestivalbuyTime>("festivalbuy_time");
    ASSERT_TRUE(festival);
    // s4001 is not activity-limited; s4201 is.
    EXPECT_TRUE(festival->actCanBuyFestivalbuyTime("s4001"));
    EXPECT_FALSE(festival->actCanBuyFestivalbuyTime("s4201"));
    // This sale lists s4201 but ended at 140 seconds, so being listed is not enough to make the
    // entry available.
    festival->actPushActive(sale("past", R"(["s4201"])"), window(100, 140));
    EXPECT_FALSE(festival->actCanBuyFestivalbuyTime("s4201"));
    // One running sale is enough, even with the ended one that lists the same entry pushed before
    // it.
    festival->actPushActive(sale("now", R"(["s4201"])"), window(100, 200));
    EXPECT_TRUE(festival->actCanBuyFestivalbuyTime("s4201"));
    setNow(200'001);
    EXPECT_FALSE(festival->actCanBuyFestivalbuyTime("s4201"));
}

TEST_F(ActiveTest, AnEquipmentDiscountReachesItsPartsAndADriverDiscountOnlyTableDrivers) {
    setNow(150'000);
    auto row = std::make_shared<ActiveInfo>(
        *DataAccessor::instance().activeGetData()->actGetActiveInfo("discountlvup"));
    // The discounts are grouped by kind, then by "up" for level-up, then by id. There is no speed
    // group here, so the speed query returns 100.
    row->extr = R"({"equip":{"up":{"1001":70}},"driver":{"up":{"5001":60,"nosuch":50}}})";
    auto* discount = act().getActiveData<ActiveLvUpDisCount>("discount_lvup");
    ASSERT_TRUE(discount);
    discount->actPushActive(row, window(100, 0));
    // Equipment 1001 is made of the parts 1001_1 and 1001_2.
    for (const char* key : {"1001", "1001_1", "1001_2"})
        EXPECT_EQ(discount->actGetEquipLvUpDisCount(key), 70) << key;
    // A part of equipment that is not listed keeps 100, so the discount spreads only to the parts
    // of 1001.
    EXPECT_EQ(discount->actGetEquipLvUpDisCount("2001_1"), 100);
    EXPECT_EQ(discount->actGetEquipSpeedDisCount("1001"), 100);
    EXPECT_EQ(discount->actGetDriverLvUpDisCount("5001"), 60);
    EXPECT_EQ(discount->actGetDriverLvUpDisCount("5002"), 100);
    // The row does give nosuch a value of 50, but the id is not in the driver table and the entry
    // has no effect.
    EXPECT_EQ(discount->actGetDriverLvUpDisCount("nosuch"), 100);
}

// The same record is applied twice and raises one event. An unknown quest id in the schedule is
// left out of the quest map without affecting the known ones.
TEST_F(ActiveTest, AQuestRecordIsReadOnceAndDailyProgressSetsTheBattleFlag) {
    EventLog<> updates(GameEvents::EVT_QUEST_UPDATE);
    auto first = quest(R"({"q_victory_chest":0,"q_first_win":1,"nosuch":4})", "[]");
    qst().QuestUpdate(first);
    qst().QuestUpdate(first);
    EXPECT_EQ(updates.seen.size(), 1u);
    EXPECT_EQ(qst().GetQuestTarget("q_first_win"), 1);
    EXPECT_FALSE(qst().GetQuestMap().count("nosuch"));
    EXPECT_TRUE(qst().canFinishQuest("q_first_win"));
    // q_victory_chest is still at 0 here, and the battle flag turns true only once the next record
    // brings it to 1.
    EXPECT_FALSE(qst().isBattleFinish);
    EXPECT_TRUE(UINoticePoint::GetNoticeState(UINoticeConfig::AchieveNotice));

    qst().QuestUpdate(quest(R"({"q_victory_chest":1})", "[]"));
    EXPECT_TRUE(qst().isBattleFinish);
    EXPECT_TRUE(UINoticePoint::GetNoticeState(UINoticeConfig::QuestNotice));

    // A malformed record keeps the progress as it was.
    qst().QuestUpdate(quest("{", "[]"));
    // The schedule "{" cannot be parsed, so the 1 from the previous record must survive instead of
    // being reset.
    EXPECT_EQ(qst().GetQuestTarget("q_victory_chest"), 1);
}

// Each record carries the complete list of finished ids, which is why the second one names
// q_first_win again next to q_ten_wins. The stars then read 2.
TEST_F(ActiveTest, AFinishedChainCountsTheStarsOfItsLastQuest) {
    qst().QuestUpdate(quest("{}", R"(["q_first_win"])"));
    EXPECT_EQ(qst().GetQuestFinishStars("achievement"), 1);
    qst().QuestUpdate(quest("{}", R"(["q_first_win","q_ten_wins"])"));
    EXPECT_EQ(qst().GetQuestFinishStars("achievement"), 2);
    EXPECT_TRUE(LuaHelper::questIsFinish("q_ten_wins"));
}

// A single sign-in reply carries both an activity record and a quest record in its change set, and
// each has to reach its own caster.
TEST_F(ActiveTest, SignInAndQuestRepliesApplyTheirChange) {
    auto change = std::make_shared<protocol::ChangeData>();
    change->active().push_back(record("continuelogin", 1, "[1]", 1));
    change->set_quest(quest(R"({"q_lv3":3})", "[]"));
    reply<protocol::SignResponse>(C::MSG_DAY_SIGN, 1, change);
    EXPECT_EQ(act().SignInDay(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(qst().canFinishQuest("q_lv3"));
    EXPECT_TRUE(UINoticePoint::GetNoticeState(UINoticeConfig::ActiveLvUpNotice));

    // With true as second argument the request goes out as MSG_DAY_SIGNEXTRA and carries the day.
    LuaHelper::actSignRequest(3, true);
    const auto extra = bytes.last<protocol::SignExtraRequest>(static_cast<int>(C::MSG_DAY_SIGNEXTRA));
    ASSERT_TRUE(extra && extra->params());
    EXPECT_EQ(extra->params()->day(), 3);
    LuaHelper::qstGetQuestRewardRequest("q_lv3");
    const auto claim = bytes.last<protocol::GetQuestRewardRequest>(static_cast<int>(C::MSG_QUEST_GET_REWARD));
    ASSERT_TRUE(claim && claim->params());
    EXPECT_EQ(claim->params()->quested(), "q_lv3");
}

// The events take their values from the reply's own data, not from its change set. The turntable
// announces only the first reward drawn, and nothing when the list is empty.
TEST_F(ActiveTest, TheTurntableAndSpendClaimsRaiseTheirEventsFromTheirData) {
    EventLog<std::string> online(GameEvents::EVT_ACTIVE_ONLINE_REWARD);
    protocol::GetDayOnlineRewardResponse turn;
    turn.set_responseBase(base(C::MSG_ACTIVE_GET_DAYONLINE_REWARD, 1));
    turn.set_data(std::make_shared<protocol::GetDayOnlineRewardResponse::Data>());
    receive(2, C::MSG_ACTIVE_GET_DAYONLINE_REWARD, turn);
    EXPECT_TRUE(online.seen.empty());  // nothing drawn
    turn.data()->reward() = {"r_turn", "r_other"};
    receive(2, C::MSG_ACTIVE_GET_DAYONLINE_REWARD, turn);  // no change set: still announced
    ASSERT_EQ(online.seen.size(), 1u);
    EXPECT_EQ(std::get<0>(online.seen[0]), "r_turn");

    EventLog<std::string, std::int32_t, std::string> condition(GameEvents::EVT_ACTIVE_CONDITION_REWARD);
    protocol::GetTotalCostRewardResponse cost;
    cost.set_responseBase(base(C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, 1));
    cost.responseBase()->set_change(std::make_shared<protocol::ChangeData>());
    cost.set_data(std::make_shared<protocol::GetTotalCostRewardResponse::Data>());
    cost.data()->set_id("cost1");
    cost.data()->set_index(1);
    cost.data()->set_tmp("t");
    receive(2, C::MSG_ACTIVE_GET_TOTAL_COST_REWARD, cost);
    ASSERT_EQ(condition.seen.size(), 1u);
    // The claim's id, index and tmp are passed on in this order, so listeners can tell which tier
    // the reply belongs to.
    EXPECT_EQ(condition.seen[0], std::make_tuple(std::string("cost1"), 1, std::string("t")));
}

// Uses a caster of its own without the fixture. The repeated values and the final call with false
// add no event, yet that last call still stores 4.
TEST(SignInCasterTest, TheMonthCountersBroadcastOnlyAChange) {
    SignInCaster counters;
    EventLog<> updates(GameEvents::EVT_USER_SIGN_UPDATE);
    counters.siUpdate(3, 1, true);
    counters.siUpdate(3, 1, true);
    counters.siUpdate(4, 1, false);
    EXPECT_EQ(updates.seen.size(), 1u);
    EXPECT_EQ(counters.SignInMonth(), 4);
    counters.siLogOut();
    // The second counter stood at 1, so the 0 shows that logging out resets it.
    EXPECT_EQ(counters.ReSignInMonth(), 0);
}

}  // namespace
}  // namespace game
