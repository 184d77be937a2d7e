/*
 * Runs the item and buff side of a local room: it swaps the player's items for the scene's fight
 * items, answers requests to use one, and applies and ends timed buffs. An item taken from the
 * item service becomes either a temporary turret or a set of buffs, depending on its number and
 * kind. Buffs live in `allBuffs`, each with the stat value from before it, so `onUpdate` can put
 * that value back when the end time passes. A turret change rebuilds the tank, after which the
 * running buffs are laid over its stats again. Results reach the client as injected broadcasts.
 */
#include <boost/json.hpp>

#include <algorithm>

#include "battle/flow/LocalRoomBase.h"
#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataItem.h"
#include "data/DataPveScene.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "engine/Debug.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/item.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_tank.h"
#include "services/ModuleServices.h"

namespace game {

using C = protocol::Commands;

namespace {

// The stats a buff raises, with how to read and write them on a tank record.
struct Stat {
    // Member pointers let one piece of code change the room's tank record and the partial update
    // that is broadcast, whichever stat is meant.
    float (protocol::RoomTank::*get)() const;
    void (protocol::RoomTank::*set)(float);
};

// Covers the stats that are put back when a buff ends. Other keys give nullopt, `ADD_HP` among
// them, so healed health stays after its buff has ended.
std::optional<Stat> restorableStat(const std::string& effectKey) {
    if (effectKey == "ADD_HARM") return Stat{&protocol::RoomTank::attack, &protocol::RoomTank::set_attack};
    if (effectKey == "ADD_ARM") return Stat{&protocol::RoomTank::armor, &protocol::RoomTank::set_armor};
    if (effectKey == "ADD_SPD") return Stat{&protocol::RoomTank::speed, &protocol::RoomTank::set_speed};
    return std::nullopt;
}

// Null when the table is absent as well as when it has no such row; callers check just the one
// result.
std::shared_ptr<BuffInfo> buffRow(const std::string& buffId) {
    const auto buffs = DataAccessor::instance().bufGetData();
    return buffs ? buffs->buffGetShared(buffId) : nullptr;
}

// The raised value: an absolute amount in mode "N", else per mille of the stat.
float raised(float stat, const BuffInfo& row) {
    // With a stat of 200 and a value of 50, mode "N" gives 250, and the other modes give 200 + 200
    // * 50 / 1000 = 210.
    const float value = static_cast<float>(HelperConversions::hlpObjectToInt(row.value));
    return stat + (row.mode == "N" ? value : stat * value / 1000.0f);
}

bool isEquipItem(const std::string& itemno) {
    const auto& kinds = ClientConfig::ITM_TYPE_EQUIPS();
    return std::find(kinds.begin(), kinds.end(), DataShop::itemTypeOf(itemno)) != kinds.end();
}

// Null while no module services exist; callers then leave the items as they are.
ItemCaster* itemService() {
    ModuleServices* services = ModuleServices::current();
    return services ? &services->itmHandle : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<protocol::Item>> LocalRoomBase::offlineItemInit(const std::string& dazItemStr) {
    std::vector<std::shared_ptr<protocol::Item>> items;
    if (dazItemStr.empty()) return items;
    // Only the text between the first and the second '_' is parsed: `a_[{"shopno":7}]_b` yields
    // `[{"shopno":7}]`. An empty text or an empty middle part means no fight items and is no
    // error.
    const auto split = dazItemStr.find('_');
    if (split == std::string::npos)
        throw LocalRoomRefused("fight items '" + dazItemStr + "' have no '_' part");
    std::string piece = dazItemStr.substr(split + 1);
    if (const auto next = piece.find('_'); next != std::string::npos) piece.resize(next);
    if (piece.empty()) return items;
    boost::system::error_code ec;
    const auto parsed = boost::json::parse(piece, ec);
    if (ec || !parsed.is_array())
        throw LocalRoomRefused("fight items '" + dazItemStr + "' are no JSON array");
    const auto shops = DataAccessor::instance().shopGetData();
    for (const auto& entry : parsed.as_array()) {
        const auto* object = entry.if_object();
        const auto* shopno = object ? object->if_contains("shopno") : nullptr;
        if (!shopno)
            throw LocalRoomRefused("fight items '" + dazItemStr + "' hold an entry without a shop number");
        const std::string itemno = shops ? shops->datGetItemno(HelperConversions::hlpTextForm(*shopno)) : "";
        auto item = std::make_shared<protocol::Item>();
        item->set_expiry(0);
        // Every fight item carries the player's id as guid; the items differ by their id, built
        // from the item number. An item number listed twice therefore gives two entries with the
        // same id.
        item->set_guid(playerId());
        item->set_itemno(itemno);
        item->set_total(1);
        item->set_id("itemid_" + itemno);
        items.push_back(item);
    }
    return items;
}

void LocalRoomBase::swapInFightItems() {
    ItemCaster* service = itemService();
    if (!service) return;
    const auto pve = DataAccessor::instance().pveSceneGetData();
    const auto row = pve ? pve->getPveScene(sceneName) : nullptr;
    const std::string fight = row ? row->fightItems : std::string();
    // Parsed before the service is touched: a malformed text raises here, while the player still
    // has the own items and `itemsSwapped_` is false.
    const auto items = offlineItemInit(fight);
    // Must be read before `gameLogout`, as this list is what `restoreOnlineItems` logs in again.
    onlineItems = service->itmGetItems();
    service->gameLogout();
    service->gameLogin(items, fight);
    itemsSwapped_ = true;
}

void LocalRoomBase::restoreOnlineItems() {
    if (!itemsSwapped_) return;
    // Cleared before the work, so a second call returns at once and cannot log in the list emptied
    // below.
    itemsSwapped_ = false;
    if (ItemCaster* service = itemService()) {
        service->gameLogout();
        service->gameLogin(onlineItems, std::nullopt);
    }
    onlineItems.clear();
}

void LocalRoomBase::offlineRoomUseItemRequest(const std::shared_ptr<protocol::Message>& request) {
    const auto use = std::dynamic_pointer_cast<protocol::RoomUseItemRequest>(request);
    ItemCaster* service = itemService();
    if (!use || !service) return;
    const auto item = service->itmGetItemById(use->itemid().value_or(""));
    // A copy, so the choice below does not depend on what the injected response does to the item.
    const std::string itemno = item && item->itemno() ? *item->itemno() : std::string();
    if (itemno.empty()) return;
    protocol::RoomUseItemResponse response;
    response.set_itemid(item->id());
    inject(C::MSG_ROOM_USE_ITEM, response);
    // This number is tested ahead of the item's kind because it stands for a different equip
    // number; other equip items are mounted under their own number.
    if (itemno == "4013")
        offlineUseTmpEquip("2601", playerId());
    else if (isEquipItem(itemno))
        offlineUseTmpEquip(itemno, playerId());
    else
        offlineUseItem(itemno, playerId());
}

bool LocalRoomBase::offlineGetBuff(const std::string& buffId, std::int64_t userId,
                                   LocalRoomBuff*& localRoomBuff) {
    for (auto& buff : allBuffs) {
        if (buff.buffid == buffId && buff.guid == userId) {
            // Points into a `std::list`, so it survives adding or removing other buffs and is
            // valid until this very entry is erased.
            localRoomBuff = &buff;
            return true;
        }
    }
    localRoomBuff = nullptr;
    return false;
}

// Applies each buff of the item row to the tank record and tells the client in two ways: one
// add-buff message per buff, then a single move broadcast with the changed stats. A missing buff
// row is skipped with a warning and the others still apply.
void LocalRoomBase::offlineUseItem(const std::string& itemNo, std::int64_t tankId) {
    const auto items = DataAccessor::instance().itmGetData();
    const auto itemRow = items ? items->datGetItem(itemNo) : nullptr;
    const auto tank = getRoomTank(tankId);
    if (!itemRow || !tank) {
        engine::Debug::LogWarning("local room: item '" + itemNo +
                                  "' for a tank or item that is not there; unused");
        return;
    }
    protocol::RoomMoveBroadcast moves;
    for (const auto& buffId : itemRow->buffList) {
        const auto row = buffRow(buffId);
        if (!row) {
            engine::Debug::LogWarning("local room: item '" + itemNo + "' names no buff row '" + buffId + "'");
            continue;
        }
        auto update = std::make_shared<protocol::RoomTank>();
        update->set_id(tankId);
        auto record = std::make_shared<protocol::RoomTank::RoomBuff>();
        record->set_buffid(buffId);
        // `duration` is added to the room clock as it stands, so it counts milliseconds, unlike
        // the cool-down below.
        std::int64_t endtime = now() + row->duration;
        LocalRoomBuff* running = nullptr;
        if (offlineGetBuff(buffId, tankId, running)) {
            // A repeated buff renews its end and does not stack.
            running->endtime = endtime;
        } else {
            // The stat is changed only on this path. Raising it again for a running buff would
            // record the raised value as `oldValue`, and the end of the buff would leave the stat
            // too high.
            LocalRoomBuff buff;
            buff.guid = tankId;
            buff.buffid = buffId;
            buff.endtime = endtime;
            if (row->effectKey == "ADD_HP") {
                buff.oldValue = static_cast<float>(tank->curHealthpoint());
                const auto max = static_cast<std::int32_t>(tank->healthpoint());
                const std::int32_t value = HelperConversions::hlpObjectToInt(row->value);
                const std::int32_t add =
                    row->mode == "N" ? value : static_cast<std::int32_t>(max * (value / 1000.0f));
                // Health is capped at the maximum: with 800 of 1000 and a per-mille value of 300,
                // 300 is added and the result is 1000, not 1100.
                tank->set_curHealthpoint(std::min(max, tank->curHealthpoint() + add));
                update->set_curHealthpoint(tank->curHealthpoint());
            } else if (const auto stat = restorableStat(row->effectKey)) {
                buff.oldValue = ((*tank).*(stat->get))();
                ((*tank).*(stat->set))(raised(buff.oldValue, *row));
                ((*update).*(stat->set))(((*tank).*(stat->get))());
            }
            // Buffs with any other effect key are stored too, without a stat change, so that their
            // end is still announced.
            allBuffs.push_back(buff);
        }
        record->set_endtime(endtime);
        update->buffs().push_back(record);
        moves.tanks().push_back(update);
        protocol::RoomAddBuffBroadcast added;
        added.set_buffid(buffId);
        added.set_endtime(endtime);
        // The item row's cool-down is in seconds; the room clock counts milliseconds.
        added.set_cdtime(now() + std::int64_t{itemRow->cdTime} * 1000);
        added.set_itemno(itemNo);
        added.set_tankid(tankId);
        inject(C::MSG_ROOM_ADD_BUFF, added);
    }
    if (!moves.tanks().empty()) inject(C::MSG_ROOM_MOVE_BROADCAST, moves);
}

// Ends the buffs whose time has come, and returns true in every case, so this base version never
// ends the room.
bool LocalRoomBase::onUpdate() {
    if (allBuffs.empty()) return true;
    protocol::RoomDelBuffBroadcast ended;
    protocol::RoomMoveBroadcast moves;
    const std::int64_t time = now();
    for (auto it = allBuffs.begin(); it != allBuffs.end();) {
        // A buff ends as soon as the clock reaches its end time: one ending at 5000 is removed at
        // 5000, not at 5001.
        if (it->endtime > time) {
            ++it;
            continue;
        }
        auto update = std::make_shared<protocol::RoomTank>();
        update->set_id(it->guid);
        auto del = std::make_shared<protocol::RoomDelBuffBroadcast::DelBuff>();
        del->set_buffid(it->buffid);
        del->set_targetid(it->guid);
        ended.delBuffs().push_back(del);
        const auto row = buffRow(it->buffid);
        const auto stat = row ? restorableStat(row->effectKey) : std::nullopt;
        // If the tank or the row is gone, the buff is still removed and its end announced; the
        // update then holds just the tank's id.
        if (const auto tank = getRoomTank(it->guid); tank && stat) {
            ((*update).*(stat->set))(it->oldValue);
            ((*tank).*(stat->set))(it->oldValue);
        }
        // `erase` returns the next entry and invalidates the old iterator, so everything needed
        // from the buff is read above.
        it = allBuffs.erase(it);
        moves.tanks().push_back(update);
    }
    if (!moves.tanks().empty()) inject(C::MSG_ROOM_MOVE_BROADCAST, moves);
    if (!ended.delBuffs().empty()) inject(C::MSG_ROOM_DEL_BUFF, ended);
    return true;
}

// Expects stats that do not yet contain the buffs, as after a rebuild; on raised stats it would
// raise them twice. With a per-mille value of 100 and a new attack of 150, `oldValue` becomes 150
// and the attack 165, so the end of the buff leads back to the new turret's value.
void LocalRoomBase::offlineResetTankProperty(protocol::RoomTank& rmTank) {
    for (auto& buff : allBuffs) {
        if (buff.guid != rmTank.id()) continue;
        const auto row = buffRow(buff.buffid);
        const auto stat = row ? restorableStat(row->effectKey) : std::nullopt;
        if (!stat) continue;
        buff.oldValue = (rmTank.*(stat->get))();
        (rmTank.*(stat->set))(raised(buff.oldValue, *row));
    }
}

void LocalRoomBase::offlineUseTmpEquip(const std::string& itemno, std::int64_t guid) {
    auto tank = getRoomTank(guid);
    if (!tank) {
        engine::Debug::LogWarning("local room: temporary turret '" + itemno +
                                  "' for a tank that is not there");
        return;
    }
    // Stored only for the first temporary turret. A second one put on over it must not replace the
    // backup, or the tank's own turret would be lost.
    if (!replaceEquipBackUp.count(guid))
        replaceEquipBackUp[guid] = NpcCreate::SimpleEquipInfo{tank->turretEquipno(), tank->turretLv(), 1};
    const auto make = [](const std::string& equipno) { return NpcCreate::makeEquip({equipno, 1, 1}); };
    const NpcCreate::Equips parts{make(tank->chassisEquipno()), make(itemno), make(tank->paintEquipno())};
    NpcCreate::tankSetEquip(&parts, tank);
    // Has to come after the rebuild and before the broadcast, which carries the whole tank and
    // should show the raised stats.
    offlineResetTankProperty(*tank);
    protocol::RoomEquipBroadcast equip;
    equip.set_tank(tank);
    inject(C::MSG_ROOM_EQUIP, equip);
}

}  // namespace game
