/*
 * Sends the equipment commands and handles their replies. Each sender first takes a hold for its
 * command and target, then prepares the envelope, fills the parameters and posts. What a reply
 * will need later is kept in static containers: purchases and part level-ups by sequence number,
 * replaced expired equipment by record id. The handlers drop a reply when nobody is logged in, let
 * inventory::handleReply decode it and sort success from refusal, and hand the change set to the
 * services in a chosen order of parts.
 */
#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "core/TurManger.h"
#include "data/DataAccessor.h"
#include "data/DataShop.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "net/GameNet.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/equip.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/codec/change_sets.h"
#include "services/ModuleServices.h"
#include "services/inventory/EquipCaster.h"
#include "services/inventory/InventoryNet.h"

namespace game {
namespace {

using C = protocol::Commands;
using P = ChangePart;
using Stat = StatisticsManager::StatisticsEvents;

// The preference of the super weapon shown in the garage (the settings' key).
constexpr const char* kShownSuperWeaponKey = "PREFS_KEY_SHOW_SWEAPONV2";

bool isTemp(const std::string& equipno) {
    return protocol::EquipRules::kindOf(equipno) == protocol::EquipKind::SuperWeapon;
}

// The success steps of a reply that only hands its change set on, in the order given.
template <class Response>
void applyInOrder(const std::optional<Bytes>& datas, std::string_view name, std::initializer_list<P> order) {
    // Checked before decoding, so without a login the reply is dropped whole: no log line, no
    // server time and no error window.
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<Response>(datas, name, [&](const auto&, const protocol::ResponseBase& base) {
        // A reply can succeed without a change set; then nothing is applied.
        if (const auto& change = base.change()) services->apply(*change, order);
    });
}

// The analytics of a pending part level-up, then the entry goes.
void recordPartLevelUp(int seq, bool quick) {
    // Pending data is found by the sequence number the reply repeats. With no entry there is
    // nothing to record, and the caller goes on with its own steps.
    const auto it = EquipCaster::requestLvupQuickFinishMap.find(seq);
    if (it == EquipCaster::requestLvupQuickFinishMap.end()) return;
    // A reference into the map entry, so the erase has to stay after the last use of these texts.
    const auto& texts = it->second;
    StatisticsManager::EventData data{{"equipId", texts.at(0)}, {"partId", texts.at(1)}};
    // A plain level-up stores two texts, equipment and part; the quick one stores four, adding the
    // item number and the count as text.
    if (quick && texts.size() >= 4) {
        data["itemno"] = texts[2];
        data["itemnum"] = texts[3];
    }
    StatisticsManager::OnEvent(quick ? Stat::EVENT_EQUIP_PART_LVUP_QUICK : Stat::EVENT_EQUIP_PART_LVUP,
                               std::move(data));
    EquipCaster::requestLvupQuickFinishMap.erase(it);
}

}  // namespace

void EquipCaster::eqphBuyEquipRequest(const std::string& shopno, int buy_type, int unitPrice, bool isDD) {
    // Taken before prepare, so a request that gets no hold logs nothing and uses up no sequence
    // number.
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_BUY, shopno)) return;
    auto out = inventory::prepare<protocol::BuyEquipRequest>(C::MSG_EQUIP_BUY, "eqphBuyEquipRequest");
    if (!out) return;
    engine::Debug::Log("buy " + shopno);
    out->params().set_productid(shopno);
    out->params().set_buytype(buy_type);
    // Stored before posting so that the entry is there when the reply looks for its sequence
    // number. The count is fixed at 1, and an older entry under the same number is overwritten.
    buyEquipInfo.insert_or_assign(out->seq, ItemCaster::BuyItemInfo{shopno, 1, unitPrice, isDD});
    inventory::post(C::MSG_EQUIP_BUY, *out);
}

void EquipCaster::eqphWareEquipRequest(const std::string& equipId, bool isReplaceExpire) {
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_USE, equipId)) return;
    auto out = inventory::prepare<protocol::WareEquipRequest>(C::MSG_EQUIP_USE, "");
    if (!out) return;
    out->params().set_equipid(equipId);
    // Kept by equipment id, not by sequence number, because the wear reply is matched through the
    // ids of the records in its change set.
    if (isReplaceExpire) replaceExpireEquipIds.push_back(equipId);
    inventory::post(C::MSG_EQUIP_USE, *out);
}

void EquipCaster::eqphEquipLvUpRequest(const std::string& equipId) {
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_LVUP, equipId)) return;
    auto out = inventory::prepare<protocol::EquipLvUpRequest>(C::MSG_EQUIP_LVUP, "eqphEquipLvUpRequest");
    if (!out) return;
    out->params().set_equipid(equipId);
    inventory::post(C::MSG_EQUIP_LVUP, *out);
}

void EquipCaster::eqphEquipLvSpeedRequest(const std::string& equipId) {
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_LVSPEED, equipId)) return;
    auto out = inventory::prepare<protocol::EquipLvSpeedRequest>(C::MSG_EQUIP_LVSPEED, "");
    if (!out) return;
    out->params().set_equipid(equipId);
    inventory::post(C::MSG_EQUIP_LVSPEED, *out);
}

void EquipCaster::eqphEquipPartLvUpRequest(const std::string& equipId, const std::string& partid,
                                           int onlyuse) {
    // The hold key joins both ids, as in "E1/P2", so two parts of the same equipment have separate
    // keys.
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_PART_LVUP, equipId + "/" + partid)) return;
    auto out = inventory::prepare<protocol::EquipPartLvUpRequest>(C::MSG_EQUIP_PART_LVUP,
                                                                  "eqphEquipPartLvUpRequest");
    if (!out) return;
    out->params().set_equipid(equipId);
    out->params().set_partid(partid);
    out->params().set_onlyuse(onlyuse);
    requestLvupQuickFinishMap.insert_or_assign(out->seq, std::vector<std::string>{equipId, partid});
    inventory::post(C::MSG_EQUIP_PART_LVUP, *out);
}

void EquipCaster::eqphEquipPartLvSpeedRequest(const std::string& equipId, const std::string& partid,
                                              const std::string& itemno, int itemnum) {
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_PART_LVSPEED, equipId + "/" + partid)) return;
    auto out = inventory::prepare<protocol::EquipPartLvSpeedRequest>(C::MSG_EQUIP_PART_LVSPEED,
                                                                     "eqphEquipPartLvSpeedRequest");
    if (!out) return;
    out->params().set_equipid(equipId);
    out->params().set_partid(partid);
    // With a count of 0 both item fields stay unset in the request; the pending entry below still
    // keeps all four texts, the count as "0".
    if (itemnum != 0) {
        out->params().set_itemno(itemno);
        out->params().set_itemnum(itemnum);
    }
    requestLvupQuickFinishMap.insert_or_assign(
        out->seq, std::vector<std::string>{equipId, partid, itemno, std::to_string(itemnum)});
    inventory::post(C::MSG_EQUIP_PART_LVSPEED, *out);
}

void EquipCaster::eqphEquipStarUpRequest(const std::string& equipId) {
    if (!GameNet::TakeRequestHold(C::MSG_EQUIP_STARUP, equipId)) return;
    auto out =
        inventory::prepare<protocol::EquipStarUpRequest>(C::MSG_EQUIP_STARUP, "eqphEquipStarUpRequest");
    if (!out) return;
    out->params().set_equipid(equipId);
    inventory::post(C::MSG_EQUIP_STARUP, *out);
}

// Matches the reply with the pending purchase for the analytics, then applies the change set
// around the got-items step. The success message and the response event go out even when the reply
// carries no change set.
void EquipCaster::eqphBuyEquipResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    const bool ok = inventory::handleReply<protocol::BuyEquipResponse>(
        datas, "eqphBuyEquipResponse",
        [&](const auto&, const protocol::ResponseBase& base) {
            const auto& change = base.change();
            if (const auto it = buyEquipInfo.find(base.seq()); it != buyEquipInfo.end() && change) {
                const ItemCaster::BuyItemInfo info = it->second;
                // The pending entry knows the shop number while the change set lists equipment
                // numbers, so the shop table translates one into the other.
                const std::string itemno = DataAccessor::instance().shopGetData()->datGetItemno(info.shopno);
                bool bought = false;
                for (const auto& e : change->equip()) {
                    if (!e || inventory::str(e->equipno()) != itemno) continue;
                    // A super weapon that arrives already worn is also set as the fight item,
                    // under its shop number.
                    if (isTemp(itemno) && e->used() == 1)
                        services->itmHandle.itmSetFightItem(info.shopno, true);
                    StatisticsManager::OnPurchase(info.shopno, info.buyCount, std::to_string(info.price),
                                                  info.isDD);
                    bought = true;
                }
                if (bought) buyEquipInfo.erase(base.seq());
            }
            if (change) {
                // The activity part goes in before the got-items step and the remaining parts
                // after it, so that step runs before this change set's items and equipment are
                // handed on.
                services->apply(*change, {P::active});
                if (!ScriptBridge::callBool("SysNoviceTask.gettaskstate", {}, false))
                    NetResponseBase::nrbGetItems(*change, inventory::closeSignIn("SignInDayWindow"), false,
                                                 std::nullopt, false);
                services->apply(*change,
                                {P::item, P::user, P::equip, P::skin, P::accessory, P::driver, P::quest});
            }
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_UI_MESSAGE_POP),
                                 Localization::Get("ui_shop_successbuy_add1"), false);
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQUIP_GETEQUIP_RESPONSE), true);
        },
        true, [](const protocol::ResponseBase& base) { buyEquipInfo.erase(base.seq()); });
    if (!ok) Messenger::Broadcast(kRefusedEvent, false);
}

// Applies user, activity and equipment parts first, then checks which of the changed records were
// asked for as replacements of expired equipment, and applies the quests last.
void EquipCaster::eqphWareEquipResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    const bool ok = inventory::handleReply<protocol::WareEquipResponse>(
        datas, "", [&](const auto&, const protocol::ResponseBase& base) {
            const auto& change = base.change();
            if (!change) return;
            services->apply(*change, {P::user, P::active, P::equip});
            bool replaced = false;
            for (const auto& e : change->equip()) {
                if (!e) continue;
                auto& ids = replaceExpireEquipIds;
                // A record whose id is not in the list was changed for another reason and is
                // passed over.
                const auto it = std::find(ids.begin(), ids.end(), e->id());
                if (it == ids.end()) continue;
                // A replaced super weapon also resets the stored choice of which one the garage
                // shows.
                if (isTemp(inventory::str(e->equipno())))
                    engine::PlayerPrefs::SetString(kShownSuperWeaponKey, "");
                ids.erase(it);
                replaced = true;
            }
            // Sent once per reply, however many records were replaced, and after the new equipment
            // was applied, so listeners find it in place.
            if (replaced) Messenger::Broadcast(gameEventKey(GameEvents::EVT_EQP_EXPIRE), false);
            services->apply(*change, {P::quest});
        });
    if (!ok) Messenger::Broadcast(kRefusedEvent, false);
}

void EquipCaster::eqphEquipLvUpResponse(const std::optional<Bytes>& datas) {
    applyInOrder<protocol::EquipLvUpResponse>(datas, "eqphEquipLvUpResponse",
                                              {P::user, P::equip, P::quest, P::active});
}

void EquipCaster::eqphEquipLvSpeedResponse(const std::optional<Bytes>& datas) {
    applyInOrder<protocol::EquipLvSpeedResponse>(datas, "",
                                                 {P::user, P::equip, P::skin, P::quest, P::active});
}

// Records the analytics, then passes the whole change set on without choosing an order of parts.
// The pointer is null when the reply has none.
void EquipCaster::eqphEquipPartLvUpResponse(const std::optional<Bytes>& datas) {
    if (!ModuleServices::loggedIn()) return;
    inventory::handleReply<protocol::EquipPartLvUpResponse>(
        datas, "eqphEquipPartLvUpResponse", [](const auto&, const protocol::ResponseBase& base) {
            recordPartLevelUp(base.seq(), false);
            NetResponseBase::nrbResponseBaseChange(base.change().get());
        });
}

// Works like the plain part level-up but records the quick event, with the item number and count,
// and applies the parts in its own order.
void EquipCaster::eqphEquipPartLvSpeedResponse(const std::optional<Bytes>& datas) {
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    // During the tutorial a failure shows nothing.
    inventory::handleReply<protocol::EquipPartLvSpeedResponse>(
        datas, "eqphEquipPartLvSpeedResponse",
        [&](const auto&, const protocol::ResponseBase& base) {
            recordPartLevelUp(base.seq(), true);
            if (const auto& change = base.change())
                services->apply(*change, {P::user, P::item, P::equip, P::skin, P::quest, P::active});
            // Follows the apply, so whatever the trigger starts sees the new part level. It is
            // sent on success even without a change set.
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_TUTORIAL_TRIGGER_KEY), 6, false);
        },
        !TurManger::instance().isTuring);
}

// Passes on the item part, which the two whole-equipment level-up replies leave out, but not the
// activity part.
void EquipCaster::eqphEquipStarUpResponse(const std::optional<Bytes>& datas) {
    applyInOrder<protocol::EquipStarUpResponse>(datas, "eqphEquipStarUpResponse",
                                                {P::user, P::equip, P::skin, P::item, P::quest});
}

}  // namespace game
