/*
 * Feeds the battle statistics recorder with known scores, hits and room data, then checks the
 * numbers it keeps and the report it logs. The recorder's state is static, so every test switches
 * it on and starts a battle in SetUp and closes it again in TearDown. Hits arrive as broadcast
 * messages and are matched by bullet id with what was pushed before; the damage is then worked out
 * from the room's tanks and the data tables. Finished() files the battle and writes the report.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "battle/flow/GameInfoRecord.h"
#include "core/Logger.h"
#include "data/TableFixture.h"
#include "engine/Debug.h"
#include "services/RoomTeamFixture.h"

namespace game {
namespace {

using R = GameInfoRecord;

// The recorder switched on in a room of the player (team 1, attack 100, turret 2001) and an enemy
// (team 2, no armour); the defence formula gives 0.2 for no armour.
class BattleStatsTest : public RoomTeamTest {
protected:
    void SetUp() override {
        RoomTeamTest::SetUp();
        loadData([](boost::json::object&) {});
        auto me = member(kMe, 1);
        me->set_name("Ace");
        auto enemy = member(kEnemy, 2);
        enemy->set_name("{0}{1}");  // a server name is shown as it is
        room().users.set(kMe, me);
        room().users.set(kEnemy, enemy);
        auto shooter = tank(kMe);
        shooter->set_attack(100);
        shooter->set_turretEquipno("2001");
        room().tanks.set(kMe, shooter);
        auto target = tank(kEnemy);
        // With no armour the formula 0.2 + ARMOR gives a rate of 0.2, so 80 percent of the attack
        // gets through.
        target->set_armor(0);
        room().tanks.set(kEnemy, target);
        R::battleInfos.clear();
        // Recording must be on before Start(), because a record is made at the start and not by
        // switching on.
        R::setRecord(true);
        R::Start();
        Logger::logEnable = true;
    }
    void TearDown() override {
        // Some tests have already finished the battle themselves, so this call can be the second
        // in a row.
        R::Finished();
        R::setRecord(false);
        Logger::logEnable = false;
        RoomTeamTest::TearDown();
    }
    // The sample data with the hit zones [100, 80, 60] and the defence formula, changed by `edit`.
    template <class Edit>
    static void loadData(Edit edit) {
        // Parsed afresh from the sample text at each call, so changes made for one test do not
        // reach the next.
        auto data = boost::json::parse(readSampleData()).as_object();
        auto& config = data["config"].as_object();
        config["tank.hit.percent"] =
            boost::json::object{{"id", "tank.hit.percent"}, {"value", "[100, 80, 60]"}};
        config["equip.defense.rate"] =
            boost::json::object{{"id", "equip.defense.rate"}, {"value", "0.2 + ARMOR"}};
        // Runs last, so an edit can also change or erase the two entries added above.
        edit(data);
        DataAccessor::instance().loadDataText(boost::json::serialize(data));
    }
    // The target is the enemy in every case. The bullet id has to match an earlier pushBulletInfo,
    // or the hit is not analysed.
    static void hit(const std::string& bullet, std::int64_t shooter = kMe) {
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_DAMAGE_UPDATE_INFO),
                             R::HitParams{kEnemy, shooter, 31, 69, false, bullet}, false);
    }
    static constexpr std::int64_t kEnemy = 2002;
};

TEST_F(BattleStatsTest, LiveKillsDeathsAndAssistsKeepWhatIsNotGiven) {
    R::RecordKDANow(7, -1, 3, -1);
    // -1 stands for "not given": with nothing recorded before, kills and assists become 0, while
    // the 3 deaths are taken over.
    EXPECT_EQ(R::battleInfo->kdaScoreNow.at(7), (R::KDA{0, 3, 0}));
    R::RecordKDA(8, 2, 1, 4);
    R::battleInfo->kdaScoreNow[8] = {2, 1, 4};
    R::RecordKDANow(8, -1, 3, -1);
    // Here earlier values exist, so the 2 kills and 4 assists stay and just the deaths change from
    // 1 to 3.
    EXPECT_EQ(R::battleInfo->kdaScoreNow.at(8), (R::KDA{2, 3, 4}));
    R::RecordBeforeBattleScore(9, 1200);
    EXPECT_EQ(R::battleInfo->beforeScore.at(9), 1200);
    // Recording the score before the battle also opens the live entries of that player, with
    // zeros.
    EXPECT_EQ(R::battleInfo->kdaScoreNow.at(9), (R::KDA{0, 0, 0}));
    EXPECT_EQ(R::battleInfo->dpsScoreNow.at(9), 0);
}

TEST_F(BattleStatsTest, SwitchingOffDropsTheRecordAndABattleLeavesNothing) {
    R::setRecord(false);
    EXPECT_FALSE(R::battleInfo);
    // Without a record such calls must simply do nothing; so must the one after switching back on.
    R::RecordKDA(7, 1, 1, 1);
    R::setRecord(true);  // back on before the next start: still no record
    R::RecordKDA(7, 1, 1, 1);
    EXPECT_FALSE(R::battleInfo);
    R::setRecord(false);
    engine::LogCapture log;
    R::Start();
    R::RecordBeforeBattleScore(kMe, 10);
    R::pushBulletInfo("1001_1", 0);
    EXPECT_EQ(R::_bulletInfo.count("1001_1"), 1u);  // kept whether or not recording
    R::Finished();
    // Neither a stored battle nor a report comes from a battle played with recording off.
    EXPECT_TRUE(R::battleInfos.empty());
    EXPECT_FALSE(log.contains("战斗统计"));
}

TEST_F(BattleStatsTest, TheHarmFormula) {
    R::HitInfo h;
    h.playerAttack = 100;
    h.targetDefineRate = 0.2f;
    h.hitHarmPercent = 0.5f;
    // 0.5 x 100 x (1 - 0.2) = 40.
    EXPECT_EQ(R::computeHarm(h), 40);
    h.playerAttackBonusValue = 10;
    h.playerAttackBonusPercent = 0.5f;
    h.playerCritical = 1;
    // The flat bonus of 10 is added after defence and critical hit, so just the zone's share of
    // 0.5 reduces it; a critical of 1 doubles the rest. That is 0.5 x (10 + 240) = 125.
    EXPECT_EQ(R::computeHarm(h), 125);  // 0.5 x (10 + 100 x 1.5 x 0.8 x 2)
}

TEST_F(BattleStatsTest, AnOwnHitIsAnalysedFromTheTables) {
    // Index 2 picks the third hit zone, 60, which becomes the share of 0.6 checked below.
    R::pushBulletInfo("1001_7", 2);
    engine::LogCapture log;
    hit("1001_7");
    ASSERT_EQ(R::battleInfo->hitInfos.size(), 1u);
    const R::HitInfo& h = R::battleInfo->curHitInfo;
    EXPECT_EQ(h.playerAttack, 100);
    EXPECT_NEAR(h.targetDefineRate, 0.2f, 1e-6);
    EXPECT_NEAR(h.hitHarmPercent, 0.6f, 1e-6);
    // The damage reported with the hit is kept beside the computed one: 31 against 100 x 0.8 x 0.6
    // = 48.
    EXPECT_EQ(h.damage, 31);
    EXPECT_EQ(R::computeHarm(h), 48);
    EXPECT_TRUE(log.contains("基础伤害: 100"));
    EXPECT_TRUE(log.contains("= 48"));
    // Another member's hit, and a bullet never pushed, are not analysed.
    hit("1001_7", kEnemy);
    hit("1001_8");
    EXPECT_EQ(R::battleInfo->hitInfos.size(), 1u);
}

struct BadHit {
    const char* what;
    std::int32_t harmIndex;
    // A plain function pointer, so the lambdas in the list below cannot capture anything.
    void (*edit)(boost::json::object&);
};

class BattleStatsBadHitTest : public BattleStatsTest, public ::testing::WithParamInterface<BadHit> {};

TEST_P(BattleStatsBadHitTest, EndsThatHitsAnalysisWithALogLine) {
    // Replaces the data that SetUp loaded; the edit is applied before the hit is sent.
    loadData(GetParam().edit);
    // This case needs a change to the shooter's tank in the room, which an edit of the tables
    // cannot make.
    if (std::string(GetParam().what) == "turret without a row")
        room().tanks.get(kMe)->set_turretEquipno("9999");
    R::pushBulletInfo("1001_9", GetParam().harmIndex);
    engine::LogCapture log;
    hit("1001_9");
    EXPECT_TRUE(R::battleInfo->hitInfos.empty());
    // Exactly one line: the analysis ends at the first problem and reports it once.
    EXPECT_EQ(log.count("not analysed"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleStatsBadHitTest,
    ::testing::Values(BadHit{"harm index past the zones", 3, [](boost::json::object&) {}},
                      BadHit{"negative harm index", -1, [](boost::json::object&) {}},
                      BadHit{"zone not a number", 0,
                             [](boost::json::object& d) {
                                 d["config"].as_object()["tank.hit.percent"].as_object()["value"] =
                                     "[\"x\", 80, 60]";
                             }},
                      BadHit{"zones not JSON", 0,
                             [](boost::json::object& d) {
                                 d["config"].as_object()["tank.hit.percent"].as_object()["value"] = "[1,";
                             }},
                      BadHit{"no defence key", 0,
                             [](boost::json::object& d) {
                                 d["config"].as_object().erase("equip.defense.rate");
                             }},
                      BadHit{"turret without a row", 0, [](boost::json::object&) {}}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, and they must differ
        // from each other: "zones not JSON" becomes zones_not_JSON.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(BattleStatsTest, TheReportNamesEveryMemberAndTheSides) {
    R::RecordBeforeBattleScore(kMe, 1000);
    R::RecordBeforeBattleScore(kEnemy, 900);
    R::RecordAfterBattleScore(kMe, 1010);
    R::RecordKDA(kMe, 3, 1, 2);
    R::RecordKDA(kEnemy, 1, 3, 0);
    R::RecordDPS(kMe, 500);
    R::RecordDPS(kEnemy, 200);
    // No harm is recorded for the enemy, so the report must show 0 for it and not leave the member
    // out.
    R::RecordHarm(kMe, 700);
    engine::LogCapture log;
    R::Finished();
    ASSERT_EQ(R::battleInfos.size(), 1u);
    EXPECT_TRUE(log.contains("**************战斗统计************************"));
    EXPECT_TRUE(log.contains("\t玩家 昵称: Ace  队伍: 1 - 积分: 1000\n"));
    // The braces must come out unchanged; a name used as part of a format text would have them
    // replaced.
    EXPECT_TRUE(log.contains("\t2002 昵称: {0}{1}  队伍: 2 - 积分: 900\n"));
    EXPECT_TRUE(log.contains("\t玩家 昵称: Ace  队伍: 1 - DPS = 500 - Harm = 700\n"));
    EXPECT_TRUE(log.contains("\t2002 昵称: {0}{1}  队伍: 2 - DPS = 200 - Harm = 0\n"));
    // Each side has one member, so the totals here and below equal that member's own numbers.
    EXPECT_TRUE(log.contains("\t当前战斗友方DPS: 500\t当前战斗敌方DPS: 200"));
    EXPECT_TRUE(log.contains(
        "\t当前战斗友方总KDA:\n\tK = 3 D = 1 A = 2\n\t当前战斗敌方总KDA:\n\tK = 1 D = 3 A = 0\n"));
}

}  // namespace
}  // namespace game
