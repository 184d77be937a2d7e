/*
 * Builds the state a new player starts with from the game-data JSON. The constructor reads the
 * tables once into lists of row ids, part numbers and level needs, and throws when a required
 * table is missing or there are too few tanks. After that the const methods only read those lists:
 * data() assembles a whole account from user(), addParts() and the activity seeds, while
 * usedTank() names the same first tank that data() marks as used. Table order matters, since the
 * first rows become the starting tanks, paint, items and skin.
 */
#include "EnterGameSnapshot.h"

#include "InventoryKit.h"
#include "SocialSeeds.h"

#include "GameDataFile.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/account_items/EquipRules.h"
#include "protocol/account_items/enter_game.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/social_records.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;

// A string is returned as it is, because serialize would wrap it in quotes and the result would no
// longer match a row id. Other values take their JSON form, so the number 2101 becomes "2101".
std::string text(const json::value& v) {
    if (v.is_string()) return std::string(v.as_string());
    return json::serialize(v);
}

// The row ids of a table, in the file's order.
std::vector<std::string> ids(const json::object& root, const char* table) {
    const json::value* rows = root.if_contains(table);
    // A missing table stops the construction here, so callers check contains() first for the
    // tables that may be absent.
    if (!rows || !rows->is_object())
        throw std::runtime_error(std::string("the game data has no table ") + table);
    std::vector<std::string> out;
    for (const auto& row : rows->as_object()) out.emplace_back(row.key());
    return out;
}

}  // namespace

EnterGameSnapshot::EnterGameSnapshot(const std::string& gameDataFile, std::int32_t guide) : guide_(guide) {
    const json::object root = readGameData(gameDataFile);
    const json::object& tables = root;
    for (const std::string& id : ids(tables, "equip")) {
        // An id that does not start with a number gives 0 and so falls outside both ranges below.
        const long number = std::strtol(id.c_str(), nullptr, 10);
        if (number >= 1000 && number < 2000) chassis_.push_back(id);
        if (number >= 2000 && number < 2500) turrets_.push_back(id);
        if (EquipRules::kindOf(id) == EquipKind::Coating) paints_.push_back(id);
        // The empty alternative makes this expression a temporary copy, which the const reference
        // keeps alive for the loop below. A row without parts gives null and leaves no entry in
        // parts_.
        const json::value& parts = tables.at("equip").at(id).as_object().contains("parts")
                                       ? tables.at("equip").at(id).at("parts")
                                       : json::value();
        if (parts.is_array())
            for (const auto& part : parts.as_array()) parts_[id].push_back(text(part));
    }
    items_ = ids(tables, "item");
    drivers_ = ids(tables, "driver");
    skins_ = ids(tables, "skin");
    // Each step is checked, so a missing key or a value that is not a number leaves buyPower_ at
    // 0.
    if (const auto* config = tables.if_contains("config"); config && config->is_object())
        if (const auto* row = config->as_object().if_contains("user.power.buybase"); row && row->is_object())
            if (const auto* value = row->as_object().if_contains("value"); value && value->is_number())
                buyPower_ = static_cast<std::int32_t>(value->to_number<std::int64_t>());
    if (const auto* config = tables.if_contains("config"); config && config->is_object()) {
        const auto& rows = config->as_object();
        if (const auto* row = rows.if_contains("user.lvupexp"); row && row->is_object())
            if (const auto* value = row->as_object().if_contains("value")) {
                // The table maps a level, written as a string key, to the experience needed to
                // leave it. The keys become integers so that levelUp can look them up by the
                // user's level.
                const json::value table = unwrapRow(*value);
                if (table.is_object())
                    for (const auto& [lv, need] : table.as_object())
                        levelUpExp_[static_cast<std::int32_t>(
                            std::strtol(std::string(lv).c_str(), nullptr, 10))] = rowNumber(&need);
            }
        // Without this row maxLevel_ stays 0, and levelUp then raises no player above level 0.
        if (const auto* row = rows.if_contains("user.maxlv"); row && row->is_object())
            maxLevel_ = static_cast<std::int32_t>(rowNumber(row->as_object().if_contains("value")));
    }
    // The offers, activities and quests are optional: without their tables the lists are empty
    // instead of ids() throwing.
    if (tables.contains("buylimit")) offers_ = ids(tables, "buylimit");
    activeSeeds_.emplace(tables.contains("active") ? ids(tables, "active") : std::vector<std::string>{},
                         tables.contains("quest") ? ids(tables, "quest") : std::vector<std::string>{},
                         nowSeconds());
    // usedTank() and data() index entries 0 and 1 without a check of their own, so they rely on
    // this one.
    if (chassis_.size() < 2 || turrets_.size() < 2)
        throw std::runtime_error("the game data has fewer than two tanks");
}

void EnterGameSnapshot::levelUp(User& user) const {
    while (user.lv() < maxLevel_) {
        const auto need = levelUpExp_.find(user.lv());
        // One call can pass several levels: with needs of 100 at level 5 and 150 at level 6, a
        // player at level 5 with 270 experience reaches level 7 with 20 left. A need of 0 or less
        // also stops the climb, as it would otherwise raise levels for nothing.
        if (need == levelUpExp_.end() || need->second <= 0 || user.exp() < need->second) return;
        user.set_exp(user.exp() - need->second);
        user.set_lv(user.lv() + 1);
    }
}

// Each call makes a fresh record, so changing the result does not affect other players.
std::shared_ptr<User> EnterGameSnapshot::user(const PlayerAccount& account) const {
    auto user = std::make_shared<User>();
    user->set_id(account.id);
    user->set_name(account.name);
    user->set_nickname(account.nickname);
    user->set_photo("");
    user->set_country("");
    user->set_lv(5);
    user->set_exp(1200);
    user->set_vip(0);
    user->set_termscore(0);
    user->set_termlv(1);
    user->set_maxtermlv(1);  // the best grade of the season so far
    user->set_crystal(500);
    user->set_dollar(20000);
    user->set_medal(10);
    user->set_chestkey(2);
    user->set_chestkeylimit(5);  // the keys a player at VIP 0 can hold
    user->set_power(60);
    user->set_powertime(static_cast<std::int32_t>(nowSeconds()));  // the refill clock starts with the account
    user->set_buypower(buyPower_);
    user->set_powerlimit(100);
    user->set_userposition(1);
    user->set_guide(guide_);
    return user;
}

void EnterGameSnapshot::addParts(Equip& equip) const {
    // The piece number must be set before this call. Parts are appended, so a second call on the
    // same piece would double them.
    const auto it = parts_.find(equip.equipno().value_or(""));
    if (it == parts_.end()) return;
    for (const std::string& partId : it->second) {
        auto part = std::make_shared<EquipPart>();
        // The id is the part number itself, which the upgrade code uses to find the part's row. It
        // is unique only within a piece, so a part is addressed together with its piece's id.
        part->set_id(partId);
        part->set_lv(1);
        // Zero would not do here: the upgrade code counts a part with an uptime of 0 or more as
        // holding an upgrade slot.
        part->set_uptime(-1);  // idle
        part->set_actived(1);
        equip.part().push_back(part);
    }
}

EnterGameSnapshot::Tank EnterGameSnapshot::usedTank() const {
    return Tank{chassis_[0], turrets_[0], 1, paints_.empty() ? std::string() : paints_[0]};
}

std::shared_ptr<EnterGameResponse::Data> EnterGameSnapshot::data(const PlayerAccount& account) const {
    auto snapshot = std::make_shared<EnterGameResponse::Data>();
    EnterGameResponse::Data& data = *snapshot;
    data.set_user(user(account));
    // Record ids count up from the account id times 1000, with one counter shared by equipment,
    // items, drivers and skins. For account 7 the first chassis gets 7001 and its turret 7002.
    std::int64_t guid = account.id * 1000;
    const std::string paint = usedTank().paint;
    for (std::size_t tank = 0; tank < 2; ++tank) {
        std::vector<std::string> worn{chassis_[tank], turrets_[tank]};
        // Only the used tank wears the paint, which keeps this in step with usedTank().
        if (tank == 0 && !paint.empty()) worn.push_back(paint);
        for (const std::string& equipno : worn) {
            auto equip = std::make_shared<Equip>();
            equip->set_id(std::to_string(++guid));
            equip->set_guid(guid);
            equip->set_equipno(equipno);
            equip->set_lv(1);
            equip->set_star(1);
            equip->set_used(tank == 0 ? 1 : 0);
            equip->set_lefttime(-1);
            addParts(*equip);
            data.equip().push_back(equip);
        }
    }
    for (std::size_t i = 0; i < items_.size() && i < 3; ++i) {
        auto item = std::make_shared<Item>();
        item->set_id(std::to_string(++guid));
        item->set_guid(guid);
        item->set_itemno(items_[i]);
        // The amounts are 2, 4 and 6 for the first three items.
        item->set_total(static_cast<std::int32_t>(i + 1) * 2);
        item->set_lv(1);
        data.item().push_back(item);
    }
    for (const std::string& driverno : drivers_) {
        auto driver = std::make_shared<Driver>();
        driver->set_id(std::to_string(++guid));
        driver->set_guid(guid);
        driver->set_driverno(driverno);
        driver->set_lv(1);
        data.driver().push_back(driver);
    }
    // A new player owns the first skin only; the others are bought in the skin window.
    for (const std::string& skinno :
         std::vector<std::string>(skins_.begin(), skins_.begin() + std::min<std::size_t>(1, skins_.size()))) {
        auto skin = std::make_shared<Skin>();
        skin->set_id(std::to_string(++guid));
        skin->set_guid(guid);
        skin->set_skinno(skinno);
        skin->set_lefttime(-1);
        data.skin().push_back(skin);
    }
    data.set_hadbind(0);
    data.set_termend(0);
    data.set_invitecode(std::to_string(account.id));
    addSocialSeed(data, account.id);
    // In no legion at first: the legion server changes this record.
    auto ulegion = std::make_shared<Ulegion>();
    ulegion->set_id(account.id);
    ulegion->set_legionid(0);
    ulegion->set_job(0);
    data.set_ulegion(ulegion);
    activeSeeds_->seed(data, account.id);
    // The first set of limited offers, every offer of the table, none bought yet (the reward count).
    for (const std::string& id : offers_) {
        // Offers are appended to the same list that takes activity records, told apart by their
        // activeno.
        auto offer = std::make_shared<Active>();
        offer->set_activeno(id);
        offer->set_rewardnum(0);
        data.active().push_back(std::move(offer));
    }
    return snapshot;
}

}  // namespace devserver
