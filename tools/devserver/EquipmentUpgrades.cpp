#include "EquipmentUpgrades.h"

#include <algorithm>

#include "GameDataFile.h"
#include "InventoryAnswer.h"
#include "protocol/account_items/equip_messages.h"
#include "protocol/codec/commands.h"

namespace devserver {
namespace {

namespace json = boost::json;
using namespace game::protocol;
using namespace codes;

// The entry of a per-level list at `index`, held to the list's last entry; null for an empty list.
const json::value* levelEntry(const std::vector<json::value>& list, std::int64_t index) {
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, list.size() - 1))];
}

// One level of a part row: its cost, its time and the cap at the piece's star.
struct PartLevel {
    Cost cost;
    std::int64_t seconds = 0;
    std::int64_t cap = 0;
    std::int64_t playerLevel = 0;  // the player level the step asks for
    bool known = false;
};

PartLevel partLevel(const InventoryData& data, const std::string& partno, std::int32_t lv,
                    std::int32_t star) {
    PartLevel level;
    const json::object* row = data.row("equippart", partno);
    if (!row) return level;
    // "lvupEx" entries are [level, currency, amount].
    const std::vector<json::value> costs = listOf(field(row, "lvupEx"));
    const std::vector<json::value> times = listOf(field(row, "lvuptime"));
    const std::vector<json::value> caps = listOf(field(row, "maxlv"));
    const json::value* cost = levelEntry(costs, lv - 1);
    const json::value* seconds = levelEntry(times, lv - 1);
    const json::value* cap = levelEntry(caps, star - 1);
    const std::vector<json::value> needs = listOf(field(row, "lvupsl"));
    const json::value* playerLevel = levelEntry(needs, lv - 1);
    const std::vector<json::value> entry = listOf(cost);
    if (entry.size() < 3 || !seconds || !cap) return level;
    level.cost.add(textOf(entry[1]), number(&entry[2]));
    level.seconds = number(seconds);
    level.cap = number(cap);
    level.playerLevel = playerLevel ? number(playerLevel) : 0;
    level.known = true;
    return level;
}

// Whether a level-up of any piece or part of the player's runs now.
bool levellingNow(PlayerLedger& ledger, std::int64_t now) {
    for (const auto& e : ledger.data().equip()) {
        if (e->uptime() > now) return true;
        for (const auto& p : e->part())
            if (p->uptime() > now) return true;
    }
    return false;
}

std::shared_ptr<EquipPart> partOf(const Equip& equip, const std::string& partid) {
    for (const auto& p : equip.part())
        if (p->id() == partid) return p;
    return nullptr;
}

// The parts of the player's that hold an upgrade slot: running, or ended and not yet confirmed.
std::int64_t partsInUpgrade(PlayerLedger& ledger) {
    std::int64_t count = 0;
    for (const auto& e : ledger.data().equip())
        for (const auto& p : e->part()) count += p->uptime() >= 0;
    return count;
}

// How many part upgrades may run at once ("equippart.lvuping.max"), 1 without the key.
std::int64_t upgradeSlots(const InventoryData& data) {
    const json::value* slots = data.config("equippart.lvuping.max");
    return slots ? number(slots) : 1;
}

// The crystals that finish a timer ending at `end`: nothing once it is over, when the level is free or
// when no more than "equip.speedup.freetime" seconds are left.
Cost speedCost(const InventoryData& data, std::int64_t end, std::int64_t now, bool free) {
    Cost cost;
    const json::value* freeTime = data.config("equip.speedup.freetime");
    if (!free && end - now > (freeTime ? number(freeTime) : 0))
        cost.add("crystal", data.speedUpCost(end - now));
    return cost;
}

// The level up to which the part's speed-ups cost nothing ("equip.free.speedup", by part number).
std::int64_t freeLevel(const InventoryData& data, const std::string& partno) {
    const json::value* free = data.config("equip.free.speedup");
    return free && free->is_object() ? number(free->as_object().if_contains(partno)) : 0;
}

}  // namespace

EquipmentUpgrades::EquipmentUpgrades(const InventoryData& data, PlayerStates& states,
                                     const LoginServers& logins)
    : data_(data), states_(states), logins_(logins) {}

void EquipmentUpgrades::install(DevServer& server) {
    const auto bind = [this](auto method) { return handlerOf(this, method); };
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_LVUP, bind(&EquipmentUpgrades::levelUp));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_LVSPEED, bind(&EquipmentUpgrades::levelSpeed));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_PART_LVUP, bind(&EquipmentUpgrades::partLevelUp));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_PART_LVSPEED,
                      bind(&EquipmentUpgrades::partLevelSpeed));
    server.setHandler(Role::Logic, Commands::MSG_EQUIP_STARUP, bind(&EquipmentUpgrades::starUp));
}

// A whole piece levels by the table of its first part: a piece without parts has no levels.
void EquipmentUpgrades::levelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<EquipLvUpRequest, EquipLvUpResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const EquipLvUpRequest& request, PlayerLedger& ledger, EquipLvUpResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto equip = ownRecord(ledger.data().equip(), request.params()->equipid().value_or(""),
                                         states_, PlayerStates::Record::Equip, code);
            if (!equip) return code;
            if (equip->part().empty()) return kUnmet;
            const std::int64_t now = nowSeconds();
            if (levellingNow(ledger, now)) return kUnmet;
            const PartLevel level =
                partLevel(data_, equip->part().front()->id().value_or(""), equip->lv(), equip->star());
            if (!level.known) return kUnmet;
            if (equip->lv() >= level.cap) return kForbidden;
            if (!ledger.pay(level.cost)) return kCannotPay;
            equip->set_lv(equip->lv() + 1);
            equip->set_uptime(static_cast<std::int32_t>(now + level.seconds));
            ledger.changed(equip);
            return kOk;
        });
}

void EquipmentUpgrades::levelSpeed(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<EquipLvSpeedRequest, EquipLvSpeedResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const EquipLvSpeedRequest& request, PlayerLedger& ledger, EquipLvSpeedResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto equip = ownRecord(ledger.data().equip(), request.params()->equipid().value_or(""),
                                         states_, PlayerStates::Record::Equip, code);
            if (!equip) return code;
            if (equip->uptime() < 1) return kForbidden;  // nothing to finish
            const std::string partno = equip->part().empty() ? "" : equip->part().front()->id().value_or("");
            const Cost cost =
                speedCost(data_, equip->uptime(), nowSeconds(), equip->lv() <= freeLevel(data_, partno));
            if (!ledger.pay(cost)) return kCannotPay;
            equip->set_uptime(0);
            ledger.changed(equip);
            return kOk;
        });
}

void EquipmentUpgrades::partLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<EquipPartLvUpRequest, EquipPartLvUpResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const EquipPartLvUpRequest& request, PlayerLedger& ledger, EquipPartLvUpResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto equip = ownRecord(ledger.data().equip(), request.params()->equipid().value_or(""),
                                         states_, PlayerStates::Record::Equip, code);
            if (!equip) return code;
            const auto part = partOf(*equip, request.params()->partid().value_or(""));
            if (!part) return kBadInput;
            const std::int64_t now = nowSeconds();
            // A part still upgrading or waiting for its finish, or no free upgrade slot.
            if (part->uptime() >= 0 || partsInUpgrade(ledger) >= upgradeSlots(data_)) return kUnmet;
            const PartLevel level = partLevel(data_, part->id().value_or(""), part->lv(), equip->star());
            if (!level.known) return kBadInput;
            if (part->lv() >= level.cap || ledger.user().lv() < level.playerLevel) return kUnmet;
            if (!ledger.pay(level.cost)) return kCannotPay;
            part->set_lv(part->lv() + 1);
            part->set_uptime(static_cast<std::int32_t>(now + level.seconds));
            ledger.changed(equip);
            return kOk;
        });
}

// Finishes a part's level-up and frees its slot: for crystals by the time left, for speed-up items the
// player names, or for nothing once the time is over (the finish is confirmed) or while the part is at
// most at its free level.
void EquipmentUpgrades::partLevelSpeed(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<EquipPartLvSpeedRequest, EquipPartLvSpeedResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const EquipPartLvSpeedRequest& request, PlayerLedger& ledger, EquipPartLvSpeedResponse&) {
            const auto& params = request.params();
            if (!params) return kBadInput;
            std::int32_t code = kOk;
            const auto equip = ownRecord(ledger.data().equip(), params->equipid().value_or(""), states_,
                                         PlayerStates::Record::Equip, code);
            if (!equip) return code;
            const auto part = partOf(*equip, params->partid().value_or(""));
            if (!part) return kBadInput;
            if (part->uptime() < 0) return kUnmet;  // nothing upgrading
            Cost cost;
            if (params->itemnumSpecified()) {
                const std::string itemno = params->itemno();
                if (params->itemnum() <= 0 || params->itemnum() > kMaxCount || !data_.row("item", itemno))
                    return kBadInput;
                cost.add(itemno, params->itemnum());
            } else {
                const std::string partno = part->id().value_or("");
                cost = speedCost(data_, part->uptime(), nowSeconds(), part->lv() <= freeLevel(data_, partno));
            }
            if (!ledger.pay(cost)) return kCannotPay;
            part->set_uptime(-1);
            ledger.changed(equip);
            return kOk;
        });
}

void EquipmentUpgrades::starUp(DevServer& server, const Session& session, const DecodedFrame& frame) {
    serve<EquipStarUpRequest, EquipStarUpResponse>(
        {data_, states_, logins_}, server, session, frame,
        [&](const EquipStarUpRequest& request, PlayerLedger& ledger, EquipStarUpResponse&) {
            if (!request.params()) return kBadInput;
            std::int32_t code = kOk;
            const auto equip = ownRecord(ledger.data().equip(), request.params()->equipid().value_or(""),
                                         states_, PlayerStates::Record::Equip, code);
            if (!equip) return code;
            const json::object* row = data_.row("equip", equip->equipno().value_or(""));
            if (!row) return kBadInput;
            const std::vector<json::value> money = listOf(field(row, "starup"));
            const std::vector<json::value> items = listOf(field(row, "starconsume"));
            const auto index = static_cast<std::size_t>(std::max(equip->star(), 1) - 1);
            // At the highest star, or past the star costs the row lists, no star is left to gain.
            if (equip->star() >= number(field(row, "maxstar")) || index >= money.size()) return kForbidden;
            Cost cost;
            for (const auto* list : {&money, &items})
                if (index < list->size() && (*list)[index].is_object())
                    for (const auto& [key, amount] : (*list)[index].as_object())
                        cost.add(std::string(key), number(&amount));
            if (!ledger.pay(cost)) return kCannotPay;
            equip->set_star(equip->star() + 1);
            ledger.changed(equip);
            return kOk;
        });
}

}  // namespace devserver
