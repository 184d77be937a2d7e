#include "GarageFixture.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataShop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "protocol/account_items/equip.h"
#include "screens/garage/FightingEquipItem.h"
#include "screens/garage/FightingEquipWindow.h"
#include "ui/ItemPanel.h"

namespace game {
namespace {

std::shared_ptr<protocol::Equip> owned(const std::string& no, int lefttime) {
    auto e = std::make_shared<protocol::Equip>();
    e->set_id("e" + no);
    e->set_equipno(no);
    e->set_lefttime(lefttime);
    return e;
}

std::vector<std::string> numbers(const std::vector<std::shared_ptr<ShopItemInfo>>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->itemNo);
    return out;
}

// The tank change lists what the player owns with time left; temporary turrets and expired parts never.
TEST_F(GarageTest, TheTankChangeListsOwnedPartsWithTimeLeftAndNoTemporaryOnes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_chassis")), V{});  // none owned
    s().eqcLogin({owned("1002", 0), owned("2002", -1), owned("2600", -1)});
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_chassis")), V{});  // expired
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_turret")), V{"2002"});
    s().eqcUpdate({owned("1002", -1)});
    EXPECT_EQ(numbers(FightingEquipWindow::usableRows("itm_type_pd_chassis")), V{"1002"});
}

// The window opens on chassis, switches tabs once per new type, lists rows in a column as tall as the
// rows (the last one reachable), and its close button shows the opener's lock root again.
TEST_F(GarageTest, TheTankChangeWindowListsAColumnAndGivesTheLockRootBack) {
    s().eqcLogin({owned("1002", -1), owned("2002", -1)});
    auto* lockRoot = world->createObject("LockRoot");
    lockRoot->SetActive(false);
    const WindowParams params{{"lockRoot", engine::Ref<engine::GameObject>(lockRoot)}};
    UIManager::UIMShowWindow("FightingEquipWindow", &params, {});
    frame();
    auto* go = UIManager::UIMGetOpened("FightingEquipWindow");
    auto* window = go ? go->GetComponent<FightingEquipWindow>() : nullptr;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->curShopType, "itm_type_pd_chassis");
    ASSERT_TRUE(window->ItempanelObj);
    EXPECT_EQ(window->ItempanelObj->itemList.size(), 1u);
    window->OnClickFilter("itm_type_pd_turret");
    frame();
    EXPECT_EQ(window->curShopType, "itm_type_pd_turret");
    auto* cell = window->ItempanelObj->itemList.at(0)->GetComponent<FightingEquipItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_itemId, "e2002");

    // Twelve rows: the content is twelve cells tall and the view's end shows the last row whole.
    const auto rows = FightingEquipWindow::usableRows("itm_type_pd_turret");
    window->uirefreshList(std::vector(12, rows.at(0)), FightingEquipWindow::kCell);
    frame();
    auto* scroll = window->scrollContent.get();
    auto* content = scroll->content();
    const float height = 12.0f * window->ItempanelObj->cellHeight;
    EXPECT_EQ(content->sizeDelta().y, height);
    scroll->setVerticalNormalizedPosition(0);
    frame();
    const auto view = scroll->viewport()->screenRect();
    auto* lastRow =
        dynamic_cast<engine::ui::RectTransform*>(window->ItempanelObj->itemList.at(11)->transform());
    ASSERT_NE(lastRow, nullptr);
    const auto last = lastRow->screenRect();
    EXPECT_GE(last.y, view.y - 0.5f);
    EXPECT_LE(last.yMax(), view.yMax() + 0.5f);

    // The change button tells the battle screen to show its lock; the close button gives the lock back.
    int locks = 0;
    static int* counter = nullptr;
    counter = &locks;
    static const Callback<> onLock([] { ++*counter; });
    Messenger::SetListener(true, gameEventName(GameEvents::EVT_UI_LOCK_SHOW), onLock);
    cell->ChangeBtnDown();
    Messenger::SetListener(false, gameEventName(GameEvents::EVT_UI_LOCK_SHOW), onLock);
    EXPECT_EQ(locks, 1);
    window->CloseWindow();
    frame();
    EXPECT_TRUE(lockRoot->activeSelf());
    EXPECT_EQ(UIManager::UIMGetOpened("FightingEquipWindow"), nullptr);
}

}  // namespace
}  // namespace game
