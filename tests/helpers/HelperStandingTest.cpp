/*
 * Checks the HelperUtils rules that follow from a player's level, VIP level, drivers and currency,
 * and the mapping of rank numbers to label ids. The fixture tests load the sample data with their
 * own config values, set fields of the current user or push drivers and currency into the handlers
 * behind s(), and then call static helpers that read this shared state. The notice helpers answer
 * by switching marks on, so marks start inactive and the tests read activeSelf(). The rank labels
 * need no loaded world and run as a plain test.
 */
#include "HelperWorld.h"

#include "base/Errors.h"
#include "engine/GameObject.h"
#include "protocol/account_items/driver.h"

namespace game {
namespace {

using H = HelperUtils;

class HelperStandingTest : public HelperWorld {
protected:
    // Places count from 1, with 0 for a driver in no seat. An lvtime of -1 means no training;
    // otherwise it is the second at which training ends.
    std::shared_ptr<protocol::Driver> driver(const std::string& no, int place, int lv, int lvtime) {
        auto d = std::make_shared<protocol::Driver>();
        d->set_id("d" + no);
        d->set_driverno(no);
        d->set_used(place);
        d->set_lv(lv);
        d->set_lvtime(lvtime);
        d->set_lefttime(-1);
        return d;
    }
    engine::GameObject* mark(const std::string& name) {
        auto* go = world->createObject(name);
        go->SetActive(false);
        return go;
    }
};

TEST_F(HelperStandingTest, TheRefillIntervalShrinksByTheVipPercentTruncated) {
    loadWithConfig({{"power.get.auto", "360"}, {"vip.power.reget", "[10, 12.3]"}});
    user().set_viptime(0);
    user().set_vip(0);
    EXPECT_EQ(H::GetPowerBetweenTime(), 360);
    user().set_vip(1);
    EXPECT_EQ(H::GetPowerBetweenTime(), 324);
    // 12.3 percent of 360 is 44.28; the cut is truncated to 44 before it is subtracted, which
    // leaves 316.
    user().set_vip(2);
    EXPECT_EQ(H::GetPowerBetweenTime(), 316);
    user().set_vip(3);
    EXPECT_THROW(H::GetPowerBetweenTime(), ArgumentError);  // the list has no entry for VIP 3
    // Unlike the interval, this lookup does not throw past the end of the list: level 9 falls back
    // to the last entry.
    EXPECT_EQ(H::hlpGetVipMaxValue("vip.power.reget", 1), 10);
    EXPECT_EQ(H::hlpGetVipMaxValue("vip.power.reget", 9), 0);  // the last entry, 12.3, is no integer
}

TEST_F(HelperStandingTest, ASeatOpensByLevelOrByAVipLevelAboveItsOwn) {
    loadWithConfig({{"driver.userlv.limit", "[1, 5, 10, 30]"}, {"driver.viplv.limit", "[0, 0, 0, 2]"}});
    user().set_lv(10);
    user().set_vip(2);
    // Index 3 asks for level 30 or a VIP level above 2, so level 10 with VIP 2 stays locked.
    EXPECT_EQ(H::GetPlaceSignByIndex(3), "Lock");
    user().set_vip(3);
    EXPECT_EQ(H::GetPlaceSignByIndex(3), std::nullopt);
    user().set_vip(0);
    user().set_viptime(0);
    user().set_lv(30);
    EXPECT_EQ(H::GetPlaceSignByIndex(3), std::nullopt);
    s().drcHandle.drcUpdate({driver("5001", 4, 1, -1)});
    EXPECT_EQ(H::GetPlaceSignByIndex(3), "5001");
    // An index outside the lists gives the same empty answer as an open seat without a driver.
    EXPECT_EQ(H::GetPlaceSignByIndex(4), std::nullopt);
    EXPECT_EQ(H::GetPlaceSignByIndex(-1), std::nullopt);
}

TEST_F(HelperStandingTest, TheFreeSeatNoticeWalksOnlyTheSeatsTheListsHold) {
    // Six seats configured, four described: the locked four never light a mark.
    loadWithConfig({{"driver.up.limit", "6"},
                    {"driver.userlv.limit", "[50, 50, 50, 50]"},
                    {"driver.viplv.limit", "[0, 0, 0, 0]"}});
    user().set_lv(10);
    s().drcHandle.drcUpdate({driver("5001", 0, 1, -1)});
    std::vector<engine::GameObject*> marks;
    for (int i = 0; i < 6; ++i) marks.push_back(mark("seat" + std::to_string(i)));
    H::hlpDriverUpNotice(&marks, nullptr);
    for (auto* m : marks) EXPECT_FALSE(m->activeSelf()) << m->name();

    loadWithConfig({{"driver.up.limit", "4"},
                    {"driver.userlv.limit", "[1, 50, 1, 50]"},
                    {"driver.viplv.limit", "[0, 0, 0, 0]"}});
    s().drcHandle.drcUpdate({driver("5002", 1, 1, -1)});
    H::hlpDriverUpNotice(&marks, nullptr);
    // At level 10 seats 1 and 3 are open while 2 and 4 ask for 50, so seat 3 alone is both open
    // and free.
    EXPECT_FALSE(marks[0]->activeSelf());  // seat 1 holds 5002
    EXPECT_TRUE(marks[2]->activeSelf());
}

TEST_F(HelperStandingTest, AnIdleDriverIsMarkedWhenThePlayerHoldsTheCurrencyOfItsFirstNeed) {
    // Level 2 of 5001 needs {"dollar": 3000, "dd": "5"}: coins, by its first key.
    loadWithConfig({{"driver.up.limit", "4"}});
    s().drcHandle.drcUpdate({driver("5001", 1, 2, -1)});
    // Exactly the needed amount is enough.
    s().eccHandle.eccUpdate("dollar", 3000, false, 0);
    s().eccHandle.eccUpdate("crystal", 0, false, 0);
    std::vector<engine::GameObject*> can{mark("can")}, training{mark("training")}, trained{mark("trained")};
    H::hlpDriverLvUpNotice(&can, nullptr, &training, &trained);
    EXPECT_TRUE(can[0]->activeSelf());

    // With a driver training, nobody else gets the can-train mark.
    can[0]->SetActive(false);
    s().drcHandle.drcUpdate(
        {driver("5001", 1, 2, -1), driver("5002", 2, 1, static_cast<int>(nowSeconds() + 600))});
    std::vector<engine::GameObject*> can2{mark("c1"), mark("c2")}, training2{mark("t1"), mark("t2")};
    H::hlpDriverLvUpNotice(&can2, nullptr, &training2, &trained);
    EXPECT_FALSE(can2[0]->activeSelf());
    EXPECT_TRUE(training2[1]->activeSelf());
}

TEST(HelperRankIdsTest, ScoreMilitaryAndLegionLabels) {
    EXPECT_EQ(H::scoreIdGet(0), "10001");
    EXPECT_EQ(H::scoreIdGet(7), "10007");
    EXPECT_EQ(H::militaryIdGet(0), "20001");
    // The expected ids fit groups of four named after their last id: 10007 lies in 10005 to 10008
    // and gives 10008. An id past 10024 has no group, while text that is no number throws.
    EXPECT_EQ(H::GetScoreIdType("10007"), "10008");
    EXPECT_EQ(H::GetScoreIdType("10001"), "10004");
    EXPECT_EQ(H::GetScoreIdType("10024"), "10024");
    EXPECT_EQ(H::GetScoreIdType("10025"), std::nullopt);
    EXPECT_THROW(H::GetScoreIdType("x"), FormatError);
    EXPECT_EQ(H::SwitchJobTypeKey(6), std::nullopt);
    EXPECT_EQ(H::SwitchJobTypeKey(100), "ui_legion_label_job_host");
    EXPECT_EQ(H::SwitchJoinTypeKey(2), "ui_label_allow_exam");
    EXPECT_TRUE(H::IsLegionRank("legionweek"));
}

}  // namespace
}  // namespace game
