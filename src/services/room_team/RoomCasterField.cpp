/*
 * Sends the player's field actions (triggers, items, weapons, flags) to the server and applies
 * what the server reports back about them. Each request is built as a protocol message and handed
 * to send; nothing is changed locally at that point, so the visible effect waits for a later
 * server message. Incoming bodies go through decodeBody, and apart from the trigger response and
 * the building update, handlers first drop the message unless isValidRoomState holds. State
 * changes are passed to the shared room model (rmTriggerAdd, rmUpdateTank, updateRoomBuilding and
 * the like), and broadcast then tells the rest of the client.
 */
#include <glm/vec3.hpp>

#include "core/ClientConfig.h"
#include "data/DataAccessor.h"
#include "data/DataEquip.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "protocol/room/RoomRecordMerge.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/BuffData.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

namespace {

// Chassis and turret items, which every player is told about.
bool isEquipItem(const std::string& itemno) {
    // A missing equipment table or an unknown number ends up as null and gives false, and so does
    // a record whose tank_no is filled in.
    const auto equips = DataAccessor::instance().eqpGetData();
    const auto equip = equips ? equips->eqpGetEquip(itemno) : nullptr;
    return equip && equip->tank_no.empty();
}

}  // namespace

void RoomCaster::sevRoomTriggerRequest(std::int64_t guid, const std::string& triggerId) {
    log("<---sevRoomTriggerRequest");
    auto request = std::make_shared<protocol::RoomTriggerRequest>();
    request->set_guid(guid);
    request->set_id(triggerId);
    send(C::MSG_ROOM_TRIGGER, request);
}

// Common base of the three item senders, which add a target or hit point before sending. With
// usePosition false the coordinates are never set on the message, so x, y and z passed by the
// caller have no effect.
std::shared_ptr<protocol::RoomUseItemRequest> RoomCaster::useItemRequest(const std::string& itemId,
                                                                         bool usePosition, float x, float y,
                                                                         float z) {
    log("<---sevRoomUseItemRequest");
    auto request = std::make_shared<protocol::RoomUseItemRequest>();
    request->set_itemid(itemId);
    if (usePosition) {
        request->set_x(x);
        request->set_y(y);
        request->set_z(z);
    }
    return request;
}

// The unnamed second string is accepted for the callers' sake but does not reach the message; the
// same holds for the two variants below.
void RoomCaster::sevRoomUseItemRequest(const std::string& itemId, const std::string&, bool usePosition,
                                       float x, float y, float z) {
    send(C::MSG_ROOM_USE_ITEM, useItemRequest(itemId, usePosition, x, y, z));
}

void RoomCaster::sevRoomUseItemRequestWithUserId(const std::string& itemId, const std::string&,
                                                 bool usePosition, float x, float y, float z,
                                                 std::int64_t userId) {
    auto request = useItemRequest(itemId, usePosition, x, y, z);
    request->set_hitTargetTankGuid(userId);
    send(C::MSG_ROOM_USE_ITEM, request);
}

void RoomCaster::sevRoomUseItemRequestWithHitPoint(const std::string& itemId, const std::string&,
                                                   bool usePosition, float x, float y, float z,
                                                   const glm::vec3& hitPoint) {
    auto request = useItemRequest(itemId, usePosition, x, y, z);
    // The hit point is a scene vector and has to be turned into the protocol's form;
    // sevRoomTriggerNotice does the reverse with toScene.
    request->set_hitPoint(protocol::RoomVectors::fromScene(hitPoint));
    send(C::MSG_ROOM_USE_ITEM, request);
}

void RoomCaster::sevRoomUseWeaponRequest(const std::string& equipno) {
    log("<---sevRoomUseWeaponRequest");
    auto request = std::make_shared<protocol::RoomUseWeaponRequest>();
    request->set_equipno(equipno);
    send(C::MSG_ROOM_USE_WEAPON, request);
}

void RoomCaster::sevRoomGetFlagRequest() {
    log("<---sevRoomGetFlagRequest");
    send(C::MSG_ROOM_GET_FLAG, std::make_shared<protocol::RoomGetFlagRequest>());
}

void RoomCaster::sevRoomSaveFlagRequest() {
    log("<---sevRoomSaveFlagRequest");
    send(C::MSG_ROOM_SAVE_FLAG, std::make_shared<protocol::RoomSaveFlagRequest>());
}

void RoomCaster::sevRoomWinFlagRequest() {
    log("<---sevRoomWinFlagRequest");
    send(C::MSG_ROOM_WIN_FLAG, std::make_shared<protocol::RoomWinFlagRequest>());
}

void RoomCaster::sevRoomTriggerNewBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomTriggerNewBroadcast");
    rmTriggerAdd(decodeBody<protocol::RoomTriggerNewBroadcast>(data)->trigger());
}

// The answer to the player's own trigger request changes nothing here. The trigger set moves
// through the new and over broadcasts instead.
void RoomCaster::sevRoomTriggerResponse(const std::optional<Bytes>& data) {
    log("--->sevRoomTriggerResponse");
    decodeBody<protocol::RoomTriggerResponse>(data);
}

void RoomCaster::sevRoomTriggerNotice(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomTriggerNotice");
    const auto message = decodeBody<protocol::RoomTriggerNotice>(data);
    std::vector<glm::vec3> positions;
    // Empty entries are skipped, so the list handed on can be shorter than the one received, and
    // may be empty.
    for (const auto& p : message->positions())
        if (p) positions.push_back(protocol::RoomVectors::toScene(*p));
    broadcast(GameEvents::EVT_TRIGGER_DROP_NOTICE, true, message->time(), positions,
              message->type().value_or(""));
}

void RoomCaster::sevRoomTriggerOverBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomTriggerOverBroadcast");
    const auto message = decodeBody<protocol::RoomTriggerOverBroadcast>(data);
    // Ids that are not stored are passed over, so a trigger reported as over twice is removed
    // once.
    for (const auto& id : message->id())
        if (triggers.contains(id)) rmTriggerRemove(id, message->guid());
    const std::string itemno = message->itemno();
    // Equipment is announced with the taker's guid whoever took it, as long as that guid is not 0.
    // Anything else is shown only to the player who took it, together with the amount: if user 7
    // picks up 3 of a plain item, only user 7's client raises the notice.
    if (!itemno.empty()) {
        log("itemNo = " + itemno);
        if (isEquipItem(itemno)) {
            if (message->guid() != 0)
                broadcast(GameEvents::EVT_TAKE_BIG_ATTACK_NOTICE, true, itemno, message->guid(), true);
        } else if (message->guid() == localUserId() && message->guid() != 0) {
            broadcast(GameEvents::EVT_PLY_BATTLE_NOTICE, false, itemno, message->num(), true);
        }
    }
    // The maximum is passed on only when the field was sent and is positive, so a message without
    // it leaves the current maximum alone.
    if (message->systemnumSpecified() && message->systemnum() > 0)
        broadcast(GameEvents::EVT_BATTLE_PICK_SET_MAX_COUNT, false, message->systemnum());
}

void RoomCaster::sevRoomUseItemResponse(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomUseItemResponse");
    const auto message = decodeBody<protocol::RoomUseItemResponse>(data);
    // The used count is always reported as 1, since one response stands for one use.
    broadcast(GameEvents::EVT_ITM_ROOM_USED, false, message->itemid(), std::int32_t{1}, message->endtime());
}

void RoomCaster::sevRoomUseItemByCrystalResponse(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomUseItemBycrystalResponse");
    decodeBody<protocol::RoomUseItemByCrystalResponse>(data);
}

void RoomCaster::sevRoomUseWeaponResponse(const std::optional<Bytes>&) {
    if (!isValidRoomState()) return;
    log("--->sevRoomUseWeaponResponse");
}

void RoomCaster::sevRoomAddBuildingBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomAddBuildingBroadcast");
    const auto message = decodeBody<protocol::RoomAddBuildingBroadcast>(data);
    if (message->building()) rmBuildingEnter(message->building());
}

// Runs without a room state check; updateRoomBuilding itself skips empty entries and buildings
// that are not stored.
void RoomCaster::sevRoomBossUpdateBroadcast(const std::optional<Bytes>& data) {
    const auto message = decodeBody<protocol::RoomBuildingUpdateBroadcast>(data);
    for (const auto& b : message->building()) updateRoomBuilding(b);
}

void RoomCaster::sevRoomAddBuffBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomAddBuffBroadcast");
    const auto message = decodeBody<protocol::RoomAddBuffBroadcast>(data);
    // An unknown tank only skips the merge. The event below still goes out, so listeners must cope
    // with a tank id that has no record.
    if (const auto tank = rmGetTank(message->tankid()))
        protocol::RoomRecordMerge::addBuff(*tank, message->buffid(), message->endtime());
    broadcast(
        GameEvents::EVT_ROOM_BUFF_ADD, false,
        BuffData(message->tankid(), message->buffid().value_or(""), message->endtime(), message->cdtime(),
                 message->itemno(), message->extraid(), message->sourceType(), message->sourceNo()),
        message->istrigger() == 1);
    if (message->tankid() == localUserId() && message->buffid() == "buff_item_4001")
        need<RoomBattle>().playBattleSound("room_hp_recover");
}

// Applies a buff's effect on a tank's health, but only when the message's guid is the current
// player's entity id and the affected tank is already stored.
void RoomCaster::sevRoomBuffEffectBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomBuffEffectBroadcast");
    const auto message = decodeBody<protocol::RoomBuffEffectBroadcast>(data);
    const Player* player = Player::current();
    if (!player || player->getPlayerEntityId() != message->guid()) return;
    const auto& tank = message->tank();
    const auto stored = tank ? rmGetTank(tank->id()) : nullptr;
    if (!stored) return;
    // Read before rmUpdateTank, which merges the new health into this same record; read
    // afterwards, the difference would be lost. A fall from 800 to 650 reports 150, a rise from
    // 500 to 700 reports -200.
    const std::int32_t before = stored->curHealthpoint();
    const std::int32_t after = tank->curHealthpoint();
    // Only the plain state is wanted here: move points and buffs are ignored, bullets and
    // equipment are left as they are.
    rmUpdateTank(tank, true, true, false, false);
    broadcast(GameEvents::EVT_BATTLE_DAMAGE_UPDATE, true, tank->id(), message->guid(), before - after, after,
              false);
}

void RoomCaster::sevRoomDelBuffBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomDelBuffBroadcast");
    const auto message = decodeBody<protocol::RoomDelBuffBroadcast>(data);
    for (const auto& entry : message->delBuffs()) {
        if (!entry) continue;
        const auto tank = rmGetTank(entry->targetid());
        // Unlike adding a buff, removing one from an unknown tank raises no event.
        if (!tank) continue;
        protocol::RoomRecordMerge::removeBuff(*tank, entry->buffid());
        broadcast(GameEvents::EVT_ROOM_BUFF_REMOVE, false, entry->targetid(), entry->buffid().value_or(""));
    }
}

void RoomCaster::sevRoomShowBuffBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomShowBuffBroadcast");
    const auto message = decodeBody<protocol::RoomShowBuffBroadcast>(data);
    broadcast(GameEvents::EVT_ROOM_BUFF_TRIGGER, false, message->guid(), message->buffid().value_or(""));
}

// Decoded and taken no further, as are the dropped and saved flag messages below. Of the four flag
// broadcasts, only the won flag changes a counter.
void RoomCaster::sevRoomGetFlagBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomGetFlagBroadcast");
    decodeBody<protocol::RoomGetFlagBroadcast>(data);
}

void RoomCaster::sevRoomDropFlagBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomDropFlagBroadcast");
    decodeBody<protocol::RoomDropFlagBroadcast>(data);
}

void RoomCaster::sevRoomSaveFlagBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomSaveFlagBroadcast");
    decodeBody<protocol::RoomSaveFlagBroadcast>(data);
}

void RoomCaster::sevRoomWinFlagBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomWinFlagBroadcast");
    const auto message = decodeBody<protocol::RoomWinFlagBroadcast>(data);
    // The scoring team is known only through the user, so a message without one is rejected before
    // any counter moves.
    if (!message->user()) throw MalformedInputError("a won flag without its user");
    const std::int64_t team = message->user()->teamid();
    // Adds one to the running count that rmNew, rmUpdate and rmRestart overwrite with the server's
    // totals when the room carries a flag record. A team other than 1 or 2 changes neither count,
    // though the event is still sent.
    if (team == 2)
        ++_team2FlagCount;
    else if (team == 1)
        ++_team1FlagCount;
    broadcast(GameEvents::EVT_BATTLE_FLAG_GET, false);
}

void RoomCaster::sevRoomCaptureBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomCaptureBroadcast");
    // Points are matched by id against the stored capture record, so this has no effect in a room
    // without one.
    updateRoomCaptures(decodeBody<protocol::RoomCaptureBroadcast>(data)->capture());
}

}  // namespace game
