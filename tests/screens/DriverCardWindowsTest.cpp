#include "EquipWorld.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataDriverSkill.h"
#include "data/DriverSkillInfo.h"
#include "data/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/account_items/item.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"
#include "screens/upgrade_driver/DriverChangeMaxWindow.h"
#include "screens/upgrade_driver/DriverInfoWindow.h"
#include "screens/upgrade_driver/DriverListCells.h"
#include "screens/upgrade_driver/DriverLvUpMaxWindow.h"
#include "screens/upgrade_driver/DriverStarUpMaxWindow.h"
#include "ui/ItemPanel.h"
#include "ui/UiTemplates.h"

namespace game {
namespace {

using C = protocol::Commands;

std::shared_ptr<protocol::Driver> driver(const std::string& no, int used, int lv) {
    auto d = std::make_shared<protocol::Driver>();
    d->set_id("d" + no);
    d->set_driverno(no);
    d->set_used(used);
    d->set_lv(lv);
    return d;
}

std::shared_ptr<protocol::Item> item(const std::string& no, int total) {
    auto i = std::make_shared<protocol::Item>();
    i->set_id("i" + no);
    i->set_itemno(no);
    i->set_total(total);
    return i;
}

template <class Cell>
std::vector<Cell*> cells(ItemPanel& panel) {
    std::vector<Cell*> out;
    for (const auto& c : panel.itemList)
        if (c && c->gameObject()->activeSelf()) out.push_back(c->gameObject()->template GetComponent<Cell>());
    return out;
}

class DriverCardWindowsTest : public EquipTest {
protected:
    static Localization::Dictionary skillTexts() {
        return {{"dskill_name_201", "Sharpshooter"},
                {"dskill_desp_201", "Raises the gun's accuracy by {0}%."},
                {"dskill_desp_202", "Repairs the tank {0} points faster."},
                {"ui_driverskill_limit_{0}", "Unlocks at {0} stars"}};
    }
    DriverLvUpMaxWindow* levelUp() {
        s().drcLogin({driver("5001", 1, 3)});
        WindowParams params{{"DriverId", std::string("d5001")}};
        return open<DriverLvUpMaxWindow>(DriverLvUpMaxWindow::kName, &params);
    }
    std::vector<std::string> slots(DriverLvUpMaxWindow& w) {
        std::vector<std::string> out;
        for (const auto& slot : w.DriverCardS) out.push_back(slot->CurCardNo.value_or("-"));
        return out;
    }
};

TEST_F(DriverCardWindowsTest, DeletingAKindMovesTheLaterKindsForward) {
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DriverLv->text(), "3");
    for (const char* no : {"4301", "4302", "4303"}) w->curData->set(no, 1);
    w->UpdateBottomCards(w->curData);
    w->DriverCardS[0]->DelCardCount();  // the last card of the first kind
    EXPECT_EQ(slots(*w), (std::vector<std::string>{"4302", "4303", "-", "-", "-", "-"}));
    w->LvUpButton();  // cards chosen: nothing is sent and the window stays
    EXPECT_TRUE(UIManager::UIMGetOpened(DriverLvUpMaxWindow::kName));
}

TEST_F(DriverCardWindowsTest, TheStarUpSendsNothingStaysOpenAndSaysSo) {
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    std::vector<std::string> toasts;
    Callback<std::string> onToast([&](std::string t) { toasts.push_back(t); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);
    w->StarUpButton();
    frame();
    auto* star = UIManager::UIMGetOpened(DriverStarUpMaxWindow::kName)->GetComponent<DriverStarUpMaxWindow>();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->DirverNo, "5001");
    const std::size_t sent = bytes.sent.size();
    star->StarUpButton();
    frame();
    EXPECT_EQ(bytes.sent.size(), sent);
    EXPECT_TRUE(UIManager::UIMGetOpened(DriverStarUpMaxWindow::kName));
    EXPECT_EQ(toasts, std::vector<std::string>{Localization::Get("ui_driver_not_available")});
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP), onToast);

    // Cancelling a choice that opened empty hands back a new empty map.
    const auto before = star->curData;
    WindowParams params{{"OldData", before}, {"DriverId", std::string("d5001")}};
    auto* choice = open<DriverStarUpChoseMaxWindow>(DriverStarUpChoseMaxWindow::kName, &params);
    ASSERT_NE(choice, nullptr);
    choice->CloseWindowBtn();
    frame();
    EXPECT_NE(star->curData, before);
    EXPECT_TRUE(star->curData->empty());
}

TEST_F(DriverCardWindowsTest, TheChoiceTotalsCountAndCancelRestoresTheChoice) {
    s().itmHandle.itmUpdate({item("4301", 3), item("4302", 2), item("4300", 1), item("4001", 5)});
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    w->curData->set("4300", 1);
    w->AddCardButton();
    frame();
    auto* choice =
        UIManager::UIMGetOpened(DriverChoseExpMaxWindow::kName)->GetComponent<DriverChoseExpMaxWindow>();
    ASSERT_NE(choice, nullptr);
    frame();
    auto list = cells<DriverExpCardItem>(*choice->ExpCardItems);
    ASSERT_EQ(list.size(), 3u);  // only the cards 4300 to 4303
    const auto of = [&](const std::string& no) -> DriverExpCardItem* {
        for (auto* c : list)
            if (c->CurExpNo == no) return c;
        return nullptr;
    };
    auto* of4301 = of("4301");
    auto* of4302 = of("4302");
    ASSERT_TRUE(of4301 && of4302);
    of4301->ChooseCard(true);
    of4301->ChooseCard(true);
    of4302->ChooseCard(true);
    // 2 × 4301 (100 and 500 each) and 1 × 4302 (300 and 2000); 4300 adds nothing.
    EXPECT_EQ(choice->NeedCoinCount->text(), "500");
    EXPECT_EQ(choice->CurExpTotle->text(), "3000");
    EXPECT_EQ(choice->ChooseCount->text(), "3/6");
    EXPECT_EQ(w->curData->size(), 3u);  // edited in place

    choice->CloseWindowBtn();
    frame();
    ASSERT_EQ(w->curData->size(), 1u);
    EXPECT_EQ(*w->curData->find("4300"), 1);
    EXPECT_EQ(slots(*w)[0], "4300");
}

TEST_F(DriverCardWindowsTest, WithSixKindsChosenAnUnchosenCellIgnoresTaps) {
    s().itmHandle.itmUpdate({item("4301", 3)});
    auto* w = levelUp();
    ASSERT_NE(w, nullptr);
    for (const char* no : {"a", "b", "c", "d", "e", "f"}) w->curData->set(no, 1);
    w->AddCardButton();
    frame();
    frame();
    auto* choice =
        UIManager::UIMGetOpened(DriverChoseExpMaxWindow::kName)->GetComponent<DriverChoseExpMaxWindow>();
    auto list = cells<DriverExpCardItem>(*choice->ExpCardItems);
    ASSERT_EQ(list.size(), 1u);
    list[0]->ChooseCard(true);
    EXPECT_EQ(list[0]->_CurUseCount, 0);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE), std::string("a"), 0, 5, false);
    list[0]->ChooseCard(true);
    EXPECT_EQ(list[0]->_CurUseCount, 1);
}

TEST_F(DriverCardWindowsTest, TheChangeWindowListsUnseatedDriversByLevelAndSendsTheSeatChange) {
    s().drcLogin({driver("5001", 1, 2), driver("5002", 0, 1), driver("5003", 0, 4), driver("5004", 0, 2)});
    WindowParams params{{"Idx", 2}};
    auto* w = open<DriverChangeMaxWindow>(DriverChangeMaxWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    frame();
    auto list = cells<DriverChangeItem>(*w->DirverChangeItemPanel);
    std::vector<std::string> ids;
    for (auto* c : list) ids.push_back(c->curDriverId);
    EXPECT_EQ(ids, (std::vector<std::string>{"d5003", "d5004", "d5002"}));
    w->ChangeDirverType("gunner");
    frame();
    list = cells<DriverChangeItem>(*w->DirverChangeItemPanel);
    ASSERT_EQ(list.size(), 1u);  // 5003 is the unseated gunner
    list[0]->curToggle->setIsOn(true);
    w->ChangeDriverMethod();
    ASSERT_EQ(sentOf(C::MSG_DRIVER_CHANGE), 1u);
    const auto sent = bytes.last<protocol::ChangeDriverRequest>(static_cast<int>(C::MSG_DRIVER_CHANGE));
    EXPECT_EQ(sent->params()->upid(), "d5003");
    EXPECT_EQ(sent->params()->downid(), "");
    EXPECT_EQ(sent->params()->place(), 2);

    WindowParams locked{{"Idx", 4}, {"DriverId", std::string("Lock")}};
    w = open<DriverChangeMaxWindow>(DriverChangeMaxWindow::kName, &locked);
    frame();
    cells<DriverChangeItem>(*w->DirverChangeItemPanel)[0]->curToggle->setIsOn(true);
    w->ChangeDriverMethod();
    EXPECT_EQ(sentOf(C::MSG_DRIVER_CHANGE), 1u);
}

TEST_F(DriverCardWindowsTest, TheInfoWindowShowsTheBareLevelAndTheSkillAtIt) {
    Localization::Set(
        "en", Localization::Dictionary{{"buff_desp_201", "Damage +{0}%"}, {"driver_name_5001", "Viktor"}});
    WindowParams params{{"Driver", driver("5001", 0, 4)}};
    auto* w = open<DriverInfoWindow>(DriverInfoWindow::kName, &params);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DriverLvCount->text(), "4");
    EXPECT_EQ(w->DriverName->text(), "Viktor");
    EXPECT_EQ(w->DriverSkillDes->text(), "Damage +3.00%");  // mode "P": value 30 in tenths
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(DriverCardWindowsTest, TheLevelUpWindowShowsTheDriversSkillsFromTheirKeys) {
    Localization::Set("en", skillTexts());
    auto* w = levelUp();  // 5001 at level 3
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->DriverSkillsItemPanel.get(), nullptr);
    const auto skills = cells<DriverSkillItem>(*w->DriverSkillsItemPanel);
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->SkillName->text(), "Sharpshooter");
    EXPECT_EQ(skills[0]->SkillDes->text(), "Raises the gun's accuracy by 4.50%.");  // (30 + 3 * 5) / 10
    EXPECT_EQ(skills[1]->SkillDes->text(), "Repairs the tank 4 points faster.");    // 1 + 3
    Localization::Set("", Localization::Dictionary{});
}

TEST_F(DriverCardWindowsTest, ASkillIconShowsItsStateAndOnlyOneThatCanBePickedSelects) {
    struct Case {
        bool isOn, isHas, canHit;
        bool onShown, lockShown, evtShown;
    };
    const Case cases[] = {
        {true, true, true, true, false, false},     // owned and on
        {false, true, true, true, true, false},     // owned, below its star limit
        {true, false, true, true, false, false},    // not owned, on
        {false, false, false, false, false, true},  // not owned, off, read only
    };
    std::vector<std::string> selected;
    Callback<std::string> onSelect([&](std::string no) { selected.push_back(no); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_DRIVER_SKILL_SELECT), onSelect);
    auto* templ = UiTemplates::current().load("Prefab/UI/Panel/DriverSkillIconItem");
    ASSERT_NE(templ, nullptr);
    for (const auto& c : cases) {
        auto* go = engine::Object::Instantiate(*templ);
        go->SetActive(true);
        auto* cell = go->GetComponent<DriverSkillIconItem>();
        cell->itemRefresh(DriverSkillSign{"icon_dskill_202", c.isOn, 1, "202", c.canHit, c.isHas, "Reads"});
        EXPECT_EQ(cell->isOnObj->activeSelf(), c.onShown) << c.isOn << c.isHas;
        EXPECT_EQ(cell->LockObj->activeSelf(), c.lockShown) << c.isOn << c.isHas;
        EXPECT_EQ(cell->EvtBtn->activeSelf(), c.evtShown) << c.canHit;
        EXPECT_EQ(cell->curtoggle->interactable(), c.canHit);
        selected.clear();
        cell->Select(true);
        cell->Select(true);  // already selected: once
        EXPECT_EQ(selected, c.canHit ? std::vector<std::string>{"202"} : std::vector<std::string>{});
        engine::Object::DestroyImmediate(go);
    }
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_DRIVER_SKILL_SELECT), onSelect);
}

TEST_F(DriverCardWindowsTest, ASkillCellFormatsItsModeAndANameCellSelectsOnlyWhenTurnedOn) {
    DriverSkillInfo skill = DataAccessor::instance().driverskillGetData()->driverSkillGet("201");
    skill.driverskillmode = "Z";
    skill.driverskillvalue = 3;
    skill.driverskilllvadd = "LV*2";
    EXPECT_EQ(DriverSkillItem::getDriverSkillCountDes(skill, 4), "11");
    skill.driverskillmode = "P";
    skill.driverskillvalue = 50;
    skill.driverskilllvadd = "LV*5";
    EXPECT_EQ(DriverSkillItem::getDriverSkillCountDes(skill, 2), "6.00");
    skill.driverskillmode = "";
    EXPECT_EQ(DriverSkillItem::getDriverSkillCountDes(skill, 2), "");

    for (const char* cell : {"DriverSkillItem", "DriverNameItem", "DriverDataItem"})
        EXPECT_NE(UiTemplates::current().load(std::string("Prefab/UI/Panel/") + cell), nullptr) << cell;

    std::vector<std::string> selected;
    Callback<std::string> onSelect([&](std::string no) { selected.push_back(no); });
    Messenger::AddListener(gameEventKey(GameEvents::EVT_DRIVER_SELECT), onSelect);
    auto* go = world->createObject("NameCell");
    auto* cell = go->AddComponent<DriverNameItem>();
    cell->curDriverNo = "5002";
    cell->Select(false);
    EXPECT_TRUE(selected.empty());
    cell->Select(true);
    cell->Select(true);  // already selected: once
    EXPECT_EQ(selected, std::vector<std::string>{"5002"});
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_DRIVER_SELECT), onSelect);
}

}  // namespace
}  // namespace game
