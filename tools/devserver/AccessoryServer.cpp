/*
 * Answers three accessory commands of the Logic role, each through a lambda handed to serve, which
 * receives the decoded request and the player's ledger and returns a result code. The lambdas look
 * up the player's own records with ownRecord, compare them with the configuration tables, and
 * finish their checks before they alter an accessory, so a refused request leaves the accessories
 * as they were. Alterations are reported with ledger.changed or made by the ledger itself. Costs
 * and rewards share one table lookup, by star and level.
 */
#include "AccessoryServer.h"

#include <algorithm>
#include <set>

#include "GameDataFile.h"
#include "InventoryAnswer.h"
#include "protocol/account_items/accessory_messages.h"
#include "protocol/codec/commands.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;
using namespace codes;

// The entry of a list at `index`, held to its range; null for an empty list.
std::optional<json::value> heldEntry(const std::vector<json::value>& list, std::int64_t index) {
    // Without this the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (list.empty()) return std::nullopt;
    // With three entries, index 5 gives entry 2 and index -1 gives entry 0, so a level beyond the
    // end of a table uses its last row.
    return list[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, list.size() - 1))];
}

// The cost or reward entries ([n, key, amount]) of a star- and level-keyed configuration table.
Cost byStarAndLevel(const InventoryData& data, const char* key, std::int64_t star, std::int64_t lv) {
    Cost cost;
    // Stars count from 1 and levels from 0: star 3 at level 4 reads element [2][4]. If either list
    // is empty, the cost stays empty.
    const auto byStar = heldEntry(listOf(data.config(key)), star - 1);
    const auto byLevel = byStar ? heldEntry(listOf(&*byStar), lv) : std::nullopt;  // element 0: level 0
    if (byLevel)
        for (const json::value& entry : listOf(&*byLevel)) {
            // The first element of an entry is not used, and an entry with fewer than three
            // elements is skipped.
            const std::vector<json::value> e = listOf(&entry);
            if (e.size() >= 3) cost.add(textOf(e[1]), number(&e[2]));
        }
    return cost;
}

// The tank's id is not overwritten here, just marked as unspecified, so code that compares equipid
// has to test used() as well, as change does.
void takeOff(PlayerLedger& ledger, const std::shared_ptr<Accessory>& accessory) {
    accessory->set_equipidSpecified(false);
    accessory->set_used(0);
    accessory->set_slotIdx(0);
    ledger.changed(accessory);
}

}  // namespace

// The three arguments are kept as references and must outlive this object.
AccessoryServer::AccessoryServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins)
    : data_(data), states_(states), logins_(logins) {}

void AccessoryServer::install(DevServer& server) {
    // The handlers are bound to this object, so it must stay alive, at the same address, for as
    // long as the server may call them.
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_ACCESSORY_CHANGE, bind(&AccessoryServer::change));
    server.setHandler(Role::Logic, Commands::MSG_ACCESSORY_LVUP, bind(&AccessoryServer::levelUp));
    server.setHandler(Role::Logic, Commands::MSG_ACCESSORY_RECYCLE, bind(&AccessoryServer::recycle));
}

// Wears the accessory named going up into its type's slot of an own tank, or takes the one named going
// down off the slot it sits in; a request naming both, or neither, is malformed.
void AccessoryServer::change(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<ChangeAccessoryRequest, ChangeAccessoryResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const ChangeAccessoryRequest& request, PlayerLedger& ledger, ChangeAccessoryResponse&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            const std::string upid = params->upid(), downid = params->downid();
            // The two sides are equal when both ids are given or both are missing, so past this
            // line exactly one is set.
            if (upid.empty() == downid.empty()) return kBadInput;
            std::int32_t code = kOk;
            // When no record comes back, the reason is in code, which ownRecord takes as its last
            // argument. The tank lookup below works the same way.
            const auto accessory = ownRecord(ledger.data().accessory(), upid.empty() ? downid : upid, states_,
                                             PlayerStates::Record::Accessory, code);
            if (!accessory) return code;
            const std::string tankid = params->tankid().value_or("");
            const auto tank =
                ownRecord(ledger.data().equip(), tankid, states_, PlayerStates::Record::Equip, code);
            if (!tank) return code;
            if (!downid.empty()) {
                // The tank and the place must both match what the accessory records, so a request
                // based on an outdated view does not take it off another tank.
                if (accessory->used() < 1 || accessory->equipid() != tankid ||
                    accessory->slotIdx() != params->place())
                    return kUnmet;  // not in that slot
                takeOff(ledger, accessory);
                return kOk;
            }
            // Moving an accessory to another tank therefore takes two requests, first down and
            // then up.
            if (accessory->used() >= 1) return kUnmet;  // worn already: taken off first
            const json::object* base = data_.row("accessory_base", accessory->accessoryno().value_or(""));
            if (!base) return kBadInput;
            const std::vector<json::value> slots = listOf(data_.config("accessory.slot.type"));
            const std::string type = field(base, "type") ? textOf(*field(base, "type")) : "";
            const auto slot = std::find_if(slots.begin(), slots.end(),
                                           [&](const json::value& s) { return textOf(s) == type; });
            // Places count from 1 in the order of "accessory.slot.type": the type at index 2
            // belongs in place 3. A type that is not in the list has no place and is refused.
            if (slot == slots.end() || params->place() != static_cast<std::int32_t>(slot - slots.begin()) + 1)
                return kUnmet;  // not the slot of its type
            const json::object* tankRow = data_.row("equip", tank->equipno().value_or(""));
            const std::string tankType =
                tankRow && field(tankRow, "tank_type") ? textOf(*field(tankRow, "tank_type")) : "";
            const std::vector<json::value> allowed = listOf(field(base, "tank_type"));
            // An empty list of tank types allows no tank, since none_of is true for an empty
            // range. The tank's star must also reach the "tank_lv" of the base row.
            if (std::none_of(allowed.begin(), allowed.end(),
                             [&](const json::value& t) { return textOf(t) == tankType; }) ||
                tank->star() < number(field(base, "tank_lv")))
                return kUnmet;
            // One accessory per slot of a tank.
            for (const auto& other : ledger.data().accessory())
                if (other != accessory && other->used() >= 1 && other->equipid() == tankid &&
                    other->slotIdx() == params->place())
                    takeOff(ledger, other);
            // By now the former wearer of this slot has been taken off, so the slot holds one
            // accessory again once these fields are set.
            accessory->set_equipid(tankid);
            accessory->set_used(1);
            accessory->set_slotIdx(params->place());
            ledger.changed(accessory);
            return kOk;
        });
}

void AccessoryServer::levelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<AccessoryLvUpRequest, AccessoryLvUpResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const AccessoryLvUpRequest& request, PlayerLedger& ledger, AccessoryLvUpResponse&) {
            const auto& params = request.params();
            // One request raises one accessory by one level, and a request that names other
            // accessories in otherids is refused.
            if (!params || !params->otherids().empty()) return kBadInput;
            std::int32_t code = kOk;
            const auto accessory = ownRecord(ledger.data().accessory(), params->id().value_or(""), states_,
                                             PlayerStates::Record::Accessory, code);
            if (!accessory) return code;
            const json::object* base = data_.row("accessory_base", accessory->accessoryno().value_or(""));
            if (!base) return kBadInput;
            const std::int64_t star = number(field(base, "star"), 1);
            // The cap depends on the star: star 2 reads the second entry, and a star beyond the
            // table uses the last one. An empty table refuses each level-up.
            const auto cap = heldEntry(listOf(data_.config("accessory.star.maxlv")), star - 1);
            if (!cap || accessory->lv() >= number(&*cap)) return kForbidden;  // at the cap
            // The price is looked up with the level before the step, so going from level 3 to 4
            // pays the row of level 3. Payment comes last among the checks, and the level rises
            // only if it succeeds.
            if (!ledger.pay(byStarAndLevel(data_, "accessory.lvup.cost", star, accessory->lv())))
                return kCannotPay;
            accessory->set_lv(accessory->lv() + 1);
            ledger.changed(accessory);
            return kOk;
        });
}

void AccessoryServer::recycle(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<RecycleAccessoryRequest, RecycleAccessoryResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const RecycleAccessoryRequest& request, PlayerLedger& ledger, RecycleAccessoryResponse&) {
            const auto& params = request.params();
            if (!params || params->ids().empty() || params->ids().size() > kMaxCount) return kBadInput;
            // The same id twice would pass the checks below both times and be rewarded twice, so
            // repeated ids refuse the whole request.
            const std::set<std::string> distinct(params->ids().begin(), params->ids().end());
            if (distinct.size() != params->ids().size()) return kBadInput;
            // The first loop only checks and collects, the second grants and removes. One bad id
            // thus refuses the request before anything is granted.
            std::vector<std::shared_ptr<Accessory>> recycled;
            for (const std::string& id : params->ids()) {
                std::int32_t code = kOk;
                const auto accessory =
                    ownRecord(ledger.data().accessory(), id, states_, PlayerStates::Record::Accessory, code);
                if (!accessory) return code;
                if (accessory->used() >= 1) return kUnmet;  // worn
                recycled.push_back(accessory);
            }
            const std::int64_t now = nowSeconds();
            for (const auto& accessory : recycled) {
                const json::object* base = data_.row("accessory_base", accessory->accessoryno().value_or(""));
                // The reward follows the accessory's current star and level, so it has to be read
                // before the accessory is removed.
                const Cost reward = byStarAndLevel(data_, "accessory.sell.reward",
                                                   number(field(base, "star"), 1), accessory->lv());
                for (const auto& [key, amount] : reward.amounts) ledger.grant(key, amount, 0, now);
                // The shared pointers in recycled keep the record alive while the ledger drops it.
                ledger.removeAccessory(accessory->id().value_or(""));
            }
            return kOk;
        });
}

}  // namespace devserver
