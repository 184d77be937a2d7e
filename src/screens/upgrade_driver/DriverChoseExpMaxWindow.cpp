/*
 * Lets the player pick experience cards for a driver and shows the total cost and experience of
 * the choice. A cell changes its own count in ChooseCard and broadcasts it; the window stores it
 * in the chosen map and redraws the totals, while the other cells update whether they may still be
 * chosen. The limit applies to different kinds of card, not to the number of cards. Closing sends
 * a map through one event either way: the edited one on confirm, the copy taken at opening on
 * cancel.
 */
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataItem.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/item.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/DriverLvUpMaxWindow.h"
#include "screens/upgrade_driver/DriverWindowData.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using namespace garage_ui;
using CardList = std::vector<std::pair<std::string, std::int32_t>>;

std::int32_t held(const std::string& itemno) {
    auto* services = driver_data::services();
    const auto item = services ? services->itmHandle.itmGetItem(itemno) : nullptr;
    return item ? item->total() : 0;
}

// Takes the value of the item's first buff; an item without one is worth 0.
std::int64_t experienceOf(const std::string& itemno) {
    const auto& data = DataAccessor::instance();
    const auto buffs = data.itmGetData()->datGetBuffs(itemno);
    const auto buff = buffs.empty() ? nullptr : data.bufGetData()->buffGetShared(buffs.front());
    return buff ? HelperConversions::hlpObjectToLong(std::string_view(buff->value)) : 0;
}

}  // namespace

DriverChoseExpMaxWindow::DriverChoseExpMaxWindow()
    : choose_([this](std::string no, std::int32_t count, std::int32_t kinds) {
          UpdateChooseDate(std::move(no), count, kinds);
      }) {
    WindowLevel = 25;
}

void DriverChoseExpMaxWindow::open(const WindowParams* params) {
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE), choose_);
    Window::open(params);
    // The map is shared with whoever passed it, so choices edit it in place. Without one the
    // window goes on with the map it already has, which must not be null because it is
    // dereferenced below.
    if (auto given = paramOr<ChosenCardsPtr>(params, "OldData", nullptr)) ChoosedDatas = std::move(given);
    _CurDriver = paramOr<std::shared_ptr<protocol::Driver>>(params, "CurDriver", nullptr);
    // The restore copy is a map of its own, handed back whole on cancel.
    OldData = std::make_shared<ChosenCards>(*ChoosedDatas);
    // The map's size is the number of kinds: three cards of one kind count as 1.
    ChoosedCardCount = static_cast<std::int32_t>(ChoosedDatas->size());
    UIRefresh();
}

void DriverChoseExpMaxWindow::close(bool playTween) {
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE), choose_);
    Window::close(playTween);
}

void DriverChoseExpMaxWindow::UIRefresh() {
    CardList list;
    auto* services = driver_data::services();
    if (services)
        for (const auto& item : services->itmHandle.itmGetItems()) {
            if (!item) continue;
            const std::string no = item->itemno().value_or("");
            const auto n = HelperConversions::parseInt(no);
            // Keeps item numbers 4300 to 4303, both ends included, of which the player holds at
            // least one.
            if (!n || *n < 4300 || *n > 4303 || item->total() < 1) continue;
            const std::int32_t* chosen = ChoosedDatas->find(no);
            list.emplace_back(no, chosen ? *chosen : 0);
        }
    // The callback takes its own copy of the list, so it does not depend on this call's local
    // still existing when the cells are ready.
    if (auto* panel = ExpCardItems.get())
        panel->itpRefreshItem(
            std::make_shared<PanelData>(list.begin(), list.end()), kCell, [this, list] { cellsReady(list); },
            -1, false, false);
    setText(ChooseCount, std::to_string(ChoosedCardCount) + "/" + std::to_string(kMaxKinds));
    bottomUIRefresh();
}

// Gives the cells the state that itemRefresh does not set. Until this has run, a cell from the
// pool has _CanChoose false and ignores clicks.
void DriverChoseExpMaxWindow::cellsReady(const CardList& list) {
    auto* panel = ExpCardItems.get();
    if (!panel) return;
    const auto kinds = static_cast<std::int32_t>(ChoosedDatas->size());
    std::size_t i = 0;
    for (const auto& cell : panel->itemList) {
        auto* item = cell ? cell->gameObject()->GetComponent<DriverExpCardItem>() : nullptr;
        if (!item || i >= list.size()) continue;
        // The index moves on only for cells with the card component, which keeps cells and entries
        // paired in list order.
        const bool chosen = list[i++].second > 0;
        item->_CurExpUsedCount = kinds;
        item->_isChoosed = chosen;
        // At the limit a card already chosen stays usable, so that it can still be reduced or
        // removed.
        item->_CanChoose = kinds < kMaxKinds || chosen;
    }
}

void DriverChoseExpMaxWindow::UpdateChooseDate(std::string cardNo, std::int32_t count, std::int32_t kinds) {
    // A count of 0 erases the entry instead of storing it, because the map's size is used as the
    // number of kinds.
    if (count > 0)
        ChoosedDatas->set(cardNo, count);
    else
        ChoosedDatas->erase(cardNo);
    ChoosedCardCount = kinds;
    setText(ChooseCount, std::to_string(kinds) + "/" + std::to_string(kMaxKinds));
    bottomUIRefresh();
}

// Returns cost first, then experience. The three card numbers index the configured costs: with
// costs of 10, 20 and 30, two of 4302 add 40. Other numbers add to neither sum.
std::pair<std::int64_t, std::int64_t> DriverChoseExpMaxWindow::totals(const ChosenCards& cards) {
    const auto costs = driver_data::configInts("driver.lvup.cost");
    std::int64_t cost = 0, experience = 0;
    for (const auto& [no, count] : cards.entries()) {
        const std::size_t index = no == "4301" ? 0 : no == "4302" ? 1 : no == "4303" ? 2 : 3;
        if (index > 2) continue;
        // Widened before multiplying, so a large count does not overflow 32 bits. A missing cost
        // entry counts as 0, while the experience is still added.
        cost += std::int64_t{count} * (index < costs.size() ? costs[index] : 0);
        experience += std::int64_t{count} * experienceOf(no);
    }
    return {cost, experience};
}

void DriverChoseExpMaxWindow::bottomUIRefresh() {
    const auto [cost, experience] = totals(*ChoosedDatas);
    setText(NeedCoinCount, std::to_string(cost));
    setText(CurExpTotle, std::to_string(experience));
}

void DriverChoseExpMaxWindow::MakesureChoose() {
    HelperGeneral::hlpPlyButtonSound();
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE_MAKESURE), ChoosedDatas, false);
    UIManager::UIMCloseWindow(kName, true, false);
}

// Cancel has to send the old copy, because the edits were made in the shared map itself.
void DriverChoseExpMaxWindow::CloseWindowBtn() {
    HelperGeneral::hlpPlyButtonSound();
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE_MAKESURE), OldData, false);
    UIManager::UIMCloseWindow(kName, true, false);
}

DriverExpCardItem::DriverExpCardItem()
    : others_([this](std::string no, std::int32_t count, std::int32_t kinds) {
          chooseCardBroadcase(std::move(no), count, kinds);
      }) {}

void DriverExpCardItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    Messenger::AddListener(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE), others_);
}

void DriverExpCardItem::objDisable(engine::Transform* poolroot) {
    // Pairs with the listener added in objEnable; a pooled cell must not keep reacting to other
    // cards' changes.
    Messenger::RemoveListener(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE), others_);
    _CurUseCount = _CurExpUsedCount = 0;
    _isChoosed = _CanChoose = false;
    setActive(ChooseSign, false);
    setActive(DelBtn, false);
    ObjectCache::objDisable(poolroot);
}

void DriverExpCardItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<std::pair<std::string, std::int32_t>>(&value);
    if (!entry) return;
    CurExpNo = entry->first;
    // Only the count is known here; the kinds and the right to choose follow from cellsReady.
    _CurUseCount = entry->second;
    setActive(ChooseSign, _CurUseCount >= 1);
    setActive(DelBtn, _CurUseCount >= 1);
    const auto items = DataAccessor::instance().itmGetData();
    loadIcon(ExpIcon, "icon_item", items->datGetItemIcon(CurExpNo).value_or(""));
    setText(CardName, Localization::Get(items->datGetItemName(CurExpNo).value_or("")));
    UpdateCartCount(_CurUseCount);
}

// Shows chosen over held, so 2 chosen of 7 reads 2/7.
void DriverExpCardItem::UpdateCartCount(std::int32_t count) {
    setText(CardCount, std::to_string(count) + "/" + std::to_string(held(CurExpNo)));
}

void DriverExpCardItem::chooseCardBroadcase(std::string cardNo, std::int32_t, std::int32_t kinds) {
    // The sender skips its own message and keeps its starting values, on which the arithmetic in
    // ChooseCard depends.
    if (cardNo == CurExpNo) return;
    _CurExpUsedCount = kinds;
    _isChoosed = _CurUseCount > 0;
    _CanChoose = kinds < DriverChoseExpMaxWindow::kMaxKinds || _CurUseCount > 0;
}

// Works out the new number of kinds from the state at the last change made by another card. With 2
// kinds and this card unchosen, the first and the second add both announce 3, since _isChoosed is
// still false; going back to 0 announces 2 again.
void DriverExpCardItem::ChooseCard(bool add) {
    HelperGeneral::hlpPlyButtonSound();
    if (!_CanChoose) return;
    std::int32_t kinds = _CurExpUsedCount;
    // The count stays between 0 and the number held; a click at either end still broadcasts the
    // unchanged count.
    if (add && _CurUseCount < held(CurExpNo)) ++_CurUseCount;
    if (!add && _CurUseCount > 0) --_CurUseCount;
    const bool chosen = _CurUseCount >= 1;
    if (chosen && !_isChoosed) ++kinds;
    if (!chosen && _isChoosed) --kinds;
    setActive(ChooseSign, chosen);
    setActive(DelBtn, chosen);
    Messenger::Broadcast(eventKey(GameEvents::EVT_DRIVER_EXP_CHOOSE), CurExpNo, _CurUseCount, kinds, false);
    UpdateCartCount(_CurUseCount);
}

}  // namespace game
