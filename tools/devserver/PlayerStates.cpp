/*
 * Builds a player's live state from the enter-game snapshot with the account's stored JSON laid
 * over it, and turns that state back into JSON when it is saved. `get` builds a state once and
 * caches it in `states_`; later calls hand out the same shared object, so a change made through
 * one pointer shows through the others. Claims and bought offers sit in two maps beside it and are
 * filled from the account while the state is built, so `get` has to come before they are read.
 * Changes stay in memory until `save`. `keep` and `restore` bracket a request that may be undone.
 */
#include "PlayerStates.h"

#include <boost/json.hpp>

#include <algorithm>

#include "protocol/account_items/EquipRules.h"
#include "protocol/codec/ProtocolSerializerTable.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;

// The fallback covers a missing key and a value that is no number. A number with a fraction, such
// as 1.5, passes the test but makes `to_number` throw, as it converts to an integer only when
// nothing is lost.
std::int64_t number(const json::object& o, const char* key, std::int64_t fallback) {
    const json::value* v = o.if_contains(key);
    return v && v->is_number() ? v->to_number<std::int64_t>() : fallback;
}

std::string str(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
}

// Reads at 64 bits and then narrows without clamping, so stored values are expected to fit 32
// bits.
std::int32_t int32(const json::object& o, const char* key, std::int64_t fallback) {
    return static_cast<std::int32_t>(number(o, key, fallback));
}

// The entries of an array field; none when it is missing or no array.
const json::array* entries(const json::object& o, const char* key) {
    // The pointer leads into `o` and is good only as long as that JSON object lives.
    const json::value* v = o.if_contains(key);
    return v && v->is_array() ? &v->as_array() : nullptr;
}

// Lays the stored inventory over a fresh snapshot state. A scalar that is missing keeps the
// snapshot's value. A list that is present replaces the snapshot's as a whole: an empty one leaves
// the player no records of that kind, while a missing key keeps the snapshot's. `guid` is raised
// before it is given out, so the rebuilt records have distinct numbers across the lists. A field
// added here needs its counterpart in `save`, or it is lost at the next write.
void seed(EnterGameResponse::Data& data, const json::object& inventory, std::int64_t& guid,
          const EnterGameSnapshot& snapshot, std::set<std::string>& offersBought, Claims& claims) {
    readClaimRecords(inventory, data, claims);
    User& user = *data.user();
    user.set_exp(number(inventory, "exp", user.exp()));
    user.set_dollar(number(inventory, "dollar", user.dollar()));
    user.set_crystal(number(inventory, "crystal", user.crystal()));
    user.set_lv(int32(inventory, "lv", user.lv()));
    user.set_vip(int32(inventory, "vip", user.vip()));
    user.set_militaryrank(number(inventory, "militaryrank", user.militaryrank()));
    user.set_chestkey(int32(inventory, "chestkey", user.chestkey()));
    user.set_medal(number(inventory, "medal", user.medal()));
    user.set_power(int32(inventory, "power", user.power()));
    user.set_powertime(int32(inventory, "powertime", user.powertime()));
    user.set_buypower(int32(inventory, "buypower", user.buypower()));
    user.set_powerfree(int32(inventory, "powerfree", user.powerfree()));
    user.set_invite(number(inventory, "invite", user.invite()));
    // Set only when the key is there: `save` writes it just for a user that has the field
    // specified, which keeps "not specified" apart from 0 over a reload.
    if (inventory.contains("viprelive")) user.set_viprelive(int32(inventory, "viprelive", 0));
    // What the player set; a state saved before these were kept leaves the snapshot's.
    if (inventory.contains("nickname")) user.set_nickname(str(inventory, "nickname"));
    if (inventory.contains("sign")) user.set_sign(str(inventory, "sign"));
    if (inventory.contains("photo")) user.set_photo(str(inventory, "photo"));
    if (inventory.contains("country")) user.set_country(str(inventory, "country"));
    if (const json::array* bought = entries(inventory, "offersbought"))
        for (const json::value& id : *bought)
            if (id.is_string()) offersBought.insert(std::string(id.as_string()));
    // Items are an object keyed by item number, not an array. The value is either an object or a
    // bare count: {"total": 5, "lv": 2} gives 5 at level 2, a plain 5 gives 5 at level 1 without
    // buffs.
    if (const json::value* items = inventory.if_contains("items"); items && items->is_object()) {
        data.item().clear();
        for (const auto& [itemno, total] : items->as_object()) {
            auto item = std::make_shared<Item>();
            // An item's id is not stored but made from the guid, so both carry the same number:
            // with `guid` at 7500 the first item gets 7501 and the id "7501". The id can differ
            // after a reload when the items before it have changed.
            item->set_id(std::to_string(++guid));
            item->set_guid(guid);
            item->set_itemno(std::string(itemno));
            if (total.is_object()) {
                const json::object& o = total.as_object();
                item->set_total(int32(o, "total", 0));
                item->set_lv(int32(o, "lv", 1));
                if (const json::array* buffs = entries(o, "buffs"))
                    for (const json::value& b : *buffs) {
                        auto buff = std::make_shared<Item::ItemBuff>();
                        buff->set_buffid(str(b.as_object(), "buffid"));
                        buff->set_lv(int32(b.as_object(), "lv", 1));
                        item->buffs().push_back(buff);
                    }
            } else {
                // The short form has no fallback: a value that is neither an object nor a number
                // makes `to_number` throw.
                item->set_total(static_cast<std::int32_t>(total.to_number<std::int64_t>()));
                item->set_lv(1);
            }
            data.item().push_back(item);
        }
    }
    if (const json::value* equips = inventory.if_contains("equips"); equips && equips->is_array()) {
        data.equip().clear();
        for (const json::value& entry : equips->as_array()) {
            const json::object& o = entry.as_object();
            auto equip = std::make_shared<Equip>();
            // `id` and `equipno` are required: `at` throws when the key is missing and `value_to`
            // when it holds no string. The other fields have defaults. The id comes from the
            // account, while the guid is dealt anew at each load.
            equip->set_id(json::value_to<std::string>(o.at("id")));
            equip->set_guid(++guid);
            equip->set_equipno(json::value_to<std::string>(o.at("equipno")));
            equip->set_lv(int32(o, "lv", 1));
            equip->set_star(int32(o, "star", 1));
            equip->set_uptime(int32(o, "uptime", 0));
            equip->set_used(static_cast<std::int32_t>(number(o, "used", 0)));
            equip->set_lefttime(static_cast<std::int32_t>(number(o, "lefttime", -1)));
            // A stored array counts even when it is empty, so equipment saved without parts stays
            // without them. An entry that has no such array, as in a short hand-written account,
            // gets its parts from the snapshot instead.
            if (const json::array* parts = entries(o, "parts")) {
                for (const json::value& p : *parts) {
                    auto part = std::make_shared<EquipPart>();
                    part->set_id(str(p.as_object(), "id"));
                    part->set_lv(int32(p.as_object(), "lv", 1));
                    part->set_uptime(int32(p.as_object(), "uptime", -1));
                    // `save` does not write this flag, so a loaded part gets 1 whatever it held
                    // before.
                    part->set_actived(1);
                    equip->part().push_back(part);
                }
            } else {
                snapshot.addParts(*equip);
            }
            data.equip().push_back(equip);
        }
    }
    if (const json::value* drivers = inventory.if_contains("drivers"); drivers && drivers->is_array()) {
        data.driver().clear();
        for (const json::value& entry : drivers->as_array()) {
            const json::object& o = entry.as_object();
            auto driver = std::make_shared<Driver>();
            // As with equipment, a driver without a string `id` or `driverno` throws and ends the
            // load.
            driver->set_id(json::value_to<std::string>(o.at("id")));
            driver->set_guid(++guid);
            driver->set_driverno(json::value_to<std::string>(o.at("driverno")));
            driver->set_lv(static_cast<std::int32_t>(number(o, "lv", 1)));
            driver->set_used(static_cast<std::int32_t>(number(o, "used", 0)));
            driver->set_lvtime(static_cast<std::int32_t>(number(o, "lvtime", 0)));
            data.driver().push_back(driver);
        }
    }
    if (const json::array* skins = entries(inventory, "skins")) {
        data.skin().clear();
        for (const json::value& entry : *skins) {
            const json::object& o = entry.as_object();
            auto skin = std::make_shared<Skin>();
            // Skins, accessories and chests are read more leniently than equipment: a missing id
            // or number becomes an empty string instead of an exception.
            skin->set_id(str(o, "id"));
            skin->set_guid(++guid);
            skin->set_skinno(str(o, "skinno"));
            skin->set_used(int32(o, "used", 0));
            skin->set_lefttime(int32(o, "lefttime", -1));
            data.skin().push_back(skin);
        }
    }
    if (const json::array* accessories = entries(inventory, "accessories")) {
        data.accessory().clear();
        for (const json::value& entry : *accessories) {
            const json::object& o = entry.as_object();
            auto accessory = std::make_shared<Accessory>();
            accessory->set_id(str(o, "id"));
            accessory->set_guid(++guid);
            accessory->set_accessoryno(str(o, "accessoryno"));
            // Left untouched when the key is missing, since `save` tells by `equipidSpecified`
            // whether to write it again.
            if (o.contains("equipid")) accessory->set_equipid(str(o, "equipid"));
            accessory->set_used(int32(o, "used", 0));
            accessory->set_lv(int32(o, "lv", 1));
            accessory->set_slotIdx(int32(o, "slotIdx", 0));
            accessory->set_suiteids(str(o, "suiteids"));
            // Attributes as [id, level, state] and the special ammunition the accessory grants.
            if (const json::array* attrs = entries(o, "mainattrs"))
                for (const json::value& a : *attrs) {
                    auto attr = std::make_shared<MainAttr>();
                    attr->set_id(str(a.as_object(), "id"));
                    attr->set_lv(int32(a.as_object(), "lv", 0));
                    accessory->mainattrs().push_back(attr);
                }
            if (const json::array* attrs = entries(o, "extrasattrs"))
                for (const json::value& a : *attrs) {
                    auto attr = std::make_shared<ExtrasAttr>();
                    attr->set_id(str(a.as_object(), "id"));
                    attr->set_lv(int32(a.as_object(), "lv", 0));
                    attr->set_state(int32(a.as_object(), "state", 1));
                    accessory->extrasattrs().push_back(attr);
                }
            if (const json::array* bullets = entries(o, "bulletids"))
                for (const json::value& b : *bullets)
                    if (b.is_string()) accessory->bulletids().emplace_back(b.as_string());
            data.accessory().push_back(accessory);
        }
    }
    if (const json::array* chests = entries(inventory, "chests")) {
        data.chest().clear();
        for (const json::value& entry : *chests) {
            const json::object& o = entry.as_object();
            // Chests get no guid, so this list does not advance the counter.
            auto chest = std::make_shared<Chest>();
            chest->set_id(str(o, "id"));
            chest->set_chestno(str(o, "chestno"));
            chest->set_time(int32(o, "time", 0));
            chest->set_used(int32(o, "used", 0));
            data.chest().push_back(chest);
        }
    }
}

}  // namespace

// Both arguments are kept by reference and have to outlive this object.
PlayerStates::PlayerStates(AccountStore& accounts, const EnterGameSnapshot& snapshot)
    : accounts_(accounts), snapshot_(snapshot) {}

// Builds the state at first use and answers from the cache afterwards, so a later change to
// `account.inventory` is not read again. The state enters `states_` last: when the stored text
// does not parse or a required field is missing, the exception leaves no half-built state in the
// cache.
std::shared_ptr<PlayerStates::Data> PlayerStates::get(const PlayerAccount& account) {
    if (const auto it = states_.find(account.id); it != states_.end()) return it->second;
    auto data = snapshot_.data(account);
    if (!account.inventory.empty()) {
        // Account 7 starts at 7500, so its first seeded record gets 7501, and that of account 8
        // gets 8501. The ranges stay apart for up to 1000 seeded records.
        std::int64_t guid = account.id * 1000 + 500;  // above the snapshot's own record ids
        seed(*data, json::parse(account.inventory).as_object(), guid, snapshot_, offersBought_[account.id],
             claims_[account.id]);
    }
    return states_[account.id] = data;
}

// Goes through the overload above, so an account that has no state yet gets it built and cached by
// this call.
std::shared_ptr<PlayerStates::Data> PlayerStates::get(std::int64_t accountId) {
    const PlayerAccount* account = accounts_.byId(accountId);
    return account ? get(*account) : nullptr;
}

// Starts from the snapshot's tank and lets the equipment in use replace it slot by slot. Where two
// records of one slot are in use, the later one in the list wins.
TankBuild PlayerStates::wornTank(const Data& state) const {
    const EnterGameSnapshot::Tank first = snapshot_.usedTank();
    // The snapshot's single level serves both chassis and turret. Its paint counts as level 1, or
    // 0 when there is none, and stays in place when the state wears no coating.
    TankBuild tank{first.chassis, first.turret, first.paint, first.lv, first.lv, first.paint.empty() ? 0 : 1};
    for (const auto& equip : state.equip()) {
        if (!equip || equip->used() != 1) continue;
        const std::string number = equip->equipno().value_or("");
        // A stored level of 0 or less counts as 1 for worn equipment.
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

// Searches the accounts one after another and stops at the first match. Because it goes through
// `get`, it also builds and caches the state of the accounts it passes, so the first search can
// cost far more than later ones.
std::int64_t PlayerStates::owner(Record kind, const std::string& id) {
    // Every account's state, those not logged in since the start included.
    const auto in = [&](const auto& list) {
        // The id is compared as an optional, so a record without an id matches nothing, not even
        // an empty `id`. The records themselves must not be null.
        return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r->id() == id; });
    };
    const auto holds = [&](const Data& data) {
        switch (kind) {
            case Record::Equip:
                return in(data.equip());
            case Record::Skin:
                return in(data.skin());
            case Record::Item:
                return in(data.item());
            case Record::Driver:
                return in(data.driver());
            case Record::Accessory:
                return in(data.accessory());
            case Record::Chest:
                return in(data.chest());
        }
        return false;
    };
    // `get` may add to `states_` here but does not touch the account list being walked.
    for (const auto& [accountId, account] : accounts_.all())
        if (holds(*get(account))) return accountId;
    return 0;
}

// Writes the whole inventory from the live state instead of merging it into the stored text, so a
// key that is not put in here disappears from the account. The names and shapes must match what
// `seed` reads. Guids are left out, as `seed` deals new ones.
void PlayerStates::save(std::int64_t accountId) {
    const auto it = states_.find(accountId);
    // Without a live state there is nothing newer than the account's own text, and writing would
    // replace it with an empty one.
    if (it == states_.end()) return;
    // Whatever brought the experience, the level follows the tables before it is kept.
    if (it->second->user()) snapshot_.levelUp(*it->second->user());
    const Data& data = *it->second;
    json::object items, inventory;
    for (const auto& item : data.item()) {
        json::array buffs;
        for (const auto& b : item->buffs())
            buffs.push_back(json::object{{"buffid", b->buffid().value_or("")}, {"lv", b->lv()}});
        // The item number is the key, so one entry per number is kept: of two records with the
        // same number the later one is written.
        items[item->itemno().value_or("")] =
            json::object{{"total", item->total()}, {"lv", item->lv()}, {"buffs", std::move(buffs)}};
    }
    json::array equips;
    for (const auto& e : data.equip()) {
        json::array parts;
        for (const auto& p : e->part())
            parts.push_back(
                json::object{{"id", p->id().value_or("")}, {"lv", p->lv()}, {"uptime", p->uptime()}});
        equips.push_back(json::object{{"id", e->id().value_or("")},
                                      {"equipno", e->equipno().value_or("")},
                                      {"lv", e->lv()},
                                      {"star", e->star()},
                                      {"uptime", e->uptime()},
                                      {"used", e->used()},
                                      {"lefttime", e->lefttime()},
                                      {"parts", std::move(parts)}});
    }
    const User& user = *data.user();
    inventory["exp"] = user.exp();
    inventory["dollar"] = user.dollar();
    inventory["crystal"] = user.crystal();
    inventory["lv"] = user.lv();
    inventory["vip"] = user.vip();
    inventory["militaryrank"] = user.militaryrank();
    inventory["chestkey"] = user.chestkey();
    inventory["medal"] = user.medal();
    inventory["power"] = user.power();
    inventory["powertime"] = user.powertime();
    inventory["buypower"] = user.buypower();
    inventory["powerfree"] = user.powerfree();
    inventory["invite"] = user.invite();
    if (user.vipreliveSpecified()) inventory["viprelive"] = user.viprelive();
    // Written even when empty, so after the first save `seed` finds the key and the stored name,
    // photo and country replace the snapshot's. `sign` is written only when specified and
    // otherwise falls back to the snapshot.
    inventory["nickname"] = user.nickname().value_or("");
    if (user.signSpecified()) inventory["sign"] = user.sign();
    inventory["photo"] = user.photo().value_or("");
    inventory["country"] = user.country().value_or("");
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
    json::array skins;
    for (const auto& k : data.skin())
        skins.push_back(json::object{{"id", k->id().value_or("")},
                                     {"skinno", k->skinno().value_or("")},
                                     {"used", k->used()},
                                     {"lefttime", k->lefttime()}});
    inventory["skins"] = std::move(skins);
    json::array accessories;
    for (const auto& a : data.accessory()) {
        json::object o{{"id", a->id().value_or("")}, {"accessoryno", a->accessoryno().value_or("")},
                       {"used", a->used()},          {"lv", a->lv()},
                       {"slotIdx", a->slotIdx()},    {"suiteids", a->suiteids().value_or("")}};
        if (a->equipidSpecified()) o["equipid"] = a->equipid();
        json::array mains, extras, bullets;
        for (const auto& m : a->mainattrs())
            mains.push_back(json::object{{"id", m->id().value_or("")}, {"lv", m->lv()}});
        for (const auto& e : a->extrasattrs())
            extras.push_back(
                json::object{{"id", e->id().value_or("")}, {"lv", e->lv()}, {"state", e->state()}});
        for (const auto& b : a->bulletids()) bullets.emplace_back(b);
        // Empty lists are left out. `seed` reads a missing list as no entries, so the accessory
        // comes back the same.
        if (!mains.empty()) o["mainattrs"] = std::move(mains);
        if (!extras.empty()) o["extrasattrs"] = std::move(extras);
        if (!bullets.empty()) o["bulletids"] = std::move(bullets);
        accessories.push_back(std::move(o));
    }
    inventory["accessories"] = std::move(accessories);
    json::array chests;
    for (const auto& c : data.chest())
        chests.push_back(json::object{{"id", c->id().value_or("")},
                                      {"chestno", c->chestno().value_or("")},
                                      {"time", c->time()},
                                      {"used", c->used()}});
    inventory["chests"] = std::move(chests);
    json::array bought;
    for (const std::string& id : offersBought_[accountId]) bought.push_back(json::string(id));
    inventory["offersbought"] = std::move(bought);
    // The claim records go into the same object before it is serialized, so state and claims reach
    // the account in one string and cannot be stored one without the other.
    writeClaimRecords(data, claims_[accountId], inventory);
    accounts_.setInventory(accountId, json::serialize(inventory));
}

// Looks up with `find`, so asking creates no entry. Claims stored in the account are known here
// only after `get` has built the state; before that the answer is false.
bool PlayerStates::claimed(std::int64_t accountId, const std::string& key, std::int64_t period) const {
    const auto account = claims_.find(accountId);
    if (account == claims_.end()) return false;
    const auto it = account->second.find(key);
    return it != account->second.end() && it->second.count(period);
}

// The insertion is test and mark in one step: for one key, period 20 gives true the first time and
// false the second, while period 21 gives true again. The mark is in memory until `save` writes
// it.
bool PlayerStates::claim(std::int64_t accountId, const std::string& key, std::int64_t period) {
    return claims_[accountId][key].insert(period).second;
}

// For an account without a live state the result is an empty `Kept` with account id 0, which
// `restore` ignores as long as no state is held under 0.
PlayerStates::Kept PlayerStates::keep(std::int64_t accountId) {
    const auto it = states_.find(accountId);
    if (it == states_.end()) return {};
    // The state is copied as serialized text because copying `Data` would copy shared pointers,
    // and later changes to the records would show in the copy as well.
    return {accountId, ProtocolSerializerTable::SerializeData(*it->second), claims_[accountId],
            offersBought_[accountId]};
}

// Puts back the memory side only; the account's stored text is not touched. `kept` is taken by
// value so that its parts can be moved out.
void PlayerStates::restore(Kept kept) {
    const auto it = states_.find(kept.accountId);
    if (it == states_.end()) return;
    // The new content is assigned into the existing object, so pointers handed out by `get` stay
    // valid and see the restored state. Pointers to single records inside it do not follow: after
    // a real restore they refer to the replaced ones.
    if (ProtocolSerializerTable::SerializeData(*it->second) != kept.data)
        *it->second = std::move(*ProtocolSerializerTable::DeserializeData<Data>(kept.data));
    // Put back without a comparison. The assignment fills the existing map entry, so a reference
    // obtained from `offersBought` still refers to the player's set.
    claims_[kept.accountId] = std::move(kept.claims);
    offersBought_[kept.accountId] = std::move(kept.offersBought);
}

}  // namespace devserver
