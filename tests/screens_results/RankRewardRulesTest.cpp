/*
 * Checks how reward tables become what the player reads: the texts of rule rows, the summary row
 * for cups, the grade rows and the look of single reward items. Static functions are fed literal
 * rows, while the windows are opened by name over the sample data and read through their list
 * cells. Expected texts are built from the same localization keys, so the tests pin the chosen key
 * and its numbers instead of the wording. Windows are closed, with a frame after it, before the
 * same name is opened again with other parameters or data.
 */
#include <fmt/format.h>

#include <boost/json.hpp>

#include "RankFixture.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataEquip.h"
#include "data/DataReward.h"
#include "data/DataScore.h"
#include "data/EquipInfo.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/social_activity/social_ranking.h"
#include "screens/results/ComptionRuleWindow.h"
#include "screens/results/RankPanel.h"
#include "screens/results/RankRewardWindow.h"
#include "screens/results/RuleRankWindow.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

namespace json = boost::json;

// The pattern is known only at run time, hence fmt::runtime: a placeholder without an argument
// throws when the test runs instead of failing to compile.
template <class... Args>
std::string text(const char* key, Args... args) {
    return fmt::format(fmt::runtime(Localization::Get(key)), args...);
}

// Table rows hold texts only, so the places are turned into strings. The reward is either a JSON
// object or a reward id, depending on the table being imitated.
NamedTexts rule(int start, int end, const std::string& reward) {
    return {{"start", std::to_string(start)}, {"end", std::to_string(end)}, {"reward", reward}};
}

class RankRewardRulesTest : public RankWindowTest {
protected:
    // Reads the active cells, so an empty result means that no rule row is shown.
    static std::vector<std::string> rewardTexts(ComptionRuleWindow& window) {
        std::vector<std::string> out;
        for (auto* cell : cells<ComptitionItem>(*window.itp)) out.push_back(cell->rewardTx->text());
        return out;
    }
    void setConfig(const std::string& key, json::value value) {
        // Each call starts again from the sample file, so a second call drops the change of the
        // first. The key must already be there as an object: a missing one would be inserted as
        // null and as_object would reject it. The result goes into the shared DataAccessor, where
        // windows opened afterwards read it.
        json::object data = json::parse(readSampleData()).as_object();
        data["config"].as_object()[key].as_object()["value"] = std::move(value);
        DataAccessor::instance().loadDataText(json::serialize(data));
    }
};

TEST_F(RankRewardRulesTest, RuleRowTextsFollowTheCupAndCurrencyCases) {
    struct Case {
        int start, end;
        const char* reward;
        std::string expected;
    };
    // The places choose between the range text and the single-place text: 5 to 10 takes "item_1",
    // 3 to 3 takes "item_2" with one place number. The suffix follows the currency, "_1" for
    // crystals, "_2" for dollars and none for both. Cup texts carry the places but not the amount
    // of cups. An amount written as text, "200", counts like a number. In the last row the end 3
    // lies below the start 5, which gives the single-place text, and the unreadable reward gives 0
    // dollars.
    const Case legion[] = {
        {5, 10, R"({"crystal":100})", text("ui_comption_item_1_1", 5, 10, 100)},
        {3, 3, R"({"crystal":100})", text("ui_comption_item_2_1", 3, 100)},
        {1, 3, R"({"goldcup":2})", text("ui_comption_goldcup1", 1, 3)},
        // Two keys: not a gold-only row.
        {2, 2, R"({"goldcup":2,"crystal":5})", text("ui_comption_item_2_1", 2, 5)},
        {1, 1, R"({"lgoldcup":1})", text("ui_comption_lgoldcup2", 1)},
        {4, 10, R"({"dollar":2000})", text("ui_comption_item_1_2", 4, 10, 2000)},
        {2, 3, R"({"crystal":"200","dollar":5000})", text("ui_comption_item_1", 2, 3, 200, 5000)},
        {5, 3, "not json", text("ui_comption_item_2_2", 5, 0)},
    };
    for (const auto& c : legion)
        EXPECT_EQ(comption::rewardText(c.start, c.end, comption::legionReward(c.reward)), c.expected)
            << c.reward;
    // The term table names reward ids; the last crystal and dollar lines count.
    EXPECT_EQ(comption::rewardText(2, 10, comption::termReward("r_w10")),
              text("ui_comption_item_1_1", 2, 10, 50));
    EXPECT_EQ(comption::rewardText(1, 1, comption::termReward("r_sd_item")),
              text("ui_comption_item_2_2", 1, 1000));
    // The bare word "goldcup" is what addgoldcuplist writes into the summary row of a table of
    // reward ids, so termReward has to understand it as well.
    EXPECT_EQ(comption::rewardText(1, 4, comption::termReward("goldcup")),
              text("ui_comption_goldcup1", 1, 4));
    EXPECT_EQ(comption::rewardText(1, 4, comption::termReward("lgoldcup")),
              text("ui_comption_lgoldcup1", 1, 4));
}

TEST_F(RankRewardRulesTest, GoldCupRowsGetOneSummaryRowAhead) {
    const std::vector<NamedTexts> rows{rule(1, 1, R"({"goldcup":1})"), rule(2, 3, R"({"goldcup":3})"),
                                       rule(4, 10, R"({"crystal":5})")};
    auto out = ComptionRuleWindow::addgoldcuplist(rows);
    ASSERT_EQ(out.size(), 4u);
    // The gold rows 1 to 1 and 2 to 3 merge into 1 to 3, and the crystal row does not stretch the
    // range. The amount is 3, not the sum 4, and is written as text. The original rows follow
    // unchanged, so the gold rows are still listed on their own.
    EXPECT_EQ(out[0], rule(1, 3, R"({"goldcup":"3"})"));
    EXPECT_EQ(std::vector(out.begin() + 1, out.end()), rows);

    // A first gold row starting at 0 leaves the start to the next one.
    out =
        ComptionRuleWindow::addgoldcuplist({rule(0, 1, R"({"goldcup":1})"), rule(2, 5, R"({"goldcup":1})")});
    EXPECT_EQ(comption::member(out[0], "start"), "2");
    EXPECT_EQ(comption::member(out[0], "end"), "5");

    // Reward ids with a gold cup line; legion cups only when there is no gold range.
    out = ComptionRuleWindow::addgoldcuplist({rule(1, 1, "r_w1"), rule(2, 10, "r_w10")});
    // Of the two ids only r_w1 has a gold cup line, so the range stays 1 to 1. For ids the summary
    // reward is the bare word instead of a JSON object.
    EXPECT_EQ(out[0], rule(1, 1, "goldcup"));
    out = ComptionRuleWindow::addgoldcuplist({rule(1, 2, R"({"lgoldcup":1})")});
    EXPECT_EQ(out[0], rule(1, 2, R"({"lgoldcup":"1"})"));
    const std::vector<NamedTexts> plain{rule(1, 5, R"({"crystal":5})"), rule(6, 9, "r_w10")};
    // Without any cup the list comes back as it was, with no summary row.
    EXPECT_EQ(ComptionRuleWindow::addgoldcuplist(plain), plain);
}

TEST_F(RankRewardRulesTest, RuleWindowShowsTheTableOfItsRanking) {
    const WindowParams term{{"content", std::string("term")}};
    auto* window = openWindow<ComptionRuleWindow>(ComptionRuleWindow::kName, &term);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleTx->text(), Localization::Get("ui_title_weekrankreward_rule"));
    EXPECT_EQ(window->contentTx->text(), Localization::Get("ui_title_weekrankreward_content"));
    // Three texts from two table rows: the summary row for the cup comes first, then place 1 with
    // its 500 crystals and places 2 to 10 with 50 each.
    EXPECT_EQ(rewardTexts(*window),
              (std::vector<std::string>{text("ui_comption_goldcup2", 1), text("ui_comption_item_2_1", 1, 500),
                                        text("ui_comption_item_1_1", 2, 10, 50)}));
    window->CloseRuleWindow();
    // The frame lets the close take effect before the name is looked up again.
    frame();
    EXPECT_EQ(UIManager::UIMGetOpened(ComptionRuleWindow::kName), nullptr);

    const WindowParams week{{"content", std::string("week")}};
    window = openWindow<ComptionRuleWindow>(ComptionRuleWindow::kName, &week);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleTx->text(), Localization::Get("ui_title_rankreward_rule"));
    // The first two texts are equal because the legion cup covers place 1 alone: the summary row
    // and the row it was made from read the same.
    EXPECT_EQ(rewardTexts(*window),
              (std::vector<std::string>{text("ui_comption_lgoldcup2", 1), text("ui_comption_lgoldcup2", 1),
                                        text("ui_comption_item_1", 2, 3, 200, 5000),
                                        text("ui_comption_item_1_2", 4, 10, 2000)}));
}

TEST_F(RankRewardRulesTest, RuleWindowWithoutTableOrWithABrokenOne) {
    // This ranking has a title of its own but no table, so the window opens with an empty list.
    const WindowParams day{{"content", std::string("my")}};
    auto* window = openWindow<ComptionRuleWindow>(ComptionRuleWindow::kName, &day);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleTx->text(), Localization::Get("ui_title_dayrankreward_rule"));
    EXPECT_TRUE(rewardTexts(*window).empty());
    window->CloseRuleWindow();
    frame();

    // The table is stored as JSON inside a text value. Cut off in the middle it cannot be parsed,
    // and the window must still open with its title and no rows. The data is replaced before the
    // window opens, because the table is read for the new window.
    setConfig("term.weekscore.rewards", "[{\"start\":");
    const WindowParams term{{"content", std::string("term")}};
    window = openWindow<ComptionRuleWindow>(ComptionRuleWindow::kName, &term);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleTx->text(), Localization::Get("ui_title_weekrankreward_rule"));
    EXPECT_TRUE(rewardTexts(*window).empty());
}

// The rules button opens the rules of the shown ranking; a ranking without rules of its own (the
// level and the weekly kills) shows no rules button and opens no other ranking's table.
TEST_F(RankRewardRulesTest, RankingPanelButtonsOpenTheRuleWindowOfItsRanking) {
    auto* panel = openWindow<RankPanel>(RankPanel::kName);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ruleBtnObj.get(), nullptr);
    // The second value is the content key the rule window must receive; an empty one marks a
    // ranking without rules.
    const std::pair<const char*, const char*> cases[] = {{"legionweek", "week"},
                                                         {"termscore", "term"},
                                                         {"termactive", "active"},
                                                         {"weekkillrecord", ""},
                                                         {"level", ""}};
    for (const auto& [type, content] : cases) {
        SCOPED_TRACE(type);
        panel->ToggleType(type, false);
        EXPECT_EQ(panel->ruleBtnObj->activeSelf(), *content != 0);
        // Called even when the button is hidden, so the method itself has to refuse a ranking
        // without rules.
        panel->openRuleWindow();
        frame();
        auto* go = UIManager::UIMGetOpened(ComptionRuleWindow::kName);
        if (*content == 0) {
            EXPECT_EQ(go, nullptr);
            continue;
        }
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetComponent<ComptionRuleWindow>()->contentKey, content);
        // The window has to go before the next pass: if the one for "termactive" stayed open, the
        // lookup for "weekkillrecord" would find it and fail.
        go->GetComponent<ComptionRuleWindow>()->CloseRuleWindow();
        frame();
    }
}

// The term rules promise each place the crystals the ranking's rows show for it.
TEST_F(RankRewardRulesTest, TheTermRulesPromiseThePlacesTheCrystalsOfTheirRows) {
    const auto config = DataAccessor::instance().configGetData();
    const auto rules = config->dtcGetTermReward();
    // An empty table would let the loop below pass without comparing anything.
    ASSERT_FALSE(rules.empty());
    for (const auto& row : rules) {
        // Each rule is compared at its first place, so a rule for 2 to 10 is checked at place 2.
        const std::int32_t first = HelperConversions::hlpObjectToInt(comption::member(row, "start"));
        const std::string shown = config->dtcGetRankBaseRewardData(std::string_view("termscore"), first);
        // Both rewards are reduced to their crystals, so differences in other lines do not matter
        // here.
        EXPECT_EQ(comption::termReward(shown).crystal,
                  comption::termReward(comption::member(row, "reward")).crystal)
            << "place " << first;
    }
}

// The first entry gets no row. In the example "r_b" goes to grade 10002 and "r_c" to 10003, while
// a list with a single entry gives no rows at all.
TEST_F(RankRewardRulesTest, GradeRowsPairRewardEntriesWithGradesFromTheSecond) {
    EXPECT_TRUE(RankRewardWindow::gradeRows({"r_exp"}).empty());
    const auto rows = RankRewardWindow::gradeRows({"r_a", "r_b", "r_c"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rankId, "10002");
    EXPECT_EQ(rows[0].rewardStrList, std::vector<std::string>{"r_b"});
    EXPECT_EQ(rows[1].rankId, "10003");
    // More entries than grades: the rest is dropped.
    const auto grades = DataAccessor::instance().scoGetData()->ScoreALLStage().size();
    // One row fewer than there are grades, since the first is skipped. The count is unsigned, so
    // the sample must have at least one grade.
    EXPECT_EQ(RankRewardWindow::gradeRows(std::vector<std::string>(grades + 3, "r_exp")).size(), grades - 1);
}

TEST_F(RankRewardRulesTest, RewardWindowMarksTheReachedGrades) {
    me().set_termlv(3);
    auto* window = openWindow<RankRewardWindow>(RankRewardWindow::kName);
    ASSERT_NE(window, nullptr);
    const auto rows = cells<RankRewardParentItem>(*window->itemPanel);
    ASSERT_GE(rows.size(), 3u);
    for (auto* row : rows) {
        // The ids are compared as texts, which matches their numeric order as long as they have
        // the same number of digits. With term level 3 the rows 10002 and 10003 count as reached
        // and 10004 does not.
        const bool reached = row->itemdata.rankId <= "10003";
        // A reached row hides its description but still gets the matching text, so both are
        // checked.
        EXPECT_EQ(row->itemDesTx->gameObject()->activeSelf(), !reached) << row->itemdata.rankId;
        EXPECT_EQ(row->itemDesTx->text(),
                  Localization::Get(reached ? "ui_rank_reward_has_goal" : "ui_rank_reward_goal"));
    }
    // Grade 10005 lists the lines of the season list's fifth entry.
    ASSERT_GE(rows.size(), 4u);
    // The rows begin at 10002, so index 3 is grade 10005.
    EXPECT_EQ(rows[3]->itemdata.rankId, "10005");
    EXPECT_EQ(rows[3]->itemdata.rewardStrList, std::vector<std::string>{"r_win_cards"});
    const auto lines = DataAccessor::instance().rwdGetData()->drbGetReward("r_win_cards");
    // With a single line the count below could match by chance.
    EXPECT_GT(lines.size(), 1u);
    // Every grade row has a list of its own inside it, with one child cell for each line of its
    // reward.
    EXPECT_EQ(cells<RankRewardChildItem>(*rows[3]->itemPanel).size(), lines.size());
    window->ReturnBtn();
    frame();
    EXPECT_EQ(UIManager::UIMGetOpened(RankRewardWindow::kName), nullptr);
}

TEST_F(RankRewardRulesTest, RewardItemLooks) {
    struct Case {
        RewardBaseData line;
        std::string bundle, icon, text;
        bool wide = false;
    };
    // For timed items the fourth value picks the text: -1 reads as forever, and a vip time of
    // 86400 seconds, one full day, is shown in days, while 86399 switches to the other format.
    // Equipment uses a third format, and a skin wraps its time, 172800 seconds or two days, in a
    // text of its own. Crystals ignore the value and show their amount.
    const Case cases[] = {
        {{"crystal", 5, 0, 0, ""}, "icon_item", "ui_jewe", "x5"},
        // No lifetime on an amount: still the amount.
        {{"crystal", 50, 0, -1, ""}, "icon_item", "ui_jewe", "x50"},
        {{"vip", 1, 0, -1, ""}, "icon_item", "ui_viptime", Localization::Get("ui_item_right_forever")},
        {{"vipexp", 3, 0, 0, ""}, "icon_item", "ui_vippt", "+3"},
        {{"vip", 1, 0, 86400, ""},
         "icon_item",
         "ui_viptime",
         HelperTimeTexts::hlpGetCountDownTimeStringD(86400, false)},
        {{"vip", 1, 0, 86399, ""},
         "icon_item",
         "ui_viptime",
         HelperTimeTexts::hlpGetCountDownTimeStringHM(86399, false)},
        {{"1001", 1, 0, -1, ""}, "icon_item", "", Localization::Get("ui_item_right_forever")},
        {{"1001", 1, 0, 3600, ""},
         "icon_item",
         "",
         HelperTimeTexts::hlpGetCountDownTimeStringDHMS(3600, false)},
        {{"8001", 1, 0, 172800, ""},
         "icon_skin",
         "icon_skin_8001",
         text("ui_skin_honor_cards", HelperTimeTexts::hlpGetCountDownTimeStringD(172800, false)),
         true},
        // A skin number without a skin row: wide, but nothing to show.
        {{"8999", 1, 0, 60, ""}, "icon_item", "", "", true},
    };
    const auto& data = DataAccessor::instance();
    for (const auto& c : cases) {
        const auto look = RankRewardChildItem::lookOf(c.line);
        // The icon of equipment 1001 is taken from the equipment table, so its case leaves the
        // field blank and the name is looked up here.
        const std::string icon =
            c.line.type == "1001" ? data.eqpGetData()->eqpGetEquip("1001")->icon : c.icon;
        EXPECT_EQ(look.bundle, c.bundle) << c.line.type;
        EXPECT_EQ(look.icon, icon) << c.line.type;
        EXPECT_EQ(look.text, c.text) << c.line.type << " " << c.line.lift;
        EXPECT_EQ(look.wide, c.wide) << c.line.type;
    }
    // For a driver the "x2" comes from the fourth value, not from the 1 in second place.
    const auto driver = RankRewardChildItem::lookOf({"5001", 1, 0, 2, ""});
    EXPECT_EQ(driver.bundle, "icon_driver");
    EXPECT_EQ(driver.text, "x2");
}

TEST_F(RankRewardRulesTest, LadderWindowRuleTab) {
    // No "selfData" is passed, so the window has no own place to show and falls back to the text
    // for players without one.
    const WindowParams none{{"tip", std::string("rule")}};
    auto* window = openWindow<RuleRankWindow>(RuleRankWindow::kName, &none);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RankCount->text(), Localization::Get("ui_no_rankID"));
    EXPECT_TRUE(window->RulePart->activeSelf());
    EXPECT_FALSE(window->RankPart->activeSelf());
    // The open tab takes the color of Fg: Tip1 belongs to the rules page, Tip2 to the grades page.
    EXPECT_EQ(window->Tip1->color(), window->Fg->color());
    // Any other key leaves both pages as they were.
    window->ChangeTip("other");
    EXPECT_TRUE(window->RulePart->activeSelf());
    EXPECT_FALSE(window->RankPart->activeSelf());
    window->CloseCurWindow();
    frame();

    me().set_termlv(5);
    // The record is left at its defaults, so the place reads 0. The grade name follows the
    // player's term level 5, which gives 10005, and does not need the record.
    const WindowParams own{{"tip", std::string("rule")}, {"selfData", std::make_shared<protocol::Rank>()}};
    window = openWindow<RuleRankWindow>(RuleRankWindow::kName, &own);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RankStepText->text(), Localization::Get("score_name_10005"));
    EXPECT_EQ(window->RankCount->text(), text("ui_rank_no_des", 0));
    EXPECT_EQ(cells<RankRuleRewardItem>(*window->RankRewardDatas).size(), 1u);
}

TEST_F(RankRewardRulesTest, LadderWindowGradeTabShowsEachStage) {
    const WindowParams grade{{"tip", std::string("rank")}};
    auto* window = openWindow<RuleRankWindow>(RuleRankWindow::kName, &grade);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->RankPart->activeSelf());
    EXPECT_EQ(window->Tip2->color(), window->Fg->color());
    // Checked before the two items are dereferenced below; the sample data has two stages.
    ASSERT_EQ(window->rankInItems.size(), 2u);
    const auto& first = *window->rankInItems[0];
    const auto& second = *window->rankInItems[1];
    // The first stage opens at its second grade, the others at their first.
    EXPECT_EQ(first.scoreMin->text(), "100");
    EXPECT_EQ(second.scoreMin->text(), "1500");
    // Four grades, each with the first line of its reward: 1000 coins.
    EXPECT_EQ(first.ddCount->text(), "4000");
    const auto name = Localization::Get("score_name_10008");
    // A stage is named after its grade without the last character. The cut removes one byte, so it
    // fits only names that end in a single-byte character such as a digit.
    EXPECT_EQ(second.RankName->text(), name.substr(0, name.size() - 1));
    EXPECT_TRUE(second.RankName->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
