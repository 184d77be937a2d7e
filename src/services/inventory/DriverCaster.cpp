/*
 * Holds the player's drivers and a map from place to driver, which is rebuilt from the list after
 * each update or removal, before EVT_DRV_UPDATE goes out. Each request takes a network hold, then
 * prepares, fills and posts its message; the driver list itself is not touched at that point. The
 * four replies share driverReply, which reports analytics where wanted and hands the change set to
 * ModuleServices::apply in the order given by the reply.
 */
#include "services/inventory/DriverCaster.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataDriver.h"
#include "data/DriverInfo.h"
#include "engine/Debug.h"
#include "net/GameNet.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/DriverSkinRules.h"
#include "protocol/account_items/driver.h"
#include "protocol/account_items/driver_messages.h"
#include "protocol/codec/change_sets.h"
#include "services/ModuleServices.h"
#include "services/inventory/InventoryNet.h"

namespace game {
namespace {

using C = protocol::Commands;
using P = ChangePart;
using Stat = StatisticsManager::StatisticsEvents;

// The success steps shared by the four replies: per driver the analytics event (when given) before
// the merge, then the change set in the reply's order.
template <class Response>
void driverReply(const std::optional<Bytes>& datas, std::string_view name, std::optional<Stat> perDriver,
                 std::initializer_list<P> order) {
    // Without a logged-in player the reply is dropped before its payload is looked at.
    auto* services = ModuleServices::loggedIn();
    if (!services) return;
    inventory::handleReply<Response>(datas, name, [&](const auto&, const protocol::ResponseBase& base) {
        const auto& change = base.change();
        // A reply without a change set reports no analytics and merges nothing.
        if (!change) return;
        // One event goes out per driver record in the change set, so a reply that carries two
        // drivers reports twice.
        if (perDriver)
            for (const auto& d : change->driver())
                if (d) StatisticsManager::OnEvent(*perDriver, {{"driverno", inventory::str(d->driverno())}});
        services->apply(*change, order);
    });
}

}  // namespace

void DriverCaster::rebuildPlaces() {
    // Built anew from the whole list instead of being patched, so a driver who changed place
    // leaves no stale entry under the old one.
    placeDriverMap_ = protocol::DriverSkinRules::placeMap(drivers_);
}

// An empty list takes the records over as they are and adds none to newDrivers. Otherwise a record
// replaces the driver with its id or is appended, and just the appended ones are noted in
// newDrivers.
void DriverCaster::drcUpdate(const Records<protocol::Driver>& drivers) {
    if (drivers_.empty()) {
        drivers_ = drivers;
    } else {
        // Limits the matching to drivers held before the update: with 3 held, an unknown id is
        // appended at index 3 and later records are still compared with indexes 0 to 2. The inner
        // loop does not stop at a hit, so each held entry with that id is replaced.
        const std::size_t n = drivers_.size();
        for (const auto& record : drivers) {
            if (!record) continue;
            bool matched = false;
            for (std::size_t i = 0; i < n; ++i)
                if (drivers_[i] && drivers_[i]->id() == record->id()) {
                    drivers_[i] = record;
                    matched = true;
                }
            if (!matched) {
                drivers_.push_back(record);
                newDrivers.push_back(record);
            }
        }
    }
    rebuildPlaces();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRV_UPDATE), false);
}

void DriverCaster::drcRmoveDriver(const std::vector<std::string>& driverIds) {
    // Null entries are kept, and ids that match no driver are ignored. The rebuild and the
    // broadcast follow either way.
    std::erase_if(drivers_, [&](const auto& d) {
        return d && std::find(driverIds.begin(), driverIds.end(), d->id()) != driverIds.end();
    });
    // A removed driver must not stay seated.
    rebuildPlaces();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_DRV_UPDATE), false);
}

// Null when nobody sits at the place.
std::shared_ptr<protocol::Driver> DriverCaster::drcGetDriverByPlace(std::int32_t place) const {
    const auto it = placeDriverMap_.find(place);
    return it == placeDriverMap_.end() ? nullptr : it->second;
}

// Searches by driver number, while drcUpdate and drcRmoveDriver match by record id. The first
// match wins.
std::shared_ptr<protocol::Driver> DriverCaster::drcGetDriver(const std::string& driverNo) const {
    for (const auto& d : drivers_)
        if (d && d->driverno() == driverNo) return d;
    return nullptr;
}

bool DriverCaster::drcGetIsDriverUsed(const std::string& driverNo) const {
    return std::any_of(drivers_.begin(), drivers_.end(),
                       [&](const auto& d) { return d && d->driverno() == driverNo && d->used() > 0; });
}

// Follows each seated driver to its table row, from there to its skills and from each skill to a
// buff, and keeps the driver if a buff has the wanted effectKey. A missing row drops that driver,
// a missing buff just that skill; both are logged and the search goes on.
Records<protocol::Driver> DriverCaster::drcGetDriversByEffectKey(const std::string& effectKey) const {
    Records<protocol::Driver> out;
    const auto& driverTable = *DataAccessor::instance().driverGetData();
    const auto& buffs = *DataAccessor::instance().bufGetData();
    for (const auto& d : drivers_) {
        // A used() above 0 counts as seated, the same test as in drcGetIsDriverUsed.
        if (!d || d->used() <= 0) continue;
        const auto row = driverTable.driverGet(inventory::str(d->driverno()));
        if (!row) {
            engine::Debug::LogWarning("seated driver " + inventory::str(d->driverno()) +
                                      " has no row: skipped");
            continue;
        }
        // A row without a skill list is treated as having no skills.
        for (const auto& skill : row->driverSkillKey.value_or(std::vector<std::string>{})) {
            const auto buff = buffs.buffGetShared(skill);
            if (!buff) {
                engine::Debug::LogWarning("driver skill " + skill + " has no buff row: skipped");
                continue;
            }
            if (buff->effectKey == effectKey) {
                out.push_back(d);
                // One matching skill is enough; without the break a driver with two such skills
                // would be listed twice.
                break;
            }
        }
    }
    return out;
}

void DriverCaster::drcDriverLvSpeedRequest(const std::string& driverid) {
    // The hold is taken for the command together with the driver id. If it is refused, nothing is
    // sent.
    if (!GameNet::TakeRequestHold(C::MSG_DRIVER_LVSPEED, driverid)) return;
    auto out =
        inventory::prepare<protocol::DriverLvSpeedRequest>(C::MSG_DRIVER_LVSPEED, "drcDriverLvSpeedRequest");
    if (!out) return;
    out->params().set_id(driverid);
    inventory::post(C::MSG_DRIVER_LVSPEED, *out);
}

void DriverCaster::drcDriverLvUpRequest(const std::string& driverid) {
    if (!GameNet::TakeRequestHold(C::MSG_DRIVER_LVUP, driverid)) return;
    auto out = inventory::prepare<protocol::DriverLvUpRequest>(C::MSG_DRIVER_LVUP, "drcDriverLvUpRequest");
    if (!out) return;
    out->params().set_driverid(driverid);
    inventory::post(C::MSG_DRIVER_LVUP, *out);
}

void DriverCaster::drcChangeDriverRequest(const std::string& updriverid, const std::string& downdriverid,
                                          int curplace) {
    // Taken for the command alone, since a change names two drivers, one going up and one coming
    // down.
    if (!GameNet::TakeRequestHold(C::MSG_DRIVER_CHANGE)) return;
    auto out =
        inventory::prepare<protocol::ChangeDriverRequest>(C::MSG_DRIVER_CHANGE, "drcChangeDriverRequest");
    if (!out) return;
    out->params().set_upid(updriverid);
    out->params().set_downid(downdriverid);
    out->params().set_place(curplace);
    inventory::post(C::MSG_DRIVER_CHANGE, *out);
}

// The driver number serves both as the hold's key and as the productid sent.
void DriverCaster::drcBuyDriverRequest(const std::string& driverNo, int buytype) {
    if (!GameNet::TakeRequestHold(C::MSG_DRIVER_BUY, driverNo)) return;
    auto out = inventory::prepare<protocol::BuyDriverRequest>(C::MSG_DRIVER_BUY, "drcBuyDriverRequest");
    if (!out) return;
    out->params().set_productid(driverNo);
    out->params().set_buytype(buytype);
    inventory::post(C::MSG_DRIVER_BUY, *out);
}

void DriverCaster::drcDriverLvSpeedResponse(const std::optional<Bytes>& datas) {
    driverReply<protocol::DriverLvSpeedResponse>(
        datas, "drcDriverLvSpeedResponse", Stat::EVENT_DRIVER_LVUP_QUICK,
        {P::equip, P::skin, P::user, P::item, P::driver, P::quest, P::active});
}

void DriverCaster::drcDriverLvUpResponse(const std::optional<Bytes>& datas) {
    driverReply<protocol::DriverLvUpResponse>(
        datas, "drcDriverLvUpResponse", Stat::EVENT_DRIVER_LVUP,
        {P::equip, P::skin, P::user, P::item, P::driver, P::quest, P::active});
}

// Merges drivers before items, whereas the two level replies above merge items first. It passes no
// analytics event, so a change of driver is not reported.
void DriverCaster::drcChangeDriverResponse(const std::optional<Bytes>& datas) {
    driverReply<protocol::ChangeDriverResponse>(
        datas, "drcChangeDriverResponse", std::nullopt,
        {P::equip, P::skin, P::user, P::driver, P::item, P::quest, P::active});
}

// Uses the merge order of drcChangeDriverResponse, but reports each driver in the change set as
// bought.
void DriverCaster::drcBuyDriverResponse(const std::optional<Bytes>& datas) {
    driverReply<protocol::BuyDriverResponse>(
        datas, "drcBuyDriverResponse", Stat::EVENT_DRIVER_BUY,
        {P::equip, P::skin, P::user, P::driver, P::item, P::quest, P::active});
}

}  // namespace game
