/*
 * Checks the room helpers that read underscore-separated text and those that compare sides, reward
 * lists and time windows. They take plain values and return plain values, with an empty optional
 * where text does not parse, so the tests share no state. Win rewards take two steps: entries are
 * parsed into pairs, then the received pairs are compared with the kept ones.
 */
#include <gtest/gtest.h>

#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/RoomTexts.h"
#include "protocol/room/RoomTypeSchedule.h"
#include "protocol/room/TeamSides.h"

using game::protocol::BattleWinReceives;
using game::protocol::RoomTexts;
using game::protocol::TeamSides;
using game::protocol::WinRewardPair;

TEST(RoomTextsTest, BossDamageEntries) {
    const auto three = RoomTexts::bossDamage("1001_250_99");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->memberId, 1001);
    EXPECT_EQ(three->damage, 250);
    // Refused are a missing damage part, an id that is no number, an empty damage and a damage
    // beyond 32 bits. The third part of the accepted text above is simply ignored.
    for (const char* bad : {"1001", "x_5", "1001_", "1001_99999999999"})
        EXPECT_FALSE(RoomTexts::bossDamage(bad)) << bad;
}

TEST(RoomTextsTest, RewardPickKeepsKeyAndStarOnly) {
    const auto pick = RoomTexts::rewardPick(std::string("2001_3_extra"));
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->key, "2001");
    EXPECT_EQ(pick->star, "3");
    EXPECT_FALSE(RoomTexts::rewardPick(std::nullopt));
    EXPECT_FALSE(RoomTexts::rewardPick(std::string("crystal")));
    // A trailing underscore still makes a pick, with an empty star; text without an underscore,
    // like "crystal" above, makes none.
    EXPECT_EQ(RoomTexts::rewardPick(std::string("exp_"))->star, "");
}

TEST(RoomTextsTest, TutorialStepIndexKeepsWholeStepsWhole) {
    EXPECT_EQ(RoomTexts::tutorialStepIndex(12), "12");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(0), "0");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(-3), "-3");
    // Large whole numbers must stay plain digits, without exponent or rounding, whether they
    // arrive as an integer or as a double.
    EXPECT_EQ(RoomTexts::tutorialStepIndex(9999999), "9999999");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(10000000), "10000000");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(123456789), "123456789");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(2.5), "2.5");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(3.0), "3");
    EXPECT_EQ(RoomTexts::tutorialStepIndex(123456789.0), "123456789");
}

TEST(RoomTextsTest, OwnAndOtherScoresAndTheResult) {
    // The last argument names the player's side: 1 takes the first score as own, 2 takes the
    // second.
    EXPECT_EQ(TeamSides::own(3, 1, 1), 3);
    EXPECT_EQ(TeamSides::other(3, 1, 1), 1);
    EXPECT_EQ(TeamSides::own(3, 1, 2), 1);
    EXPECT_EQ(TeamSides::other(3, 1, 2), 3);
    struct Case {
        std::int64_t win, mine, result;
    };
    // A winning side equal to the own side gives 1 and the opposite side gives 2, while the win
    // values 0 and 3 come back unchanged.
    for (const Case c : {Case{2, 2, 1}, Case{2, 1, 2}, Case{1, 2, 2}, Case{0, 2, 0}, Case{3, 1, 3}}) {
        EXPECT_EQ(TeamSides::result(c.win, c.mine), c.result) << c.win << " " << c.mine;
    }
}

TEST(RoomTextsTest, WinRewardEntriesCountByDurationForTimedKinds) {
    const BattleWinReceives::IsCoating coating = [](std::string_view item) { return item == "3005"; };
    struct Case {
        const char* entry;
        std::optional<WinRewardPair> pair;
    };
    // The amount is the second part, or the fourth for timed kinds: vip_1_0_30 gives 30 and
    // 1001_5_0_0 gives 5. 2500 and 2999 are timed; 3000 is not and keeps its 4, while 3005 gives 7
    // with a predicate that accepts it. An amount that is no number reads as 0, but three parts
    // give no pair.
    const Case cases[] = {
        {"vip_1_0_30", WinRewardPair{"vip", 30}},       {"1001_5_0_0", WinRewardPair{"1001", 5}},
        {"3005_1_0_7", WinRewardPair{"3005", 7}},       {"2500_1_0_60", WinRewardPair{"2500", 60}},
        {"2999_1_0_60", WinRewardPair{"2999", 60}},     {"3000_4_0_60", WinRewardPair{"3000", 4}},
        {"crystal_x_0_0", WinRewardPair{"crystal", 0}}, {"vip_1_0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BattleWinReceives::parse(c.entry, coating), c.pair) << c.entry;
    EXPECT_EQ(BattleWinReceives::parseAll({"vip_1_0_30", "bad", "1001_5_0_0"}, nullptr).size(), 2u);
}

TEST(RoomTextsTest, NewestWinRewardEntryIsTheLastUnknownPair) {
    const std::vector<WinRewardPair> kept{{"vip", 30}, {"1001", 5}};
    EXPECT_EQ(BattleWinReceives::newest(kept, kept), std::nullopt);
    // Key and amount are compared together, so {"1001", 6} is unknown too, but {"2001", 1} stands
    // later and wins. The final {"1001", 5} is already kept and is passed over.
    EXPECT_EQ(BattleWinReceives::newest(kept, {{"vip", 30}, {"1001", 6}, {"2001", 1}, {"1001", 5}}),
              (WinRewardPair{"2001", 1}));
    EXPECT_EQ(BattleWinReceives::newest({}, {{"vip", 30}, {"1001", 5}}), (WinRewardPair{"1001", 5}));
}

TEST(RoomTextsTest, RoomTypeWindowsAgainstTheLogicServerClock) {
    using game::protocol::RoomTypeSchedule;
    using Card = RoomTypeSchedule::Card;
    EXPECT_FALSE(RoomTypeSchedule::outsideTime(100, 200, 100));  // both ends are inside
    EXPECT_FALSE(RoomTypeSchedule::outsideTime(100, 200, 200));
    EXPECT_TRUE(RoomTypeSchedule::outsideTime(100, 200, 99));
    EXPECT_TRUE(RoomTypeSchedule::outsideTime(100, 200, 201));
    // Zero bounds are real bounds here, not a missing limit, so time 1 is already outside.
    EXPECT_TRUE(RoomTypeSchedule::outsideTime(0, 0, 1));
    // The card treats both ends as exclusive, unlike outsideTime: at 100 it is still locked and at
    // 200 it is already over.
    EXPECT_EQ(RoomTypeSchedule::card(100, 200, 100), Card::Locked);
    EXPECT_EQ(RoomTypeSchedule::card(100, 200, 150), Card::Open);
    EXPECT_EQ(RoomTypeSchedule::card(100, 200, 200), Card::Over);
}
