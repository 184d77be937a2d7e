/*
 * Keeps the player's item list in step with the server and passes questions about the battle-item
 * choice on to the script module. Change sets arrive in itmUpdate, which tells the scripts, merges
 * the records into items_ and raises events and analytics for what was gained or used. Lookups
 * read the same items_ and hand back shared records, or null when nothing matches. Logout empties
 * the list, so the next login starts with a plain first fill.
 */
#include "services/inventory/ItemCaster.h"

#include "services/inventory/InventoryNet.h"

#include <algorithm>

#include "core/ClientConfig.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataShop.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "lua/Util.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/item.h"

namespace game {
namespace {

// An absent total counts as 0; a negative one too, with a warning.
std::int32_t totalOf(const protocol::Item& item) {
    const std::int32_t total = item.totalSpecified() ? item.total() : 0;
    if (total >= 0) return total;
    engine::Debug::LogWarning("item " + inventory::str(item.itemno()) +
                              " has a negative total: counted as 0");
    return 0;
}

// Null records are skipped before pred sees them, so a predicate gets a real item; the first match
// in list order wins.
template <class Pred>
std::shared_ptr<protocol::Item> firstOf(const Records<protocol::Item>& items, Pred pred) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i && pred(*i); });
    return it == items.end() ? nullptr : *it;
}

}  // namespace

// dataExt wins when it is there and not empty; otherwise the choice comes from the local
// preferences. Only the local one is checked by itmChkFightItems, which runs after itmUpdate has
// passed the items to the scripts.
void ItemCaster::gameLogin(const Records<protocol::Item>& items, const std::optional<std::string>& dataExt) {
    Util::CallMethodP("ItemCaster.itemNumInBattleClear");
    const bool fromPrefs = !dataExt || dataExt->empty();
    if (fromPrefs)
        itmParserTakeItemConfig(engine::PlayerPrefs::GetString(CONF_FIGHT_ITEMS_KEY), false);
    else
        itmParserTakeItemConfig(*dataExt, true);
    itmUpdate(items);
    if (fromPrefs) itmChkFightItems();
}

void ItemCaster::gameLogout() {
    Util::CallMethodP("ItemCaster.ItemLogout");
    items_.clear();
}

// Takes partial updates: a held item that is not in the list stays as it is, and a total of 0
// removes a held item. An empty list returns at once, with no script call and no event.
void ItemCaster::itmUpdate(const Records<protocol::Item>& items) {
    if (items.empty()) return;
    // The script module sees the change before the core list does.
    Util::CallMethodP("ItemCaster.ItemUpdate", Util::NewRecordTable(items));
    // With nothing held the list is taken over whole, without per-item events or analytics; only
    // EVT_ITM_UPDATE follows.
    if (items_.empty()) {
        items_ = items;
    } else {
        for (const auto& record : items) {
            if (!record) continue;
            const auto found = std::find_if(items_.rbegin(), items_.rend(), [&](const auto& held) {
                return held && held->itemno() == record->itemno();
            });
            const std::string& itemno = inventory::str(record->itemno());
            if (found == items_.rend()) {
                items_.push_back(record);
                Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_AUTO_BUY), itemno, false);
                continue;
            }
            // Both totals are read before the list changes, because found no longer leads to the
            // old record once it is replaced or erased. Held 5 and reported 2 gives used = 3; held
            // 5 and reported 0 erases the item and gives used = 5.
            const std::int32_t oldTotal = totalOf(**found);
            const std::int32_t newTotal = totalOf(*record);
            // found is a reverse iterator, whose base() lies one past its element; std::next steps
            // it so that base() is the very element erase must remove.
            if (newTotal != 0)
                *found = record;
            else
                items_.erase(std::next(found).base());
            const std::int32_t used = oldTotal - newTotal;
            if (used >= 1) {
                // Types listed as equipment are left out of the consume event, but their use still
                // reaches the statistics.
                const auto& equips = ClientConfig::ITM_TYPE_EQUIPS();
                if (std::find(equips.begin(), equips.end(), DataShop::itemTypeOf(itemno)) == equips.end())
                    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_CONSUME_ITEM), itemno, used, false);
                StatisticsManager::OnUse(itemno, used);
            } else {
                Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_AUTO_BUY), itemno, false);
            }
        }
    }
    // Raised once per non-empty call, after the whole merge, so listeners read a finished list.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_ITM_UPDATE), false);
}

std::shared_ptr<protocol::Item> ItemCaster::itmGetItem(const std::string& itemno) const {
    return firstOf(items_, [&](const protocol::Item& i) { return i.itemno() == itemno; });
}

std::shared_ptr<protocol::Item> ItemCaster::itmGetItemNonzero(const std::string& itemno) const {
    return firstOf(items_, [&](const protocol::Item& i) { return i.itemno() == itemno && i.total() != 0; });
}

std::shared_ptr<protocol::Item> ItemCaster::itmGetItemById(const std::string& itemId) const {
    return firstOf(items_, [&](const protocol::Item& i) { return i.id() == itemId; });
}

void ItemCaster::itmParserTakeItemConfig(const std::string& fightItemsStr, bool isTmpFocus) {
    Util::CallMethodP("ItemCaster.itmParserTakeItemConfig", fightItemsStr, isTmpFocus);
}

void ItemCaster::itmChkFightItems() {
    Util::CallMethodP("ItemCaster.itmChkFightItems");
}

void ItemCaster::itmBattleEnter() {
    Util::CallMethodP("ItemCaster.itmBattleEnter");
}

void ItemCaster::itmBattleOutLeave() {
    Util::CallMethodP("ItemCaster.itemNumInBattleClear");
}

int ItemCaster::itmBattleGetItemCount(const std::string& itemno) {
    return Util::CallMethodPRet<int>("ItemCaster.itmBattleGetItemCount", itemno);
}

bool ItemCaster::itmIsTokenFightItem(const std::string& shopno) {
    return Util::CallMethodPRet<bool>("ItemCaster.itmIsTokenFightItem", shopno);
}

std::string ItemCaster::itmTokenWeaponFightItem() {
    return Util::CallMethodPRet<std::string>("ItemCaster.itmTokenWeaponFightItem");
}

std::vector<std::string> ItemCaster::itmGetFightItems() {
    return Util::CallMethodPRetList<std::string>("ItemCaster.itmGetFightItems");
}

std::vector<std::string> ItemCaster::itmGetFightItemForServer() {
    return Util::CallMethodPRetList<std::string>("ItemCaster.itmGetFightItemForServer");
}

void ItemCaster::itmSetFightItem(const std::string& shopno, bool isPush) {
    Util::CallMethodP("ItemCaster.itmSetFightItem", shopno, isPush);
}

bool ItemCaster::itmIsFightItemTypeMax(bool isWeaponItem) {
    return Util::CallMethodPRet<bool>("ItemCaster:itmIsFightItemTypeMax", isWeaponItem);
}

bool ItemCaster::itmCanTakeFightItem(const std::string& shopno) {
    return Util::CallMethodPRet<bool>("GameHelper.itmCanTakeFightItem", shopno);
}

}  // namespace game
