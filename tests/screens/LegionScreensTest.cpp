/*
 * Drives the legion windows, rows and text helpers by calling their handlers directly and reading
 * back labels, visibility and outgoing requests. The fixture plays the server: joinAs puts the
 * player into a legion, coins and me set the player's record, and infoReply, replyWith and receive
 * feed in messages. A request stays unanswered until the test feeds its reply, and frame and run
 * move the clock in between. The lists returned by sent keep growing within a test, so later
 * expectations count earlier requests too. State that a window reads on opening has to be in place
 * before open is called.
 */
#include <gtest/gtest.h>

#include "LegionFixture.h"
#include "core/ClientConfig.h"
#include "data/DataLegion.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "protocol/legion/legion_broadcasts.h"
#include "screens/legion/LegionBattleItem.h"
#include "screens/legion/LegionChildWindow.h"
#include "screens/legion/LegionMemberItem.h"
#include "screens/legion/LegionNextLvItem.h"
#include "screens/legion/LegionRankItem.h"
#include "screens/legion/LegionScItem.h"
#include "screens/legion/LegionScWindow.h"
#include "screens/legion/LegionScreen.h"
#include "screens/legion/LvHelpItem.h"
#include "screens/legion/LvHelpWindow.h"
#include "screens/legion/LvItem.h"
#include "screens/profile/SelectCountryWindow.h"
#include "ui/ContentTitleWindow.h"
#include "ui/ItemPanel.h"
#include "ui/UIRoot.h"

namespace game {
namespace {

using namespace legion_screen;
using J = ClientConfig;

// Eight characters of weight 2 (three bytes each).
const std::string kWide =
    "\xE5\x86\x9B\xE5\x86\x9B\xE5\x86\x9B\xE5\x86\x9B\xE5\x86\x9B\xE5\x86\x9B\xE5\x86\x9B\xE5\x86\x9B";

TEST(LegionTextsTest, NamesAreCutBeforeTheLimitAndSignsWithinOneOfIt) {
    // Eight characters of weight 2 give 16, although the string is 24 bytes long. A cut has to
    // fall between characters: 18 bytes are six whole ones, and any other count near it would
    // split a character.
    EXPECT_EQ(textWeight(kWide), 16);
    EXPECT_EQ(cutToWeight(kWide, 12), kWide.substr(0, 18));  // six characters, weight 12
    EXPECT_EQ(cutToWeight("abc", 12), "abc");
    // The limit of 1 is below the first character's weight of 2, yet that character is kept, so a
    // name that is not empty does not turn empty by cutting.
    EXPECT_EQ(cutToWeight(kWide.substr(0, 3), 1), kWide.substr(0, 3));  // never before the first
    const std::string sign30(30, 's');
    const auto cut = textlimit(sign30, 20);
    // The sign's cut may end one short of its limit, so 30 letters may come back with weight 19 or
    // 20. A text of 18 is under the limit and has to pass unchanged.
    EXPECT_GE(textWeight(cut), 19);
    EXPECT_LE(textWeight(cut), 20);
    EXPECT_EQ(textlimit(std::string(18, 's'), 20), std::string(18, 's'));
}

TEST(LegionTextsTest, IconsArePlainNamesOfTheBundleOrTheDefault) {
    // Zero, a path and an empty string all fall back to icon "1"; a plain name passes through
    // untouched.
    EXPECT_EQ(iconName("0"), "1");
    EXPECT_EQ(iconName("../ui.hd/Panel"), "1");
    EXPECT_EQ(iconName(""), "1");
    EXPECT_EQ(iconName("legion_icon_2"), "legion_icon_2");
    // The index is the number after the ampersand in a cell's name. A name without one gives -1,
    // which callers can tell from a real index because 0 stays free for the first cell.
    EXPECT_EQ(cellIndex("item&4"), 4);
    EXPECT_EQ(cellIndex("Row"), -1);
    EXPECT_TRUE(LvHelpWindow::levels(0).empty());
    // Levels count from 1 and include the last one, so position i in the list holds level i + 1.
    // The rank help test below relies on this when it looks for level 12 at index 11.
    EXPECT_EQ(LvHelpWindow::levels(3), (std::vector<int>{1, 2, 3}));
}

TEST_F(LegionScreenTest, TheLeaderEditsAndTheDeputyOnlyRanksAndDonates) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100), member(2, 0)}));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w->Obj_mainPanel));
    EXPECT_EQ(w->legionNameTx->text(), "Legion7");
    // The label reads members over capacity: the two records handed to legion give the 2.
    EXPECT_EQ(w->legionCountTx->text(), "2/20");
    EXPECT_TRUE(shown(w->optionBtnObj));
    EXPECT_TRUE(shown(w->signBtnObj));
    EXPECT_TRUE(w->ipf_sign->interactable());
    EXPECT_FALSE(shown(w->addBtnObj));

    // The job is changed straight in the shared legion state, with no message to tell the window.
    // buttonRefresh therefore has to be called by hand to read the job again. The edit buttons and
    // the sign's input go together, while ranking and donation stay.
    legions().hostlegionJob = J::LEGION_JOB_ADJUTANT;
    w->buttonRefresh();
    EXPECT_FALSE(shown(w->optionBtnObj));
    EXPECT_FALSE(shown(w->signBtnObj));
    EXPECT_FALSE(w->ipf_sign->interactable());
    EXPECT_TRUE(shown(w->legRankBtnObj));
    EXPECT_TRUE(shown(w->donateBtnObj));
}

// While the legion's information loads the tabs still answer; a lost answer holds the query only
// until the wait time, and the next opening asks again.
TEST_F(LegionScreenTest, TabsWorkWhileLoadingAndALostInformationReplyIsAskedAgain) {
    // Membership arrives as a bare base change with the id and the job but without the legion's
    // record. The window then knows which legion is the player's and has to ask for its details on
    // opening.
    auto u = std::make_shared<protocol::Ulegion>();
    u->set_id(kOwn);
    u->set_legionid(7);
    u->set_job(J::LEGION_JOB_LEGIONHOST);
    protocol::ChangeData change;
    change.set_ulegion(u);
    NetResponseBase::nrbResponseBaseChange(&change);
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO).size(), 1u);
    w->toggleLegion(1);
    EXPECT_EQ(w->toggleTypeID, 1);
    EXPECT_TRUE(shown(w->Obj_searchPanel));
    // Coming back to the first tab runs its opening path again while the first request is still
    // out. The count must stay at 1, or each change of tab would add another query.
    w->toggleLegion(0);
    EXPECT_EQ(w->toggleTypeID, 0);
    EXPECT_EQ(sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO).size(), 1u) << "still awaited";
    run(20.0, 0.5);  // the reply never comes
    // The wait has run out by now, but time alone is not what the test looks at: leaving the tab
    // and returning triggers the second request.
    w->toggleLegion(1);
    w->toggleLegion(0);
    const auto asked = sent<protocol::LegionInfoRequest>(C::MSG_LEGION_INFO);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1]->params()->id(), 7);
    // The answer to the second request fills the window that is already open; it need not be
    // opened again.
    infoReply(legion(7, {member(kOwn, 100)}));
    EXPECT_EQ(w->legionNameTx->text(), "Legion7");
}

TEST_F(LegionScreenTest, ALookedAtLegionShowsNoLeaderButtonsAndBackCloses) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100)}));
    // Legion 9 is asked for and answered before the window opens, so open(2) finds it ready. The
    // player is host of legion 7, so a check of the job alone would show the leader's buttons
    // here; the legion on display has to count as well.
    legions().sevLegionInfoRequest(9, true);
    infoReply(legion(9, {member(5, 100)}));
    LegionMaxWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->legionNameTx->text(), "Legion9");
    for (const auto* o :
         {&w->optionBtnObj, &w->signBtnObj, &w->legRankBtnObj, &w->donateBtnObj, &w->addBtnObj})
        EXPECT_FALSE(shown(*o));
    w->returnBtn();
    frame();
    EXPECT_FALSE(UIManager::UIMIsOpened(LegionMaxWindow::kWindowName));
    // Looking at legion 9 must leave no trace: after closing, the current legion is 7 again. A
    // leftover 9 would be taken for the player's own legion.
    ASSERT_TRUE(legions().GetCurLegin());
    EXPECT_EQ(legions().GetCurLegin()->id(), 7);
}

TEST_F(LegionScreenTest, ThePinnedRowShowsTheOwnPlaceByWeeklyActivity) {
    std::vector<std::shared_ptr<protocol::LegionMember>> members;
    // The others get activities from 100 down to 30 in steps of ten, and the own record with 65 is
    // appended last. Place 5 therefore proves that the rows are sorted, since list order would
    // give 9.
    for (int i = 0; i < 8; ++i) members.push_back(member(10 + i, 0, 100 - i * 10));
    members.push_back(member(kOwn, 100, 65));  // fifth: 100, 90, 80, 70, 65
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, members));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->selfRankIdTx->text(), "5");
    ASSERT_TRUE(w->itemPanel->itemDatas);
    EXPECT_EQ(w->itemPanel->itemDatas->size(), 10u);  // nine members and the spacer
    // The fifth row lies below the list's visible rows: the pinned copy shows over the list's foot.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(shown(w->selfObj));
    const auto* strip = w->selfObj->GetComponent<engine::ui::RectTransform>();
    // A copy of the rectangle from before the move. The strip is given another parent below, and
    // this copy is what its new position is measured against.
    const auto pinned = strip->screenRect();
    const auto list = w->lmSrTrans->screenRect();
    EXPECT_FLOAT_EQ(pinned.x, list.x);
    EXPECT_FLOAT_EQ(pinned.xMax(), list.xMax());
    EXPECT_FLOAT_EQ(pinned.y, list.y);
    // Taken into another parent it stays where it stood.
    w->setSelfObjEnable(true, w->lmSrTrans.get());
    frame();
    ASSERT_EQ(strip->parent(), w->lmSrTrans.get());
    // Both corners are compared, so a change of size would show up as well as a shift. The
    // tolerance of 0.01 allows for rounding when the position is worked out again under the new
    // parent.
    EXPECT_LT(glm::distance(strip->screenRect().min(), pinned.min()), 0.01f);
    EXPECT_LT(glm::distance(strip->screenRect().max(), pinned.max()), 0.01f);

    // Third by weekly activity, the own row is in view and the copy hides.
    std::vector<std::shared_ptr<protocol::LegionMember>> third{member(2, 0, 100), member(3, 0, 90),
                                                               member(kOwn, 100, 80)};
    // A new record for the same legion replaces the nine members in the open window. With 100, 90
    // and 80 the player moves to place 3, high enough for the row to be visible in the list
    // itself.
    infoReply(legion(7, third));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(w->selfRankIdTx->text(), "3");
    EXPECT_FALSE(shown(w->selfObj));
}

TEST_F(LegionScreenTest, DonationUnitsStopAtTheBalanceAndTheConfirmSendsCoins) {
    joinAs(7, J::LEGION_JOB_PEOPLE, legion(7, {member(kOwn, 0)}));
    // One unit costs 100 coins, as the total of 200 for two units shows. A balance of 250 pays for
    // two; a third would need 300, so the second press to the right leaves the count at 2.
    coins(250);
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    w->DonateBtn();
    EXPECT_EQ(w->donateCount, 1);
    w->donateCostrightBtn();
    EXPECT_EQ(w->donateCount, 2);
    w->donateCostrightBtn();
    EXPECT_EQ(w->donateCount, 2);
    EXPECT_EQ(w->totaldonateValueTx->text(), "200");
    // The first press goes from 2 to 1 and the second changes nothing, because one unit is the
    // lower bound.
    w->donateCostleftBtn();
    w->donateCostleftBtn();
    EXPECT_EQ(w->donateCount, 1);
    // Back to two units before confirming. The request carries coins and not units, so it must
    // read 2 × 100 = 200.
    w->donateCostrightBtn();
    w->donateBtn2();
    w->donateBtn2();  // the second press waits for the answer
    const auto asked = sent<protocol::LegionDonateRequest>(C::MSG_LEGION_DONATE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->params()->donate(), 200);
}

TEST_F(LegionScreenTest, AClickBesideTheDonationRankingReturnsToTheDonationPaneThenCloses) {
    joinAs(7, J::LEGION_JOB_PEOPLE, legion(7, {member(kOwn, 0)}));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    w->DonateBtn();
    w->donateListBtn();
    ASSERT_TRUE(w->donatelistPanelObj->activeSelf());
    auto* trigger = w->WindowMask->gameObject()->GetComponent<engine::ui::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // Invokes the mask's click entry directly, which runs its listeners without a pointer position
    // or hit test. The entry is looked up anew on each call, so the lambda follows whatever
    // listeners the window has put there by then.
    auto click = [&] { trigger->entry(engine::ui::EventTriggerType::PointerClick).Invoke(); };
    // The first click is routed back to the donation pane and the second closes that pane. The
    // window thus has to restore the ordinary closing behaviour of the mask once the ranking is
    // left.
    click();
    EXPECT_FALSE(w->donatelistPanelObj->activeSelf());
    EXPECT_TRUE(w->Obj_donatePanel->activeSelf());
    click();
    EXPECT_FALSE(w->Obj_donatePanel->activeSelf());
    // Opened again, the ranking is routed back to the donation pane once more, not twice.
    w->DonateBtn();
    w->donateListBtn();
    // Opening the ranking has to replace the mask's listener instead of adding to it. With two
    // listeners a single click would run the way back twice.
    EXPECT_EQ(trigger->entry(engine::ui::EventTriggerType::PointerClick).listenerCount(), 1u);
}

TEST(LegionTextsTest, ALevelWithoutACostGivesAnEmptyBar) {
    // A cost of zero or less has no meaningful ratio, and dividing by it would give infinity or a
    // negative fill, so the bar stays at 0.
    EXPECT_FLOAT_EQ(levelProgress(500, 0), 0.0f);
    EXPECT_FLOAT_EQ(levelProgress(500, -3), 0.0f);
    EXPECT_FLOAT_EQ(levelProgress(500, 2000), 0.25f);
    // 5000 of 2000 would be 2.5; the result is held at 1 so the bar cannot run past its end.
    EXPECT_FLOAT_EQ(levelProgress(5000, 2000), 1.0f);
    // Both values exceed 32 bits and the true ratio is 0.5. Cut to signed 32 bits they would be
    // about -1.29 and 1.71 billion, giving a negative ratio that fails here.
    EXPECT_GT(levelProgress(3000000000LL, 6000000000LL), 0.49f);
}

TEST_F(LegionScreenTest, TheRulesOpenWithTheirTitleAndText) {
    joinAs(7, J::LEGION_JOB_PEOPLE, legion(7, {member(kOwn, 0)}));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    w->openlegionRule();
    frame();
    // The rules use a general title-and-text window, so it is looked up by its registered name and
    // its two texts are compared with the legion's localized entries.
    auto* go = UIManager::UIMGetOpened("ContentTitleWindow");
    ASSERT_NE(go, nullptr);
    auto* rules = go->GetComponent<ContentTitleWindow>();
    ASSERT_TRUE(rules && rules->Title && rules->Content);
    EXPECT_EQ(rules->Title->text(), Localization::Get(std::string_view("ui_legion_rule_title")));
    EXPECT_EQ(rules->Content->text(), Localization::Get(std::string_view("ui_legion_rule_content")));
    rules->CloseWindow();
    frame(1);
    EXPECT_FALSE(UIManager::UIMIsOpened("ContentTitleWindow"));
}

TEST_F(LegionScreenTest, TheFormsCountryIsChosenInThePickerAndSentWithTheCreation) {
    // Level and coins are set high beforehand so that neither stands in the way of the creation
    // request.
    me().set_lv(20);
    me().set_country(std::string("FR"));
    coins(100000);
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    w->CreateLegionBtn();
    w->GetCreateLegionName("Ironclad");
    // Without a choice the form starts from the player's own country, here "FR", and the picker
    // below opens with the same value.
    EXPECT_EQ(w->createCountryTx->text(), Localization::Get(std::string_view("FR")));
    w->ScanLegionCountryBtn();
    frame();
    // The picker is registered as "SelectAreaWindow" while its component is SelectCountryWindow.
    // Lookups need the registered name and not the class name.
    auto* go = UIManager::UIMGetOpened("SelectAreaWindow");
    ASSERT_NE(go, nullptr);
    auto* picker = go->GetComponent<SelectCountryWindow>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->countryString, "FR");
    // The area comes first and leaves the picker open; choosing the country closes it and hands
    // the code back to the form.
    picker->SelectCountry("area", "America");
    picker->SelectCountry("country", "CA");
    frame(1);
    EXPECT_FALSE(UIManager::UIMIsOpened("SelectAreaWindow"));
    // The form keeps the country's code and shows its localized name. The request further down
    // must carry the code, since the label's text depends on the language.
    EXPECT_EQ(w->curCreatLegCountry, "CA");
    EXPECT_EQ(w->createCountryTx->text(), Localization::Get(std::string_view("CA")));
    w->SaveLegionBtn();
    const auto asked = sent<protocol::LegionCreateRequest>(C::MSG_LEGION_CREATE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->params()->country(), "CA");
    EXPECT_EQ(asked[0]->params()->name(), "Ironclad");
}

TEST_F(LegionScreenTest, TheMemberScoresRankByWeeklyActivityOrByWeeklyLegionScore) {
    // The third argument of member is the weekly activity. The figures are chosen so that the two
    // rankings run in opposite directions: 50, 30, 10 by activity gives own, 3, 2, and 300, 200,
    // 100 by score gives 2, 3, own. Neither matches the order of the record, so an unsorted list
    // fails both checks.
    auto scored = [](std::int64_t id, std::int64_t wactive, std::int64_t weekScore) {
        auto m = member(id, 0, wactive);
        m->set_weeklegionscore(weekScore);
        return m;
    };
    joinAs(7, J::LEGION_JOB_PEOPLE,
           legion(7, {scored(2, 10, 300), scored(kOwn, 50, 100), scored(3, 30, 200)}));
    UIManager::UIMShowWindow("LegionScWindow", nullptr, UIManager::ShowRequest{});
    frame();
    auto* go = UIManager::UIMGetOpened("LegionScWindow");
    ASSERT_NE(go, nullptr);
    auto* w = go->GetComponent<LegionScWindow>();
    ASSERT_NE(w, nullptr);
    // Reads the rows as they stand at the moment of the call, as pairs of id and score text.
    // Inactive cells are passed over, so hidden ones left in the list do not count as rows.
    const auto rows = [&] {
        std::vector<std::pair<std::int64_t, std::string>> out;
        for (const auto& cell : w->rankPanelMy->itemList)
            if (auto* r = dynamic_cast<LegionScItem*>(cell.get()); r && r->gameObject()->activeSelf())
                out.emplace_back(r->guid, r->legionM_scoreTx->text());
        return out;
    };
    using Rows = std::vector<std::pair<std::int64_t, std::string>>;
    EXPECT_EQ(rows(), (Rows{{kOwn, "50"}, {3, "30"}, {2, "10"}}));
    EXPECT_TRUE(w->label1Obj->activeSelf());
    EXPECT_FALSE(w->label2Obj->activeSelf());
    // With 50 the player leads the activity ranking, so cell 0 is the own row: it shows place 1
    // and has the light background, while the next member's row must not have it.
    auto* own = dynamic_cast<LegionScItem*>(w->rankPanelMy->itemList[0].get());
    EXPECT_EQ(own->legionM_IdTx->text(), "1");
    EXPECT_TRUE(own->legionM_lightBgImg->enabled());
    EXPECT_FALSE(
        dynamic_cast<LegionScItem*>(w->rankPanelMy->itemList[1].get())->legionM_lightBgImg->enabled());

    // Switching to the weekly score changes the order, the figures in the rows and the column
    // label together. The frame lets the list rebuild before it is read.
    w->ToggleBtn(1);
    frame();
    EXPECT_EQ(rows(), (Rows{{2, "300"}, {3, "200"}, {kOwn, "100"}}));
    EXPECT_FALSE(w->label1Obj->activeSelf());
    EXPECT_TRUE(w->label2Obj->activeSelf());
}

TEST_F(LegionScreenTest, TheLevelRowsShowTheirTableRowsAndTheRankHelpListsEveryPlayerLevel) {
    // The expected texts are built from the level's table row and not written out, so the test
    // holds when the table's numbers are changed.
    const LegionInfo& two = DataAccessor::instance().configLegionData()->GetLegionInfo(2);
    auto* go = UIManager::instantiateTemplate("Prefab/UI/Panel/legionNextLvItem", nullptr);
    ASSERT_NE(go, nullptr);
    auto* level = go->GetComponent<LegionNextLvItem>();
    // Cells take their data as std::any, so the caller has to wrap the type that the cell expects:
    // a LegionInfo for this row, a plain bool for the marker below.
    level->itemRefresh(std::any(two));
    EXPECT_EQ(level->itemNameTx->text(),
              fillPlaceholders(Localization::Get(std::string_view("ui_legion_detail_item_lvlabel")), {"2"}));
    EXPECT_EQ(level->nextlvExpTx->text(), std::to_string(two.expadd) + "%");
    EXPECT_EQ(level->nextlvDollarTx->text(), std::to_string(two.dollaradd) + "%");
    EXPECT_EQ(level->nextlvEquipTx->text(), std::to_string(two.equipadd) + "%");
    EXPECT_EQ(level->nextlvMaxMemberTx->text(), std::to_string(two.maxmember));

    auto* marker = UIManager::instantiateTemplate("Prefab/UI/Panel/LvItem", nullptr)->GetComponent<LvItem>();
    marker->itemRefresh(std::any(true));
    EXPECT_TRUE(marker->ShowIcon->activeSelf());
    // The same marker is refreshed with the opposite value, because a cell that is used again has
    // to hide its icon as well as show it.
    marker->itemRefresh(std::any(false));
    EXPECT_FALSE(marker->ShowIcon->activeSelf());

    UIManager::UIMShowWindow("LvHelpWindow", nullptr, UIManager::ShowRequest{});
    frame();
    auto* help = UIManager::UIMGetOpened("LvHelpWindow");
    ASSERT_NE(help, nullptr);
    auto* w = help->GetComponent<LvHelpWindow>();
    ASSERT_EQ(w->LvHelpItems->itemList.size(), 60u);  // "user.maxlv"
    auto* twelfth = dynamic_cast<LvHelpItem*>(w->LvHelpItems->itemList[11].get());
    ASSERT_NE(twelfth, nullptr);
    EXPECT_EQ(twelfth->LVDes->text(), Localization::Get(std::string_view("ui_rank_12")));
    // A window above it keeps the close control from closing it.
    UIManager::UIMShowWindow("LegionScWindow", nullptr, UIManager::ShowRequest{});
    frame();
    w->CloseWindow();
    frame(1);
    EXPECT_TRUE(UIManager::UIMIsOpened("LvHelpWindow"));
    UIManager::UIMCloseWindow("LegionScWindow", false, false);
    frame(1);
    // The same call works once the upper window is gone, so the refused attempt left nothing
    // behind that blocks closing.
    w->CloseWindow();
    frame(1);
    EXPECT_FALSE(UIManager::UIMIsOpened("LvHelpWindow"));
}

TEST_F(LegionScreenTest, TheSummaryPanelFillsFromTheShownLegionEachTimeItIsShown) {
    auto record = legion(7, {member(kOwn, 0), member(2, 0), member(3, 0)});
    record->set_score(1200);
    record->set_money(340);
    joinAs(7, J::LEGION_JOB_PEOPLE, record);
    // The object is created inactive so that the panel is not shown before its labels and its list
    // are assigned. SetActive(true) further down is the moment at which it fills itself.
    auto* go = world->createObject("Summary", UIRoot::instance()->transform(), false);
    auto* panel = go->AddComponent<LegionChildWindow>();
    const auto label = [&](const char* name) {
        return engine::Ref<engine::ui::Text>(
            world->createObject(name, go->transform())->AddComponent<engine::ui::Text>());
    };
    panel->legionNameTx = label("Name");
    panel->legionLvTx = label("Lv");
    panel->legionScoreTx = label("Score");
    panel->legionCoinTx = label("Coin");
    panel->itemPanel = world->createObject("Members", go->transform())->AddComponent<ItemPanel>();
    go->SetActive(true);
    frame();
    EXPECT_EQ(panel->legionNameTx->text(), "Legion7");
    EXPECT_EQ(panel->legionLvTx->text(), "2");
    EXPECT_EQ(panel->legionScoreTx->text(), "1200");
    EXPECT_EQ(panel->legionCoinTx->text(), "340");
    ASSERT_TRUE(panel->itemPanel->itemDatas);
    EXPECT_EQ(panel->itemPanel->itemDatas->size(), 3u);
    // Shown again after the legion changed: the new values.
    go->SetActive(false);
    record = legion(7, {member(kOwn, 0)});
    record->set_money(900);
    // The new record arrives while the panel is hidden. Showing it again has to bring in the 900
    // coins and shrink the list from three members to one; values kept from the first showing
    // would fail both checks.
    infoReply(record);
    go->SetActive(true);
    frame();
    EXPECT_EQ(panel->legionCoinTx->text(), "900");
    EXPECT_EQ(panel->itemPanel->itemDatas->size(), 1u);
}

TEST_F(LegionScreenTest, AnIconOnlySaveSendsThePhotoAlone) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100)}));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    w->legionManagerBtn();
    EXPECT_TRUE(shown(w->Obj_createPanel2));
    w->GetLegIconIndex("4");
    // The save button serves two forms. Without a legion it sends a creation request, as in the
    // country test; here, opened through the manager button, it sends a change of the existing
    // legion.
    w->SaveLegionBtn();
    const auto asked = sent<protocol::LegionBaseChangeRequest>(C::MSG_LEGION_BASE_CHANGE);
    ASSERT_EQ(asked.size(), 1u);
    const auto& p = *asked[0]->params();
    EXPECT_EQ(p.photo(), "4");
    // Fields the player did not touch stay unset instead of being sent with their old values, so
    // the request changes the icon and nothing else.
    EXPECT_FALSE(p.nameSpecified());
    EXPECT_FALSE(p.countrySpecified());
    EXPECT_FALSE(p.signSpecified());
    EXPECT_FALSE(p.jointypeSpecified());
    // The refusal closes the loading overlay and lets the form save again.
    EXPECT_TRUE(w->loading());
    // The second argument is the reply's status: 4 is a refusal here, where the successful replies
    // in the search test use 1. The overlay must go on a refusal too, or the window would stay
    // covered.
    replyWith<protocol::LegionBaseChangeResponse>(C::MSG_LEGION_BASE_CHANGE, 4);
    EXPECT_FALSE(w->loading());
}

TEST_F(LegionScreenTest, SearchPagesAreAppendedOnceEachAndSuggestionsReadTheirOwnPage) {
    me().set_lv(20);
    LegionMaxWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    replyWith<protocol::LegionSuggestResponse>(C::MSG_LEGION_SUGGEST, 1, [&](auto& r) {
        r.set_data(std::make_shared<protocol::LegionSuggestResponse::Data>());
        r.data()->legion() = {legion(1, {}), legion(2, {})};
    });
    EXPECT_EQ(w->itemPanel2->itemDatas->size(), 2u);
    w->GetSearchLegionIpfText("ab1");
    w->searchLegionBtn();
    // Answers the search with page n of three. Each page carries two legions with ids of its own,
    // such as 20 and 21 for page 2, so no page repeats an entry of another.
    auto page = [&](int n) {
        replyWith<protocol::LegionSearchResponse>(C::MSG_LEGION_SEARCH, 1, [&](auto& r) {
            r.set_data(std::make_shared<protocol::LegionSearchResponse::Data>());
            r.data()->legion() = {legion(n * 10, {}), legion(n * 10 + 1, {})};
            r.data()->set_totalpage(3);
            r.data()->set_page(n);
        });
    };
    // The first page replaces the two suggestions, so the list holds 2 entries and not 4.
    page(1);
    EXPECT_EQ(w->itemPanel2->itemDatas->size(), 2u);
    for (int n = 2; n <= 4; ++n) {
        // Reaching the bottom asks for the next page. Pages 2 and 3 are answered and bring the
        // list to 2 + 2 + 2 = 6. The third pass finds page 3 of 3 already loaded and sends
        // nothing, which leaves three requests in all.
        w->ToPanelBottom();
        if (n <= 3) page(n);
    }
    EXPECT_EQ(w->curpage, 3);
    EXPECT_EQ(w->itemPanel2->itemDatas->size(), 6u);
    const auto asked = sent<protocol::LegionSearchRequest>(C::MSG_LEGION_SEARCH);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0]->params()->name(), "ab1");
    // "ab1" contains letters and goes out as a name with no id. The digits "12345" at the end of
    // the test go out as an id.
    EXPECT_FALSE(asked[0]->params()->idSpecified());
    EXPECT_EQ(asked[2]->params()->page(), 3);
    // A suggestion after the paged search shows the one suggestion page.
    w->suggestBtn();
    replyWith<protocol::LegionSuggestResponse>(C::MSG_LEGION_SUGGEST, 1, [&](auto& r) {
        r.set_data(std::make_shared<protocol::LegionSuggestResponse::Data>());
        r.data()->legion() = {legion(3, {})};
    });
    EXPECT_EQ(w->itemPanel2->itemDatas->size(), 1u);
    w->GetSearchLegionIpfText("12345");
    w->searchLegionBtn();
    const auto byId = sent<protocol::LegionSearchRequest>(C::MSG_LEGION_SEARCH);
    // The list still holds the three paged requests, so the search by id is the fourth, at index
    // 3.
    ASSERT_EQ(byId.size(), 4u);
    EXPECT_EQ(byId[3]->params()->id(), 12345);
}

TEST_F(LegionScreenTest, AnEmptySearchOrNameSendsNothing) {
    LegionMaxWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    w->GetSearchLegionIpfText("");
    w->searchLegionBtn();
    EXPECT_TRUE(sent<protocol::LegionSearchRequest>(C::MSG_LEGION_SEARCH).empty());
    // The name is cut as it is entered, so the stored value already fits: six characters of weight
    // 2 in 18 bytes. The empty name then replaces it, and saving must not fall back on the earlier
    // one.
    w->GetCreateLegionName(kWide);
    EXPECT_EQ(w->createLegionName, kWide.substr(0, 18));
    w->GetCreateLegionName("");
    w->SaveLegionBtn();
    EXPECT_TRUE(sent<protocol::LegionCreateRequest>(C::MSG_LEGION_CREATE).empty());
}

TEST_F(LegionScreenTest, ARankedScoreShowsItsTypeAndZeroBeyond32Bits) {
    auto* item = world->createObject("rank")->AddComponent<LegionRankItem>();
    protocol::Legion l;
    l.set_active(7);
    // Five billion does not fit into 32 bits. The result is 0 and not the wrapped remainder of
    // 705032704, which would look like a real score.
    l.set_weekscore(5000000000LL);
    l.set_score(42);
    item->itemType = "week";
    EXPECT_EQ(item->swtichLegscore(l), 0);
    item->itemType = "score";
    EXPECT_EQ(item->swtichLegscore(l), 42);
    item->itemType = "active";
    EXPECT_EQ(item->swtichLegscore(l), 7);
    // A type that matches none of the known ones gives 0 as well, so a 0 alone does not tell an
    // unknown type from an oversized score.
    item->itemType = "other";
    EXPECT_EQ(item->swtichLegscore(l), 0);
}

// The job buttons of one member row of the own legion.
class LegionMemberRowTest : public LegionScreenTest {
protected:
    // Finds a member's cell by id in the list as it is now, or gives null if no cell carries it.
    // The tests look the row up again after a reply, because the list may be refilled and an
    // earlier pointer may then show another member.
    LegionMemberItem* row(std::int64_t id) {
        for (const auto& cell : window->itemPanel->itemList) {
            auto* item = dynamic_cast<LegionMemberItem*>(cell.get());
            if (item && item->guid == id) return item;
        }
        return nullptr;
    }
    // Each test sets this from open before it calls row, which uses it without a null check.
    LegionMaxWindow* window = nullptr;
};

TEST_F(LegionMemberRowTest, TheHostLeavesAloneOnlyAndPromotesPastFullSecretaries) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100)}));
    window = open(0);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(row(kOwn), nullptr);
    // As the sole member the host is offered the way out. Once others are in the legion, the same
    // button turns to kHostStays.
    EXPECT_EQ(row(kOwn)->btnJobValue2, LegionMemberItem::kOut);

    // Level 2 holds two secretaries and one second host.
    infoReply(legion(7, {member(kOwn, 100), member(2, 5), member(3, 8), member(4, 8)}));
    ASSERT_NE(row(kOwn), nullptr);
    EXPECT_EQ(row(kOwn)->btnJobValue2, LegionMemberItem::kHostStays);
    // Members 3 and 4 fill both secretary places, so the promotion offered to member 2 skips that
    // job and goes on to ADJUTANT.
    LegionMemberItem* good = row(2);
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->btnJobValue1, J::LEGION_JOB_ADJUTANT);
    EXPECT_TRUE(good->btn1Cb != nullptr);  // asks first
    // With a callback set, the press leads to the question first, so no job change may have gone
    // out at this point.
    good->Btn1();
    EXPECT_TRUE(sent<protocol::LegionMemberJobChangeRequest>(C::MSG_LEGION_MEMBER_JOB_CHANGE).empty());
}

TEST_F(LegionMemberRowTest, AnotherLegionShowsNoJobButtons) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100)}));
    legions().sevLegionInfoRequest(9, true);
    infoReply(legion(9, {member(5, 100), member(6, 0)}));
    window = open(2);
    ASSERT_NE(window, nullptr);
    // The player is host, but of legion 7, while this row belongs to legion 9. The job buttons
    // must depend on both.
    LegionMemberItem* other = row(6);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(shown(other->jobBtnObj));
}

// Markup typed into a name shows in the member rows as written.
TEST_F(LegionMemberRowTest, MarkupInAMembersNameShowsAsText) {
    const std::vector<std::string> names{"<b>Ace</b>", "<color=#f00>x</color>"};
    auto first = member(2, 0), second = member(3, 0);
    first->set_nickname(names[0]);
    second->set_nickname(names[1]);
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100), first, second}));
    window = open(0);
    ASSERT_NE(window, nullptr);
    for (std::int64_t id : {2, 3}) {
        ASSERT_TRUE(row(id) && row(id)->legionM_NameTx) << id;
        const engine::ui::Text& label = *row(id)->legionM_NameTx;
        std::string shown;
        // Reads the laid-out glyphs instead of the label's text, because markup that was
        // interpreted would be missing from the glyphs but could still stand in the text. The cast
        // to char is enough since both names are plain ASCII.
        for (const engine::ui::TextGlyph& g : label.layout({600, 50}).glyphs)
            shown += static_cast<char>(g.character);
        // Ids 2 and 3 map to entries 0 and 1 of names.
        EXPECT_EQ(shown, names[id - 2]);
    }
}

// A report cell over the sample template.
TEST_F(LegionScreenTest, ReportsShowTheOwnSideFirstWithItsResultColours) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100)}));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    // Builds a report between sides a and b with the given kills. Both scores are 0, so the kills
    // decide the result. The age is in seconds before the server's present time, which comes in
    // milliseconds and is divided by 1000 to match.
    auto battle = [&](std::int64_t a, std::int32_t ak, std::int64_t b, std::int32_t bk, std::int32_t age) {
        auto r = std::make_shared<protocol::LegionBattle>();
        r->set_id("r" + std::to_string(a) + std::to_string(b));
        r->set_rtype("legion");
        r->set_aid(a);
        r->set_aname("A" + std::to_string(a));
        r->set_akill(ak);
        r->set_ascore(0);
        r->set_bid(b);
        r->set_bname("B" + std::to_string(b));
        r->set_bkill(bk);
        r->set_bscore(0);
        r->set_time(static_cast<std::int32_t>(Player::current()->plyGetCurSeverTime() / 1000 - age));
        return r;
    };
    // Fixed formats make the time text predictable. The dictionary is shared state, so the test
    // empties it again at its end to keep these entries from reaching other tests.
    Localization::Set("en", Localization::Dictionary{{"ui_legion_chat_event_time", "{0} ago"},
                                                     {"ui_time_mod_format_dh", "{0} d {1} h"}});
    protocol::LegionBattleBroadcast push;
    // The player's legion 7 is side a and wins 5 to 3. The age of 90000 s is 86400 + 3600, one day
    // and one hour.
    push.set_battle(battle(7, 5, 8, 3, 90000));
    receive(2, C::MSG_LEGION_BATTLE_BROADCAST, push);
    w->legionBattleBtn();
    frame();
    ASSERT_FALSE(w->reportItempanel->itemList.empty());
    auto* cell = dynamic_cast<LegionBattleItem*>(w->reportItempanel->itemList[0].get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->win, 1);
    EXPECT_EQ(cell->legionAresultTx->text(), Localization::Get("ui_legion_report_win"));
    EXPECT_EQ(cell->legionAresultTx->color(), LegionBattleItem::colorYellow);
    EXPECT_EQ(cell->legionBresultTx->text(), Localization::Get("ui_legion_report_lost"));
    EXPECT_EQ(cell->legionBresultTx->color(), LegionBattleItem::colorRed);
    EXPECT_EQ(cell->legionAScoreTx->text(), "5");
    EXPECT_EQ(cell->battleTime->text(), "1 d 1 h ago");  // the day-and-hour form of 90000 s

    // Seen from side b, side A is side b.
    cell->itemRefresh(LegionBattleItemData{"legionBattle", battle(8, 5, 7, 3, 10)});
    EXPECT_EQ(cell->win, -1);
    EXPECT_EQ(cell->legionAScoreTx->text(), "3");
    EXPECT_EQ(cell->legionAresultTx->color(), LegionBattleItem::colorRed);
    EXPECT_EQ(cell->legionBresultTx->color(), LegionBattleItem::colorYellow);
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(LegionScreenTest, TheReportUnfoldsInTheSameTimeAtAnyFrameRate) {
    joinAs(7, J::LEGION_JOB_LEGIONHOST, legion(7, {member(kOwn, 100)}));
    LegionMaxWindow* w = open(0);
    ASSERT_NE(w, nullptr);
    auto report = std::make_shared<protocol::LegionBattle>();
    report->set_id("r");
    report->set_rtype("legion");
    report->set_aid(7);
    report->set_akill(1);
    report->set_ascore(0);
    report->set_bid(8);
    report->set_bkill(1);
    report->set_bscore(0);
    report->set_time(0);
    protocol::LegionBattleBroadcast push;
    push.set_battle(report);
    receive(2, C::MSG_LEGION_BATTLE_BROADCAST, push);
    w->legionBattleBtn();
    frame();
    auto* cell = dynamic_cast<LegionBattleItem*>(w->reportItempanel->itemList.at(0).get());
    ASSERT_NE(cell, nullptr);
    const auto height = [&] { return cell->le->preferredHeight; };
    // Growth is measured after 0.6 s at two frame rates: 12 frames of 0.05 s and 72 frames of
    // 1/120 s. Growth by a fixed amount per frame would be six times as far along in the second
    // run.
    cell->expandItem();
    for (int i = 0; i < 12; ++i) frame(0.05);  // 20 frames a second: 0.6 s
    const float slow = height();
    for (int i = 0; i < 60; ++i) frame(0.05);  // to its end
    // The unfolding stops at the first step past kOpenHeight, so the final height lies slightly
    // above it and not exactly on it.
    EXPECT_GT(height(), LegionBattleItem::kOpenHeight);
    // The height is put back to 0 by hand so that the second run starts from the same point as the
    // first.
    cell->le->preferredHeight = 0;
    cell->expandItem();
    for (int i = 0; i < 72; ++i) frame(1.0 / 120);  // 120 frames a second: 0.6 s
    // Growth goes in steps of kStep, and the frame length shifts which step has just been taken,
    // so the two runs may differ by up to two steps.
    EXPECT_NEAR(height(), slow, LegionBattleItem::kStep * 2);
    EXPECT_GT(slow, 40.0f);
    EXPECT_LE(slow, LegionBattleItem::kOpenHeight + LegionBattleItem::kStep);
}

}  // namespace
}  // namespace game
