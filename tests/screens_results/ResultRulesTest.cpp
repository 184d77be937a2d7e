#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/TableFixture.h"
#include "helpers/PlatformShare.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_user.h"
#include "screens/results/CommonRankResultWindow.h"
#include "screens/results/FightingRankItem.h"
#include "screens/results/FightingResultWindow.h"
#include "screens/results/ResultRoom.h"
#include "screens/results/WinGetItem.h"
#include "services/room_team/RoomScripts.h"
#include "services/room_team/RoomTeam.h"

namespace game {
namespace {

using results::Outcome;

class SilentScripts : public RoomScripts {
public:
    void call(std::string_view, std::vector<ScriptArg>) override {}
    bool callBool(std::string_view, std::vector<ScriptArg>) override { return false; }
};

std::shared_ptr<protocol::RoomUser> member(std::int64_t id, std::int32_t kill, std::int32_t killed,
                                           std::int64_t team = 1) {
    auto u = std::make_shared<protocol::RoomUser>();
    u->set_id(id);
    u->set_kill(kill);
    u->set_killed(killed);
    u->set_teamid(team);
    return u;
}

class ResultRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DataAccessor::instance().loadDataText(readSampleData()); }
    RoomTeam services{std::make_shared<SilentScripts>()};
    RoomCaster& room = services.room;
};

// The capture sums pick their sides by the player's team; the percentages are capped at the limit.
TEST_F(ResultRules, CaptureSumsFollowThePlayersTeamAndPercentagesAreCapped) {
    protocol::RoomTeamCaptureBattle capture;
    for (auto [red, blue] : {std::pair{70, 20}, std::pair{50, 40}}) {
        auto point = std::make_shared<protocol::RoomCapture>();
        point->set_redscore(red);
        point->set_bluescore(blue);
        capture.capture().push_back(point);
    }
    struct Case {
        std::int64_t team;
        std::int64_t own, other;
        Outcome outcome;
    };
    for (const Case c :
         {Case{1, 120, 60, Outcome::WIN}, Case{2, 60, 120, Outcome::LOSS}, Case{3, 60, 60, Outcome::DRAW}}) {
        const auto sums = results::captureSums(&capture, c.team);
        EXPECT_EQ(sums.own, c.own) << c.team;
        EXPECT_EQ(sums.other, c.other) << c.team;
        EXPECT_EQ(results::byScores(sums.own, sums.other), c.outcome) << c.team;
    }
    EXPECT_EQ(results::capturePercent(120, 100), "100%");
    EXPECT_EQ(results::capturePercent(60, 100), "60%");
    // No limit (a missing map or mode row): 0 %, and no record at all is a draw.
    EXPECT_EQ(results::capturePercent(60, std::nullopt), "0%");
    const auto none = results::captureSums(nullptr, 1);
    EXPECT_EQ(results::byScores(none.own, none.other), Outcome::DRAW);
}

// The window's rule: a duel with one member left is a win whatever the scores; the legion room follows
// its win flag, every other room its scores. The notice wins a duel with one member left only when that
// member is the player.
TEST_F(ResultRules, TheRoomOutcomeFollowsTheDuelTheLegionAndTheScoreRules) {
    room.usScore = 1;
    room.themScore = 5;
    room.users.set(7, member(7, 0, 3));
    EXPECT_EQ(results::roomOutcome(room, "PK_FREE_BATLE", "pvproom"), Outcome::WIN);
    EXPECT_EQ(results::noticeOutcome(room, "PK_FREE_BATLE", "pvproom", 7), Outcome::WIN);
    EXPECT_EQ(results::noticeOutcome(room, "PK_FREE_BATLE", "pvproom", 9), Outcome::LOSS);
    room.users.set(8, member(8, 5, 0, 2));
    EXPECT_EQ(results::roomOutcome(room, "PK_FREE_BATLE", "pvproom"), Outcome::LOSS);
    EXPECT_EQ(results::noticeOutcome(room, "PK_FREE_BATLE", "pvproom", 7), Outcome::LOSS);
    room.usScore = 6;
    EXPECT_EQ(results::noticeOutcome(room, "PK_FREE_BATLE", "pvproom", 7), Outcome::WIN);
    room.usScore = 1;
    EXPECT_EQ(results::roomOutcome(room, "TEAM_BATLE", "teamfight"), Outcome::LOSS);
    room.usScore = 9;
    room.winTeam = 2;
    EXPECT_EQ(results::roomOutcome(room, "TEAM_BATLE", "legionteamfreebattle"), Outcome::LOSS);
    room.winTeam = 0;
    EXPECT_EQ(results::roomOutcome(room, "TEAM_BATLE", "legionteamfreebattle"), Outcome::DRAW);
    EXPECT_EQ(results::roomOutcome(room, "TEAM_BATLE", "teamfight"), Outcome::WIN);
    EXPECT_EQ(results::victoryState(Outcome::DRAW), RoomCaster::VictoryState::VS_DRAW);
}

// The free list fills the scene's places with empty rows; the tutorial lists every member; two columns
// each mark their own ace and count the victors on from the first column.
TEST_F(ResultRules, RankRowsFillThePlacesAndSplitIntoColumns) {
    CommonRankResultWindow::Ranking ranking;
    for (int i = 0; i < 5; ++i) ranking.sorted.push_back(member(10 + i, 5 - i, i));
    ranking.people = 8;
    ranking.winners = 3;
    ranking.over = true;
    ranking.me = 14;
    auto own = CommonRankResultWindow::OwnResult::NONE;
    const auto rows = CommonRankResultWindow::rankRows(ranking, -1, own);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(rows[0].isACE && rows[0].isVictory);
    EXPECT_FALSE(rows[3].isVictory);
    for (int i = 5; i < 8; ++i) EXPECT_TRUE(rows[i].isNull && !rows[i].userInfo) << i;
    EXPECT_EQ(own, CommonRankResultWindow::OwnResult::LOST);

    const auto second = CommonRankResultWindow::rankRows(ranking, 1, own);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_TRUE(second[0].isACE);  // the column's own top row
    EXPECT_EQ(second[0].rankVal, 1);
    EXPECT_FALSE(second[0].isVictory);  // position 4 of all: past the three victors

    CommonRankResultWindow::Ranking tutorial;
    for (int i = 0; i < 9; ++i) tutorial.sorted.push_back(member(20 + i, 0, 0));
    tutorial.people = 1;
    tutorial.tutorial = true;
    EXPECT_EQ(CommonRankResultWindow::rankRows(tutorial, -1, own).size(), 9u);
}

// The opposing list pads a side's places with empty rows, except in a duel.
TEST(ResultOtherTeam, EmptyPlacesArePaddedExceptInADuel) {
    const std::vector<std::shared_ptr<protocol::RoomUser>> two{member(1, 3, 0, 2), member(2, 1, 1, 2)};
    const auto padded = FightingResultWindow::otherTeamRows(two, 5, false);
    ASSERT_EQ(padded.size(), 5u);
    EXPECT_TRUE(padded[4].isNull);
    EXPECT_EQ(padded[4].rankVal, 5);
    EXPECT_EQ(FightingResultWindow::otherTeamRows(two, 5, true).size(), 2u);
}

// A contribution shows truncated: 12.9 is "12".
TEST(ResultBoard, AContributionShowsItsWholePart) {
    EXPECT_EQ(FightingRankItem::contributionText(12.9f), "12");
    EXPECT_EQ(FightingRankItem::contributionText(-0.5f), "0");
}

// Parameters arrive as whole numbers or as their text (a script's dictionary); anything else is none.
TEST(ResultParams, WholeNumbersAreReadFromValuesAndFromText) {
    EXPECT_EQ(results::wholeNumber(std::any(std::int64_t{42})), 42);
    EXPECT_EQ(results::wholeNumber(std::any(std::string("-7"))), -7);
    for (const std::any& bad :
         {std::any(std::string("12x")), std::any(std::string()), std::any(1.5), std::any()})
        EXPECT_FALSE(results::wholeNumber(bad).has_value());
}

// The ring gets the values as fractions of the total, negatives dropped; a total of 0 runs nothing.
TEST(ResultRing, FractionsOfTheTotalWithoutNegatives) {
    EXPECT_EQ(FightingResultWindow::ringFractions(200, {50, -10, 100}), (std::vector<double>{0.25, 0.5}));
    EXPECT_TRUE(FightingResultWindow::ringFractions(0, {5, 5}).empty());
}

// A share link is used only as an https link to a configured host.
TEST(ResultShare, OnlyHttpsLinksToConfiguredHostsAreShared) {
    const std::vector<std::string> hosts{"share.example.org"};
    EXPECT_EQ(PlatformShare::allowedLink("https://share.example.org/r?x=1", hosts),
              "https://share.example.org/r?x=1");
    for (const char* bad :
         {"http://share.example.org/r", "https://other.example.org/", "https://share.example.org@evil.test/",
          "https://share.example.org:444/", "javascript:alert(1)"})
        EXPECT_FALSE(PlatformShare::allowedLink(std::string(bad), hosts)) << bad;
    EXPECT_FALSE(PlatformShare::allowedLink(std::nullopt, hosts));
}

// The sample configures no share host: nothing is shared until one is set.
TEST_F(ResultRules, TheSampleConfiguresNoShareHost) {
    EXPECT_TRUE(DataAccessor::instance().configGetData()->dtcGetShareHosts().empty());
}

// A granted collectable letter matches a "collect" cell of the same count, and the granted reward keeps
// its own type.
TEST_F(ResultRules, AGrantedLetterMatchesACollectCellWithoutBeingRenamed) {
    const WinRewardData granted{"10011", 2};
    EXPECT_TRUE(WinGetItem::isEqual({"collect", 2}, granted));
    EXPECT_FALSE(WinGetItem::isEqual({"collect", 3}, granted));
    EXPECT_EQ(granted.kind, "10011");
    EXPECT_TRUE(WinGetItem::isEqual({"crystal", 5}, {"crystal", 5}));
}

}  // namespace
}  // namespace game
