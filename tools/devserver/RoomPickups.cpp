// The room's pick-ups: where and when they drop, who may take them, and what they give (buffs for a
// while, a temporary weapon until its last shot).
#include <array>
#include <cmath>

#include "BattleRoom.h"
#include "Replies.h"
#include "RoomServer.h"
#include "protocol/room/BattleWinReceives.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"

namespace devserver {

using namespace game::protocol;

namespace {

// The items the room drops, in turn: stealth, repair, a temporary weapon.
constexpr std::array<const char*, 3> kPickupItems{"4003", "4001", "2600"};
// Milliseconds of room time between two drop turns.
constexpr std::int64_t kDropIntervalMs = 20'000;
constexpr std::size_t kMostLying = 2;
// How far from a pick-up a tank's last accepted position may be when it asks for it.
constexpr double kTakeReach = 1.6;

// The mean of the points. Dividing inside the loop means an empty list never divides by zero and
// yields a default point.
SpawnPoint centre(const std::vector<SpawnPoint>& points) {
    SpawnPoint c;
    for (const SpawnPoint& p : points) {
        c.x += p.x / static_cast<float>(points.size());
        c.y += p.y / static_cast<float>(points.size());
        c.z += p.z / static_cast<float>(points.size());
    }
    return c;
}

}  // namespace

// Drops at most one pick-up per call, on a fixed schedule. nextDropAt_ is negative until the first
// call, which drops at once: called first at 5000, the next turns are 25000 and 45000. A call at
// 25300 does not shift them, because the interval is added to the planned time and not to `now`.
std::vector<std::shared_ptr<RoomTrigger>> BattleRoom::dropPickups(std::int64_t now) {
    std::vector<std::shared_ptr<RoomTrigger>> dropped;
    if (nextDropAt_ >= 0 && now < nextDropAt_) return dropped;
    SpawnPoint at;
    if (nextDropAt_ < 0) {
        // The first lies halfway between the sides.
        const SpawnPoint red = centre(rules_.spawns(scene_, 1)), blue = centre(rules_.spawns(scene_, 2));
        at = {(red.x + blue.x) / 2, (red.y + blue.y) / 2, (red.z + blue.z) / 2, 0};
        nextDropAt_ = now;
    } else if (pickups_.size() >= kMostLying) {
        // With enough pick-ups lying about, the turn is skipped, not postponed. When one is taken,
        // its successor still waits for the next planned time, and neither the item nor the point
        // rotation moves on.
        nextDropAt_ += kDropIntervalMs;
        return dropped;
    } else {
        at = scene_.pickups.empty() ? SpawnPoint{} : scene_.pickups[pointTurn_++ % scene_.pickups.size()];
    }
    nextDropAt_ += kDropIntervalMs;
    auto trigger = std::make_shared<RoomTrigger>();
    // The counter only grows, so an id is not used again in this room, and a late request for a
    // taken pick-up cannot hit a newer one.
    trigger->set_id("pickup" + std::to_string(++dropped_));
    trigger->set_itemno(kPickupItems[itemTurn_++ % kPickupItems.size()]);
    auto position = std::make_shared<RoomVector3f>();
    position->set_x(at.x);
    position->set_y(at.y);
    position->set_z(at.z);
    trigger->set_position(position);
    trigger->set_type(0);
    // The map and the returned list share one record, which take later reads for the position and
    // the item.
    pickups_[trigger->id()] = trigger;
    dropped.push_back(trigger);
    return dropped;
}

// Decides whether a driven tank gets a pick-up and, if so, removes it from the room. All refusals
// come before the erase, so a refused request leaves the pick-up for others.
BattleRoom::TakeOutcome BattleRoom::take(const Member& sender, const RoomTriggerRequest& request,
                                         std::int64_t now) {
    TakeOutcome outcome;
    Member* tank = drivenBy(sender, request.guid());
    const std::string asked = request.id().value_or("");
    const auto lying = pickups_.find(asked);
    if (!tank || tank->tank->curHealthpoint() <= 0) {
        outcome.why = "for a tank the sender does not drive or a destroyed one";
        return outcome;
    }
    if (lying == pickups_.end()) {
        outcome.why = "of pick-up '" + asked + "', which does not lie here";
        return outcome;
    }
    const RoomTrigger& pickup = *lying->second;
    const RoomVector3f& p = *pickup.position();
    const double dx = tank->x - p.x(), dy = tank->y - p.y(), dz = tank->z - p.z();
    // The distance is measured in all three dimensions from the tank's position as the room holds
    // it. Offsets of 1.0 and 1.2 on x and z give about 1.56 and pass; 1.2 on both gives about 1.70
    // and is refused.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > kTakeReach) {
        outcome.why = "of pick-up '" + asked + "' from too far away";
        return outcome;
    }
    const std::string itemno = pickup.itemno();
    const bool weapon = BattleWinReceives::isTemporaryWeapon(itemno);
    // Only a weapon on top of a temporary weapon is refused. A tank carrying one can still take
    // the other items.
    if (weapon && BattleWinReceives::isTemporaryWeapon(tank->tank->turretEquipno())) {
        outcome.why = "of a second temporary weapon";
        return outcome;
    }
    outcome.id = asked;
    outcome.itemno = itemno;
    outcome.tank = tank->id;
    // Erasing may free the record behind `pickup` and `p`, so neither may be used below this line.
    // That is why the item number was copied beforehand.
    pickups_.erase(lying);
    outcome.buffs = giveBuffs(*tank, itemno, now);
    // `equip` stays null for anything but a weapon with an equipment row, and the caller announces
    // a turret only when it is set.
    if (weapon && rules_.hasEquip(itemno)) {
        carryTemporaryWeapon(*tank, itemno);
        outcome.equip = record(*tank);
    }
    return outcome;
}

// Starts the item's buffs on the tank and returns one broadcast for each. A buff is kept twice, as
// an end time in tank.buffs, which endBuffs checks, and as an entry in the tank's record, so both
// have to change together. A buff without a known duration is skipped.
std::vector<std::shared_ptr<RoomAddBuffBroadcast>> BattleRoom::giveBuffs(Member& tank,
                                                                         const std::string& itemno,
                                                                         std::int64_t now) {
    std::vector<std::shared_ptr<RoomAddBuffBroadcast>> given;
    for (const std::string& buffId : rules_.itemBuffs(itemno)) {
        const auto duration = rules_.buffDuration(buffId);
        if (!duration) continue;
        // Given again, a buff runs from now and is not doubled.
        const std::int64_t endtime = now + *duration;
        // A 5000 ms buff given at 1000 ends at 6000; given again at 4000 it ends at 9000, not
        // 11000.
        tank.buffs[buffId] = endtime;
        auto& records = tank.tank->buffs();
        // The old entry goes first, so the record holds a single entry per buff id.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const auto& b) { return b && b->buffid() == buffId; }),
                      records.end());
        auto record = std::make_shared<RoomTank::RoomBuff>();
        record->set_buffid(buffId);
        record->set_endtime(endtime);
        records.push_back(record);
        auto added = std::make_shared<RoomAddBuffBroadcast>();
        added->set_tankid(tank.id);
        added->set_buffid(buffId);
        added->set_endtime(endtime);
        added->set_cdtime(endtime);
        added->set_itemno(itemno);
        given.push_back(added);
    }
    return given;
}

// Ends each buff whose time has come, including one that ends exactly now, and gathers them for
// all tanks in one broadcast. Null means nothing ended and there is nothing to send.
std::shared_ptr<RoomDelBuffBroadcast> BattleRoom::endBuffs(std::int64_t now) {
    std::shared_ptr<RoomDelBuffBroadcast> ended;
    for (auto& [id, m] : members_) {
        // The loop has no step of its own, because the iterator either moves on or is replaced by
        // what erase returns.
        for (auto buff = m.buffs.begin(); buff != m.buffs.end();) {
            if (buff->second > now) {
                ++buff;
                continue;
            }
            if (!ended) ended = std::make_shared<RoomDelBuffBroadcast>();
            auto entry = std::make_shared<RoomDelBuffBroadcast::DelBuff>();
            entry->set_targetid(id);
            entry->set_buffid(buff->first);
            ended->delBuffs().push_back(entry);
            auto& records = m.tank->buffs();
            records.erase(std::remove_if(records.begin(), records.end(),
                                         [&](const auto& b) { return b && b->buffid() == buff->first; }),
                          records.end());
            // The map entry is removed last, since the broadcast entry and the search in the
            // record both read the id through this iterator.
            buff = m.buffs.erase(buff);
        }
    }
    return ended;
}

// Puts a weapon on the tank at level 1 with its initial bullets, and remembers the worn turret for
// dropWornTurretBack.
void BattleRoom::carryTemporaryWeapon(Member& m, const std::string& equipno) {
    // An empty wornTurret means the tank still carries its own turret. If a second weapon arrives
    // while one is carried, nothing is saved again; otherwise the first temporary weapon would
    // take the place of the real turret.
    if (m.wornTurret.empty()) {
        m.wornTurret = m.tank->turretEquipno();
        m.wornTurretLv = m.tank->turretLv();
        m.wornBullet = m.tank->bullet();
    }
    m.tank->set_turretEquipno(equipno);
    m.tank->set_turretLv(1);
    m.tank->set_bullet(static_cast<std::int32_t>(rules_.equipValue(equipno, 1, "initbullet")));
}

// Restores the turret, its level and the bullets it had at the swap. Does nothing when no
// temporary weapon is carried.
void BattleRoom::dropWornTurretBack(Member& m) {
    if (m.wornTurret.empty()) return;
    m.tank->set_turretEquipno(m.wornTurret);
    m.tank->set_turretLv(m.wornTurretLv);
    m.tank->set_bullet(m.wornBullet);
    // Clearing this marks the tank as carrying its own turret, so the next swap saves it afresh.
    m.wornTurret.clear();
}

// Answers the taker first, then tells the room that the pick-up is gone and who has it, and only
// then sends the buffs and the new turret. A refusal reaches the sender only.
void RoomServer::trigger(DevServer& server, const Session& session, const DecodedFrame& frame) {
    const auto request = decode<RoomTriggerRequest>(frame);
    const auto who = bound(session, frame);
    if (!who) return;
    const auto taken = who->room->take(*who->member, *request, now_());
    if (!taken.why.empty()) {
        refuse(server, session, *who, "pick-up " + taken.why);
        return;
    }
    logLine("pick-up " + taken.id + " (" + taken.itemno + ") taken by tank " + std::to_string(taken.tank));
    RoomTriggerResponse answer;
    answer.set_itemno(taken.itemno);
    answer.set_num(1);
    sendTo(server, session, Commands::MSG_ROOM_TRIGGER, answer);
    RoomTriggerOverBroadcast over;
    over.id() = {taken.id};
    over.set_guid(taken.tank);
    over.set_num(1);
    over.set_itemno(taken.itemno);
    sendToRoom(server, *who->room, Commands::MSG_ROOM_TRIGGER_OVER, bytes(over));
    for (const auto& buff : taken.buffs)
        sendToRoom(server, *who->room, Commands::MSG_ROOM_ADD_BUFF, bytes(*buff));
    if (taken.equip) equipped(server, *who->room, taken.equip);
}

// Both ways to a temporary weapon, a pick-up and an owned weapon, end here. `tank` must not be
// null, as it is read for the log.
void RoomServer::equipped(DevServer& server, const BattleRoom& room, const std::shared_ptr<RoomTank>& tank) {
    RoomEquipBroadcast equip;
    equip.set_tank(tank);
    logLine("tank " + std::to_string(tank->id()) + " now carries turret " + tank->turretEquipno());
    sendToRoom(server, room, Commands::MSG_ROOM_EQUIP, bytes(equip));
}

// Run with the room's clock, this announces new pick-ups and then the buffs that have run out.
// Both methods can be called as often as wanted, as they compare `now` with their own stored
// times.
void RoomServer::tickPickups(DevServer& server, BattleRoom& room, std::int64_t now) {
    for (const auto& trigger : room.dropPickups(now)) {
        logLine("room " + room.id() + " drops pick-up " + trigger->id() + " (" + trigger->itemno() + ")");
        RoomTriggerNewBroadcast dropped;
        dropped.set_trigger(trigger);
        sendToRoom(server, room, Commands::MSG_ROOM_TRIGGER_NEW, bytes(dropped));
    }
    if (const auto ended = room.endBuffs(now))
        sendToRoom(server, room, Commands::MSG_ROOM_DEL_BUFF, bytes(*ended));
}

}  // namespace devserver
