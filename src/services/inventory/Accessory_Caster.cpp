/*
 * Keeps the player's accessories in one master list, accessorys_Base, and derives from it the own
 * list, the sale list and the map of worn accessories per equip. A merge or removal ends in
 * updateaccessorybase, which rebuilds these views and broadcasts the update; a new filter or sort
 * key rebuilds just its own list. The views share their AccessoryClient objects with the master
 * list, so a selection mark set once shows in all of them. Requests take a hold per command, and
 * the matching reply releases it before its change set is passed on to NetResponseBase.
 */
#include "services/inventory/Accessory_Caster.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataAccessoryBase.h"
#include "data/DataEquip.h"
#include "data/EquipInfo.h"
#include "engine/Debug.h"
#include "net/Player.h"
#include "protocol/account_items/AccessoryRules.h"
#include "protocol/account_items/accessory.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/account_items/equip.h"
#include "protocol/codec/change_sets.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"

namespace game {
namespace {

using C = protocol::Commands;

// Null when the base table has no row for the accessory's number; the queries and filters below
// use this to leave such an accessory out.
std::shared_ptr<AccessoryBaseInfo> baseRow(const AccessoryClient& client) {
    return DataAccessor::instance().accBaseData()->accessoryGet(
        inventory::str(client.accessoryinfo->accessoryno()));
}

bool set(const std::optional<std::string>& field) {
    return field && !field->empty();
}

void raise(GameEvents event) {
    Messenger::Broadcast(gameEventKey(event), false);
}

}  // namespace

// Merges by id: a known record replaces its entry, an unknown one is appended, and entries the
// batch does not name stay. An empty batch returns without a rebuild or a broadcast.
void Accessory_Caster::AccessoryChange(const Records<protocol::Accessory>& accessorys) {
    if (accessorys.empty()) return;
    // Limits the matching to entries held before the batch. With 5 held, the first new record
    // lands at index 5, and later records are still compared with indexes 0 to 4 alone, not with
    // one another.
    const std::size_t n = accessorys_Base.size();
    for (const auto& record : accessorys) {
        if (!record) continue;
        // Computed anew for each record, because push_back may reallocate the vector and
        // invalidate iterators taken earlier.
        const auto end = accessorys_Base.begin() + static_cast<std::ptrdiff_t>(n);
        const auto it = std::find_if(accessorys_Base.begin(), end,
                                     [&](const Client& c) { return c->accessoryinfo->id() == record->id(); });
        // A new client object takes the old one's slot and carries its sign over, so a selection
        // survives the update. A pointer handed out earlier goes on showing the old record.
        if (it != end)
            *it = std::make_shared<AccessoryClient>(AccessoryClient{record, (*it)->sign});
        else
            accessorys_Base.push_back(
                std::make_shared<AccessoryClient>(AccessoryClient{record, std::nullopt}));
    }
    updateaccessorybase();
}

// Each listed id removes at most one entry and unknown ids are passed over. The views are rebuilt
// once, after the whole loop.
void Accessory_Caster::AccDelAccessorysByIds(const std::vector<std::string>& delaccessoryids) {
    if (delaccessoryids.empty()) return;
    for (const auto& id : delaccessoryids) {
        // Searches from the back, so among entries with an equal id the last one goes.
        const auto it = std::find_if(accessorys_Base.rbegin(), accessorys_Base.rend(),
                                     [&](const Client& c) { return c->accessoryinfo->id() == id; });
        // A reverse iterator's base() lies one element behind the one it refers to, and erase
        // needs a forward iterator. For a match at index 2, it.base() is index 3 and
        // std::next(it).base() is index 2, the match itself.
        if (it != accessorys_Base.rend()) accessorys_Base.erase(std::next(it).base());
    }
    updateaccessorybase();
}

// Rebuilds all that is derived from accessorys_Base. It has to follow a change to that list's
// entries, or the two lists and the wear map go on holding replaced or removed clients.
void Accessory_Caster::updateaccessorybase() {
    // The lists and the screens leave out an accessory whose number has no row.
    for (const auto& c : accessorys_Base)
        if (!baseRow(*c))
            engine::Debug::LogWarning("accessory " + inventory::str(c->accessoryinfo->id()) +
                                      ": no row for number " +
                                      inventory::str(c->accessoryinfo->accessoryno()));
    SlipOwnAccessory();
    SlipSaleAccessory();
    equipuseaccessorymap.clear();
    // The key is the wearer's equip id, the same one AccGetAccessorysByEquipNo looks up.
    // Accessories without a base row are grouped as well, so readers that need the row check for
    // it themselves.
    for (const auto& c : accessorys_Base)
        equipuseaccessorymap[protocol::AccessoryRules::wearerOf(*c->accessoryinfo)].push_back(c);
    // Raised last, when both lists and the wear map agree with the master list again.
    raise(GameEvents::EVT_ACCESSORY_UPDATE);
}

void Accessory_Caster::AccessoryLogout() {
    accessorys_Base.clear();
    accessorys_OwnSlip.clear();
    accessorys_SaleSlip.clear();
    equipuseaccessorymap.clear();
    usedSmall_sorttype.reset();
    saleSmall_sorttype.reset();
}

Accessory_Caster::Client Accessory_Caster::AccGetAccessory(const std::string& accessoryid) const {
    for (const auto& c : accessorys_Base)
        if (c->accessoryinfo->id() == accessoryid) return c;
    return nullptr;
}

// The caller gives an equip number, but the map is keyed by equip id, so the owned equip is
// resolved first. The result is empty without services, for an equip the player does not own and
// for one that wears nothing.
Accessory_Caster::Clients Accessory_Caster::AccGetAccessorysByEquipNo(const std::string& equipno) const {
    const ModuleServices* services = ModuleServices::current();
    const auto equip = services ? services->eqcHandle.eqcGetEquip(equipno) : nullptr;
    if (!equip) return {};
    const auto it = equipuseaccessorymap.find(inventory::str(equip->id()));
    return it == equipuseaccessorymap.end() ? Clients{} : it->second;
}

// Despite its name, pointcount is a slot index, compared with slotIdx(). An accessory without a
// base row is passed over, as if it were not in the slot.
Accessory_Caster::Client Accessory_Caster::AccGetEquipPartAccessory(const std::string& equipno,
                                                                    std::int32_t pointcount) const {
    for (const auto& c : AccGetAccessorysByEquipNo(equipno))
        if (baseRow(*c) && c->accessoryinfo->slotIdx() == pointcount) return c;
    return nullptr;
}

Accessory_Caster::Clients Accessory_Caster::AccGetAccBySuite(const std::string& suiteid) const {
    // Whole suite ids: one id inside another ("1" in "11") is another suite.
    Clients out;
    for (const auto& c : accessorys_Base)
        if (baseRow(*c) && c->accessoryinfo->suiteids() == suiteid) out.push_back(c);
    return out;
}

// Maps each suite id to the bonus steps its worn pieces reach. With a tally of 3 and steps at 2, 3
// and 5, the result holds steps 2 and 3. A suite that reaches no step gets no entry, because
// out[suiteId] is first touched when a step passes.
std::map<std::string, std::map<std::int32_t, std::vector<std::shared_ptr<AccessorySuiteDataBase>>>>
Accessory_Caster::AccGetOpenSuiteIds(const std::string& equipno) const {
    std::vector<std::shared_ptr<protocol::Accessory>> worn;
    for (const auto& c : AccGetAccessorysByEquipNo(equipno)) worn.push_back(c->accessoryinfo);
    const auto& base = *DataAccessor::instance().accBaseData();
    // The callback tells suiteTally which accessory numbers have a base row.
    const auto tally = protocol::AccessoryRules::suiteTally(
        worn, [&](std::string_view no) { return base.accessoryGet(no) != nullptr; });
    const auto& suites = *DataAccessor::instance().accSuiteData();
    std::map<std::string, std::map<std::int32_t, std::vector<std::shared_ptr<AccessorySuiteDataBase>>>> out;
    for (const auto& [suiteId, count] : tally) {
        // A tallied suite without a row in the suite table is dropped before its steps are read.
        if (!suites.accessoryGet(suiteId)) continue;
        for (const auto& [pieces, bonuses] : suites.accessoryGetSuitItemData(suiteId))
            if (count >= pieces) out[suiteId][pieces] = bonuses;
    }
    return out;
}

// Rebuilds one list from the master list in three stages: filter, sort, broadcast. The caller
// passes the list, filter and sort key that belong together, and `own` just picks the event, so
// the own and sale views stay independent.
void Accessory_Caster::slip(Clients& list, const SlipAccessoryInfo& filter,
                            const std::optional<std::string>& sortKey, bool own) {
    list.clear();
    std::shared_ptr<EquipInfo> tryRow;
    bool tryOwned = false;
    // An equip being tried on tightens the tank type filter below, but only if the player owns it;
    // otherwise tryOwned stays false and stars are not compared.
    if (const Player* player = Player::current(); player && player->curtryequip) {
        const ModuleServices* services = ModuleServices::current();
        tryOwned = services && services->eqcHandle.eqcGetEquip(*player->curtryequip);
        if (tryOwned) tryRow = DataAccessor::instance().eqpGetData()->eqpGetEquip(*player->curtryequip);
    }
    for (const auto& c : accessorys_Base) {
        const auto row = baseRow(*c);
        // Holds for both lists, whatever the filter. The row test also protects the star sort
        // below, which reads baseRow's result without checking it.
        if (!row || c->accessoryinfo->used() >= 1) continue;
        if (set(filter.limitgroup) && c->accessoryinfo->suiteids() != *filter.limitgroup) continue;
        if (set(filter.limittype) && row->type != *filter.limittype) continue;
        if (set(filter.limittanktype)) {
            const auto& types = row->tank_type;
            if (std::find(types.begin(), types.end(), *filter.limittanktype) == types.end()) continue;
            // Reached only under a tank type filter. If the owned, tried equip has star 3, an
            // accessory with tank_lv 3 stays and one with tank_lv 4 is left out. If that equip has
            // no row, nothing passes.
            if (tryOwned && (!tryRow || tryRow->star < row->tank_lv)) continue;
        }
        list.push_back(c);
    }
    // Star order is the default and "lv" the alternative, both from high to low; another key
    // leaves the master list's order. The stable sorts keep that order among equals, so rows do
    // not jump between rebuilds.
    if (!sortKey || sortKey->empty() || *sortKey == "star")
        std::stable_sort(list.begin(), list.end(), [](const Client& a, const Client& b) {
            return baseRow(*a)->star > baseRow(*b)->star;
        });
    else if (*sortKey == "lv")
        std::stable_sort(list.begin(), list.end(), [](const Client& a, const Client& b) {
            return a->accessoryinfo->lv() > b->accessoryinfo->lv();
        });
    // Goes out on each rebuild, even if the list came out empty or unchanged.
    raise(own ? GameEvents::EVT_ACCESSORY_OWNSLIP_UPDATE : GameEvents::EVT_ACCESSORY_SALESLIP_UPDATE);
}

void Accessory_Caster::SlipOwnAccessory() {
    slip(accessorys_OwnSlip, OwnAccessorySlipInfo, usedSmall_sorttype, true);
}

void Accessory_Caster::SlipSaleAccessory() {
    slip(accessorys_SaleSlip, SaleAccessorySlipInfo, saleSmall_sorttype, false);
}

// Replaces all three fields together: one passed as nullopt stops filtering instead of keeping its
// previous value.
void Accessory_Caster::AccessorySetOwnAccessSlip(std::optional<std::string> limitgroup_,
                                                 std::optional<std::string> limittype_,
                                                 std::optional<std::string> limittanktype_) {
    OwnAccessorySlipInfo = {std::move(limitgroup_), std::move(limittype_), std::move(limittanktype_)};
    SlipOwnAccessory();
}

void Accessory_Caster::AccessorySetSaleAccessSlip(std::optional<std::string> limitgroup_,
                                                  std::optional<std::string> limittype_,
                                                  std::optional<std::string> limittanktype_) {
    SaleAccessorySlipInfo = {std::move(limitgroup_), std::move(limittype_), std::move(limittanktype_)};
    SlipSaleAccessory();
}

// A nullopt key brings back the star order, which is how AccClearOwnSortType works.
void Accessory_Caster::AccSetOwnSortType(std::optional<std::string> sorttype) {
    usedSmall_sorttype = std::move(sorttype);
    SlipOwnAccessory();
}

void Accessory_Caster::AccSetSaleSortType(std::optional<std::string> sorttype) {
    saleSmall_sorttype = std::move(sorttype);
    SlipSaleAccessory();
}

// Marks the shared client object, so the lists show the sign without being rebuilt. An unknown id
// changes nothing and raises no event.
void Accessory_Caster::AccSetBaseSelectState(const std::string& accid, const std::string& sign_) {
    const auto c = AccGetAccessory(accid);
    if (!c) return;
    // An empty sign is no mark.
    c->sign = sign_.empty() ? std::nullopt : std::optional<std::string>(sign_);
    raise(GameEvents::EVT_ACCESSORY_SALE_SELECT_UPDATE);
}

// Broadcasts nothing, unlike AccSetBaseSelectState.
void Accessory_Caster::AccCleanBaseSelectState() {
    for (const auto& c : accessorys_Base) c->sign.reset();
}

bool Accessory_Caster::accRequestPending(int cmd) const {
    return GameNet::IsRequestHeld(static_cast<C>(cmd));
}

// False when the command's hold cannot be taken; the caller then returns without sending.
bool Accessory_Caster::beginRequest(int cmd, std::string_view) {
    return GameNet::TakeRequestHold(static_cast<C>(cmd));
}

void Accessory_Caster::endRequest(int cmd) {
    GameNet::ReleaseRequestHold(static_cast<C>(cmd));
}

// Sets the pattern for the requests below: take the hold, prepare the message, fill it, post it.
// The hold then stays until the response handler for the same command releases it.
void Accessory_Caster::accChangeAccessoryRequest(const std::string& equipId, int pointidx,
                                                 const std::string& accessoryid) {
    if (!beginRequest(static_cast<int>(C::MSG_ACCESSORY_CHANGE), "accChangeAccessoryRequest")) return;
    auto out = inventory::prepare<protocol::ChangeAccessoryRequest>(C::MSG_ACCESSORY_CHANGE,
                                                                    "accChangeAccessoryRequest");
    // Nothing was sent, so no reply will come to release the hold; it has to be given back here or
    // later presses would be blocked.
    if (!out) return endRequest(static_cast<int>(C::MSG_ACCESSORY_CHANGE));
    out->params().set_tankid(equipId);
    out->params().set_place(pointidx);
    out->params().set_upid(accessoryid);
    inventory::post(C::MSG_ACCESSORY_CHANGE, *out);
}

// Uses the same command as accChangeAccessoryRequest and thus the same hold: while either one
// waits for its reply, the other sends nothing.
void Accessory_Caster::accTakeOffAccessoryRequest(const std::string& equipId, int pointidx,
                                                  const std::string& accessoryid) {
    if (!beginRequest(static_cast<int>(C::MSG_ACCESSORY_CHANGE), "accTakeOffAccessoryRequest")) return;
    auto out = inventory::prepare<protocol::ChangeAccessoryRequest>(C::MSG_ACCESSORY_CHANGE,
                                                                    "accTakeOffAccessoryRequest");
    if (!out) return endRequest(static_cast<int>(C::MSG_ACCESSORY_CHANGE));
    out->params().set_tankid(equipId);
    out->params().set_place(pointidx);
    out->params().set_downid(accessoryid);
    inventory::post(C::MSG_ACCESSORY_CHANGE, *out);
}

// The accessories to be used up go out as otherids. The local list stays as it is until the reply
// brings its change and delete sets.
void Accessory_Caster::accAccessoryLvUpRequest(const std::string& accessoryid,
                                               const std::vector<std::string>& used_accessoryidmap) {
    if (!beginRequest(static_cast<int>(C::MSG_ACCESSORY_LVUP), "accAccessoryLvUpRequest")) return;
    auto out =
        inventory::prepare<protocol::AccessoryLvUpRequest>(C::MSG_ACCESSORY_LVUP, "accAccessoryLvUpRequest");
    if (!out) return endRequest(static_cast<int>(C::MSG_ACCESSORY_LVUP));
    out->params().set_id(accessoryid);
    out->params().otherids() = used_accessoryidmap;
    inventory::post(C::MSG_ACCESSORY_LVUP, *out);
}

void Accessory_Caster::accRecycleAccessoryRequest(const std::vector<std::string>& sale_accessoryidmap) {
    if (!beginRequest(static_cast<int>(C::MSG_ACCESSORY_RECYCLE), "accRecycleAccessoryRequest")) return;
    auto out = inventory::prepare<protocol::RecycleAccessoryRequest>(C::MSG_ACCESSORY_RECYCLE,
                                                                     "accRecycleAccessoryRequest");
    if (!out) return endRequest(static_cast<int>(C::MSG_ACCESSORY_RECYCLE));
    out->params().ids() = sale_accessoryidmap;
    inventory::post(C::MSG_ACCESSORY_RECYCLE, *out);
}

void Accessory_Caster::accChangeAccessoryResponse(const std::optional<Bytes>& datas) {
    if (!ModuleServices::loggedIn()) return;
    // Released before the payload is read, so the next press can go through whatever handleReply
    // makes of this reply.
    endRequest(static_cast<int>(C::MSG_ACCESSORY_CHANGE));
    inventory::handleReply<protocol::ChangeAccessoryResponse>(
        datas, "accChangeAccessoryResponse", [](const auto&, const protocol::ResponseBase& base) {
            NetResponseBase::nrbResponseBaseChange(base.change().get());
        });
}

void Accessory_Caster::accAccessoryLvUpResponse(const std::optional<Bytes>& datas) {
    if (!ModuleServices::loggedIn()) return;
    endRequest(static_cast<int>(C::MSG_ACCESSORY_LVUP));
    inventory::handleReply<protocol::AccessoryLvUpResponse>(
        datas, "accAccessoryLvUpResponse", [](const auto&, const protocol::ResponseBase& base) {
            // Goes out ahead of the change and delete sets, so the merge is not yet done when it
            // is raised.
            raise(GameEvents::EVT_ACCESSORY_LVUP_OVER);
            NetResponseBase::nrbResponseBaseChange(base.change().get());
            NetResponseBase::nrbResponseBasedelet(base.delete_().get());
        });
}

void Accessory_Caster::accRecycleAccessoryResponse(const std::optional<Bytes>& datas) {
    if (!ModuleServices::loggedIn()) return;
    endRequest(static_cast<int>(C::MSG_ACCESSORY_RECYCLE));
    inventory::handleReply<protocol::RecycleAccessoryResponse>(
        datas, "accRecycleAccessoryResponse", [](const auto&, const protocol::ResponseBase& base) {
            // nrbGetItems receives the change set before it is merged, and is skipped when the
            // reply has none.
            if (const auto& change = base.change())
                NetResponseBase::nrbGetItems(*change, nullptr, false, std::nullopt, false);
            NetResponseBase::nrbResponseBaseChange(base.change().get());
            NetResponseBase::nrbResponseBasedelet(base.delete_().get());
        });
}

}  // namespace game
