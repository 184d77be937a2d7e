#include "PlayerStates.h"

#include <boost/json.hpp>

#include <algorithm>

#include "protocol/account_items/EquipRules.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;

std::int64_t number(const json::object& o, const char* key, std::int64_t fallback) {
    const json::value* v = o.if_contains(key);
    return v && v->is_number() ? v->to_number<std::int64_t>() : fallback;
}

void seed(EnterGameResponse::Data& data, const json::object& inventory, std::int64_t& guid) {
    User& user = *data.user();
    user.set_exp(number(inventory, "exp", user.exp()));
    user.set_dollar(number(inventory, "dollar", user.dollar()));
    user.set_crystal(number(inventory, "crystal", user.crystal()));
    if (const json::value* items = inventory.if_contains("items"); items && items->is_object()) {
        data.item().clear();
        for (const auto& [itemno, total] : items->as_object()) {
            auto item = std::make_shared<Item>();
            item->set_id(std::to_string(++guid));
            item->set_guid(guid);
            item->set_itemno(std::string(itemno));
            item->set_total(static_cast<std::int32_t>(total.to_number<std::int64_t>()));
            item->set_lv(1);
            data.item().push_back(item);
        }
    }
    if (const json::value* equips = inventory.if_contains("equips"); equips && equips->is_array()) {
        data.equip().clear();
        for (const json::value& entry : equips->as_array()) {
            const json::object& o = entry.as_object();
            auto equip = std::make_shared<Equip>();
            equip->set_id(json::value_to<std::string>(o.at("id")));
            equip->set_guid(++guid);
            equip->set_equipno(json::value_to<std::string>(o.at("equipno")));
            equip->set_lv(1);
            equip->set_star(1);
            equip->set_used(static_cast<std::int32_t>(number(o, "used", 0)));
            equip->set_lefttime(static_cast<std::int32_t>(number(o, "lefttime", -1)));
            data.equip().push_back(equip);
        }
    }
    if (const json::value* drivers = inventory.if_contains("drivers"); drivers && drivers->is_array()) {
        data.driver().clear();
        for (const json::value& entry : drivers->as_array()) {
            const json::object& o = entry.as_object();
            auto driver = std::make_shared<Driver>();
            driver->set_id(json::value_to<std::string>(o.at("id")));
            driver->set_guid(++guid);
            driver->set_driverno(json::value_to<std::string>(o.at("driverno")));
            driver->set_lv(static_cast<std::int32_t>(number(o, "lv", 1)));
            driver->set_used(static_cast<std::int32_t>(number(o, "used", 0)));
            driver->set_lvtime(static_cast<std::int32_t>(number(o, "lvtime", 0)));
            data.driver().push_back(driver);
        }
    }
}

}  // namespace

PlayerStates::PlayerStates(AccountStore& accounts, const EnterGameSnapshot& snapshot)
    : accounts_(accounts), snapshot_(snapshot) {}

std::shared_ptr<PlayerStates::Data> PlayerStates::get(const PlayerAccount& account) {
    if (const auto it = states_.find(account.id); it != states_.end()) return it->second;
    auto data = snapshot_.data(account);
    if (!account.inventory.empty()) {
        std::int64_t guid = account.id * 1000 + 500;  // above the snapshot's own record ids
        seed(*data, json::parse(account.inventory).as_object(), guid);
    }
    return states_[account.id] = data;
}

std::shared_ptr<PlayerStates::Data> PlayerStates::get(std::int64_t accountId) {
    const PlayerAccount* account = accounts_.byId(accountId);
    return account ? get(*account) : nullptr;
}

TankBuild PlayerStates::wornTank(const Data& state) const {
    const EnterGameSnapshot::Tank first = snapshot_.usedTank();
    TankBuild tank{first.chassis, first.turret, "", first.lv, first.lv, 0};
    for (const auto& equip : state.equip()) {
        if (!equip || equip->used() != 1) continue;
        const std::string number = equip->equipno().value_or("");
        const int lv = std::max(1, static_cast<int>(equip->lv()));
        switch (game::protocol::EquipRules::kindOf(number)) {
            case game::protocol::EquipKind::Chassis:
                tank.chassis = number, tank.chassisLv = lv;
                break;
            case game::protocol::EquipKind::Turret:
            case game::protocol::EquipKind::SuperWeapon:  // worn in place of the turret
                tank.turret = number, tank.turretLv = lv;
                break;
            case game::protocol::EquipKind::Coating:
                tank.paint = number, tank.paintLv = lv;
                break;
            default:
                break;
        }
    }
    return tank;
}

std::int64_t PlayerStates::owner(Record kind, const std::string& id) {
    // Every account's state, those not logged in since the start included.
    const auto holds = [&](const Data& data) {
        if (kind == Record::Equip)
            return std::any_of(data.equip().begin(), data.equip().end(),
                               [&](const auto& e) { return e->id() == id; });
        return std::any_of(data.skin().begin(), data.skin().end(),
                           [&](const auto& s) { return s->id() == id; });
    };
    for (const auto& [accountId, account] : accounts_.all())
        if (holds(*get(account))) return accountId;
    return 0;
}

void PlayerStates::save(std::int64_t accountId) {
    const auto it = states_.find(accountId);
    if (it == states_.end()) return;
    const Data& data = *it->second;
    json::object items, inventory;
    for (const auto& item : data.item()) items[item->itemno().value_or("")] = item->total();
    json::array equips;
    for (const auto& e : data.equip())
        equips.push_back(json::object{{"id", e->id().value_or("")},
                                      {"equipno", e->equipno().value_or("")},
                                      {"used", e->used()},
                                      {"lefttime", e->lefttime()}});
    inventory["exp"] = data.user()->exp();
    inventory["dollar"] = data.user()->dollar();
    inventory["crystal"] = data.user()->crystal();
    inventory["items"] = std::move(items);
    inventory["equips"] = std::move(equips);
    json::array drivers;
    for (const auto& d : data.driver())
        drivers.push_back(json::object{{"id", d->id().value_or("")},
                                       {"driverno", d->driverno().value_or("")},
                                       {"lv", d->lv()},
                                       {"used", d->used()},
                                       {"lvtime", d->lvtime()}});
    inventory["drivers"] = std::move(drivers);
    accounts_.setInventory(accountId, json::serialize(inventory));
}

}  // namespace devserver
