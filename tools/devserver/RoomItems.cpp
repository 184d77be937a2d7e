// Battle items used from the HUD: the sender's own item with a count, out of its cool-down, used by a
// live tank at a live tank of the room and at a point on the level; the item's buffs go to the target.
#include <algorithm>
#include <cmath>
#include <limits>

#include "BattleRoom.h"
#include "PlayerStates.h"
#include "Replies.h"
#include "RoomServer.h"
#include "protocol/account_items/item.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"

namespace devserver {

using namespace game::protocol;

namespace {

// How far past the outermost of the scene's points the level reaches, and how high above or below.
constexpr float kLevelMargin = 6;
constexpr float kLevelHeight = 12;

// Chassis and turrets (1000 to 2999) are used as weapons, never as battle items.
bool isEquipment(const std::string& itemno) {
    return itemno.size() == 4 && (itemno[0] == '1' || itemno[0] == '2') &&
           std::all_of(itemno.begin(), itemno.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The level is taken as a box on x and z around the scene's spawn, pick-up and capture points,
// widened by the margin, with a fixed band for y. Points from x -20 to 30 allow x from -26 to 36.
bool BattleRoom::insideLevel(float x, float y, float z) const {
    // The finite check matters most for y: a NaN compares false with everything, so the height
    // test alone would let it through.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || std::fabs(y) > kLevelHeight)
        return false;
    // The bounds start inside out, each minimum at the largest float and each maximum at its
    // negative, so the first widen sets all four to that point.
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minZ = minX, maxZ = -minX;
    const auto widen = [&](float px, float pz) {
        minX = std::min(minX, px), maxX = std::max(maxX, px);
        minZ = std::min(minZ, pz), maxZ = std::max(maxZ, pz);
    };
    for (const auto* points : {&scene_.red, &scene_.blue, &scene_.free, &scene_.pickups})
        for (const SpawnPoint& p : *points) widen(p.x, p.z);
    for (const CapturePoint& c : scene_.captures) widen(c.x, c.z);
    // Still inside out means the scene row has no points at all. The box then lies around the
    // origin, from -6 to 6 on both axes.
    if (minX > maxX) widen(0, 0);
    return x >= minX - kLevelMargin && x <= maxX + kLevelMargin && z >= minZ - kLevelMargin &&
           z <= maxZ + kLevelMargin;
}

// Returns an empty string when the use may go on, otherwise a phrase for the refusal. Items and
// weapons share the itemReadyAt map, keyed by their number, and a use at the very millisecond the
// cool-down ends is accepted.
std::string BattleRoom::notReady(const Member& sender, const std::string& no, std::int64_t now) const {
    if (sender.tank->curHealthpoint() <= 0) return "by a destroyed tank";
    if (const auto ready = sender.itemReadyAt.find(no);
        ready != sender.itemReadyAt.end() && now < ready->second)
        return "of " + no + " before its cool-down ends at " + std::to_string(ready->second);
    return {};
}

// Every check comes before the first change, so a refused use starts no cool-down and gives no
// buff. An outcome with an empty `why` is the sign of success the caller relies on.
BattleRoom::UseOutcome BattleRoom::useItem(Member& sender, const std::string& itemno,
                                           const RoomUseItemRequest& request, std::int64_t now) {
    UseOutcome outcome;
    if (isEquipment(itemno) || !rules_.hasItem(itemno)) {
        outcome.why = "of " + itemno + ", not a battle item";
        return outcome;
    }
    if (outcome.why = notReady(sender, itemno, now); !outcome.why.empty()) return outcome;
    // Without a target in the request the item works on its user. A named target may be any live
    // tank of a member who has not left, whatever its side.
    Member* target = &sender;
    if (request.hitTargetTankGuidSpecified()) {
        const auto it = members_.find(request.hitTargetTankGuid());
        target = it == members_.end() || it->second.left ? nullptr : &it->second;
        if (!target || target->tank->curHealthpoint() <= 0) {
            outcome.why = "at tank " + std::to_string(request.hitTargetTankGuid()) + ", not a live tank here";
            return outcome;
        }
    }
    // One given coordinate is enough to have the whole point checked. The hit point is checked
    // separately, so either of them off the level refuses the use.
    const bool placed = request.xSpecified() || request.ySpecified() || request.zSpecified();
    if ((placed && !insideLevel(request.x(), request.y(), request.z())) ||
        (request.hitPoint() &&
         !insideLevel(request.hitPoint()->x(), request.hitPoint()->y(), request.hitPoint()->z()))) {
        outcome.why = "of " + itemno + " at a point off the level";
        return outcome;
    }
    outcome.target = target->id;
    outcome.endtime = now + rules_.itemCooldownMs(itemno);
    // The cool-down belongs to the sender, even when the buffs go to another tank. With a
    // cool-down of 15000 ms, a use at 40000 blocks this item number until 55000.
    sender.itemReadyAt[itemno] = outcome.endtime;
    outcome.buffs = giveBuffs(*target, itemno, now);
    return outcome;
}

// Works like useItem but accepts only equipment numbers, and the caller supplies the cool-down.
// The weapon goes onto the sender's own tank, and `equip` is its record for the room.
BattleRoom::WeaponOutcome BattleRoom::useWeapon(Member& sender, const std::string& equipno,
                                                std::int64_t cooldownMs, std::int64_t now) {
    WeaponOutcome outcome;
    if (!isEquipment(equipno) || !rules_.hasEquip(equipno)) {
        outcome.why = "of " + equipno + ", not a weapon";
        return outcome;
    }
    if (outcome.why = notReady(sender, equipno, now); !outcome.why.empty()) return outcome;
    sender.itemReadyAt[equipno] = now + cooldownMs;
    // The turret is swapped before the record is taken, so that the record shows the new weapon.
    carryTemporaryWeapon(sender, equipno);
    outcome.equip = record(sender);
    return outcome;
}

// Looks through the account's items by number or by id and returns the first match, or null when
// the account has no state or no such item. The pointer shares ownership with the list entry, so a
// caller's set_total changes that entry, not a copy.
std::shared_ptr<Item> RoomServer::ownedItem(std::int64_t account, const std::string& id, bool byNumber) {
    if (const auto state = states_.get(account))
        for (const auto& item : state->item())
            if (item && (byNumber ? item->itemno() : item->id()) == id) return item;
    return nullptr;
}

// `why` continues the log sentence after "item use", so callers pass phrases beginning with "of",
// "by" or "at". The refusal goes to the sender alone and carries the sender's tank.
void RoomServer::refuseItem(DevServer& server, const Session& session, const Bound& who,
                            const std::string& why) {
    logLine("item use " + why + " of " + std::to_string(who.account) + " refused");
    RoomExceptionResponse refusal;
    refusal.set_code(kItemRefused);
    refusal.set_tank(who.member->tank);
    sendTo(server, session, Commands::MSG_ROOM_EXCEPTION, refusal);
}

// The request names the item by the id of the owned entry, and its number is then read from that
// entry, so the client cannot choose the number itself. A session without a bound member gets no
// answer.
void RoomServer::useItem(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomUseItemRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    const std::string asked = request->itemid().value_or("");
    const std::shared_ptr<Item> owned = ownedItem(who->account, asked, false);
    if (!owned || owned->total() <= 0) {
        refuseItem(server, session, *who, "of item '" + asked + "', which the sender does not have");
        return;
    }
    const std::string itemno = owned->itemno().value_or("");
    // The room decides before the count goes down, so a refused use costs the player nothing.
    const auto used = who->room->useItem(*who->member, itemno, *request, now_());
    if (!used.why.empty()) {
        refuseItem(server, session, *who, used.why);
        return;
    }
    // The total was above 0 at the check, so it ends at 0 or more. The state is saved before the
    // answers go out.
    owned->set_total(owned->total() - 1);
    states_.save(who->account);
    logLine("item " + itemno + " (" + asked + ") used by " + std::to_string(who->account) + " on tank " +
            std::to_string(used.target) + ", " + std::to_string(owned->total()) + " left");
    // The HUD's item buttons know their item by its number.
    RoomUseItemResponse answer;
    answer.set_itemid(itemno);
    answer.set_endtime(used.endtime);
    sendTo(server, session, Commands::MSG_ROOM_USE_ITEM, answer);
    // The answer with the cool-down goes to the user only, but the buffs go to the whole room,
    // since each client has to show them on the target.
    for (const auto& buff : used.buffs)
        sendToRoom(server, *who->room, Commands::MSG_ROOM_ADD_BUFF, bytes(*buff));
}

// Here the request carries the equipment number, so the owned entry is looked up by number instead
// of id. The cool-down setting is in seconds: the fallback of 60 becomes 60000 ms.
void RoomServer::useWeapon(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomUseWeaponRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    const std::string equipno = request->equipno().value_or("");
    const std::shared_ptr<Item> owned = ownedItem(who->account, equipno, true);
    if (!owned || owned->total() <= 0) {
        refuseItem(server, session, *who, "of weapon '" + equipno + "', which the sender does not have");
        return;
    }
    // A super weapon cools down as long as the room's first wait for it.
    const std::int64_t cooldownMs = rules_.setting("room.init.super.cd", 60) * 1000;
    const auto used = who->room->useWeapon(*who->member, equipno, cooldownMs, now_());
    if (!used.why.empty()) {
        refuseItem(server, session, *who, used.why);
        return;
    }
    owned->set_total(owned->total() - 1);
    states_.save(who->account);
    logLine("weapon " + equipno + " used by " + std::to_string(who->account) + ", " +
            std::to_string(owned->total()) + " left");
    sendTo(server, session, Commands::MSG_ROOM_USE_WEAPON, RoomUseWeaponResponse{});
    // Sent after the user's own answer, this tells the room which turret the tank now carries.
    equipped(server, *who->room, used.equip);
}

}  // namespace devserver
