/*
 * Sends the local player's battle actions and applies the room server's battle broadcasts. Fire
 * and hit requests pass through roomOpen, while the broadcast handlers return early unless
 * isValidRoomState agrees. A handler decodes its body, updates the caster's users, tanks and
 * buildings, and then tells the screens through game events. Revival ties the two directions
 * together: the request takes a hold that the birth broadcast releases.
 */
#include "data/Localization.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "net/ResponseDecode.h"
#include "protocol/room/ShotId.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/HitParams.h"
#include "services/room_team/RMKillMsg.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomNet.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

using C = protocol::Commands;
using namespace roomnet;

namespace {

// A request needs both the right state and a room id, because the id may be absent or blank even
// when the state would allow sending.
bool roomOpen(const std::optional<std::string>& roomId) {
    return RoomCaster::isValidRoomState() && roomId && !roomId->empty();
}

// Returns 0 without a player, so callers can compare ids with no null test of their own.
std::int64_t entityIdOfPlayer() {
    const Player* player = Player::current();
    return player ? player->getPlayerEntityId() : 0;
}

}  // namespace

void RoomCaster::sevRoomRebornRequest() {
    // The hold keeps a repeated tap from sending a second revive while the first is unanswered;
    // sevRoomBornBroadcast gives it back.
    if (!GameNet::TakeRequestHold(C::MSG_ROOM_REBORN)) return;
    log("<---sevRoomRebornRequest");
    send(C::MSG_ROOM_REBORN, std::make_shared<protocol::RoomRebornRequest>());
}

// Outside an open room the shot is dropped without a message. shooterId goes out as the fireid, so
// the caller decides on whose behalf the bullets are fired.
void RoomCaster::sevRoomFireRequest(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                                    std::int64_t shooterId) {
    if (!roomOpen(roomId)) return;
    auto request = std::make_shared<protocol::RoomFireRequest>();
    request->bullets() = bullets;
    request->set_fireid(shooterId);
    send(C::MSG_ROOM_FIRE, request, true);
}

void RoomCaster::sevRoomBuildingFireRequest(const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets,
                                            std::int64_t shooterId, const std::string& equipno) {
    if (!roomOpen(roomId)) return;
    auto request = std::make_shared<protocol::RoomBuildingFireRequest>();
    request->bullets() = bullets;
    request->set_fireid(shooterId);
    // A building's shot also names its weapon, which the tank's fire request does not carry.
    request->set_equipno(equipno);
    send(C::MSG_ROOM_BUILDING_FIRE, request, true);
}

void RoomCaster::sevRoomFirePrepareRequest(std::int64_t shooterId) {
    if (!roomOpen(roomId)) return;
    log("<---sevRoomFirePrepareRequest");
    auto request = std::make_shared<protocol::RoomFirePrepareRequest>();
    request->set_guid(shooterId);
    send(C::MSG_ROOM_FIRE_PREPARE, request);
}

void RoomCaster::sevRoomHitRequest(const BulletHitRequire& hit, std::int32_t harmIndex) {
    if (!roomOpen(roomId)) return;
    // The sign of shooterid selects the message. With -12 the hit goes out as a building hit,
    // without weapon, hit time or harm index, and the method ends here.
    if (hit.shooterid < 0) {
        auto request = std::make_shared<protocol::RoomBuildingHitRequest>();
        request->set_bulletid(hit.bulletid);
        request->set_hitid(hit.hitid);
        request->set_shotpoint(hit.shotpoint);
        request->targetid() = hit.targetid;
        send(C::MSG_ROOM_BUILDING_HIT, request, true);
        return;
    }
    auto request = std::make_shared<protocol::RoomHitRequest>();
    request->set_bulletid(hit.bulletid);
    request->set_equipno(hit.equipno);
    request->set_hitid(hit.hitid);
    request->set_hittime(hit.hittime);
    request->set_shotpoint(hit.shotpoint);
    request->set_harmindex(harmIndex);
    request->targetid() = hit.targetid;
    // Only the local player's own shots are recorded, under bullet id and harm index; a hit
    // reported for a shooter this client simulates must not enter the player's record.
    if (hit.hitid == 0) need<RoomBattleRecorder>().pushBulletInfo(hit.bulletid, harmIndex);
    send(C::MSG_ROOM_HIT, request, true);
}

std::vector<std::shared_ptr<protocol::RoomTank>> RoomCaster::rmGetIgnorePlayer(
    std::vector<std::shared_ptr<protocol::RoomTank>> list) const {
    const Player* player = Player::current();
    // With no player known there is nobody to leave out, so the list goes back whole.
    if (!player || !player->user) return list;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it && (*it)->id() == player->user->id()) {
            // erase needs a forward iterator, and base() of a reverse iterator points one element
            // further on, hence the std::next. In a list with ids 7, 4, 9 and local id 4, base()
            // would give the 9 while std::next(it).base() gives the 4. The loop has to end here
            // because erase invalidates its iterators.
            list.erase(std::next(it).base());
            break;
        }
    }
    return list;
}

void RoomCaster::sevRoomBornBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomBornBroadcast");
    const auto message = decodeBody<protocol::RoomBornBroadcast>(data);
    // The room answers a revive with the tanks' birth, not on the revive's own command.
    if (!message->tank().empty()) GameNet::ReleaseRequestHold(C::MSG_ROOM_REBORN);
    // All births are applied before the update below, so rmUpdateTanks works on tanks that have
    // already been through rmTankBorn.
    for (const auto& tank : message->tank())
        if (tank) rmTankBorn(tank->id(), tank);
    rmUpdateTanks(message->tank(), true, false, true);
}

void RoomCaster::sevRoomMoveBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    const auto message = decodeBody<protocol::RoomMoveBroadcast>(data);
    rmUpdateTanks(message->tanks(), true, false, false);
    // Only members already in the table are updated, so a movement message for an unknown id adds
    // nobody.
    for (const auto& user : message->users())
        if (user && users.contains(user->id())) updateRoomUser(user);
}

void RoomCaster::sevRoomFireBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    const auto message = decodeBody<protocol::RoomFireBroadcast>(data);
    broadcast(GameEvents::EVT_BATTLE_FIRE, false, message->guid(), message->bullets(), message->skillid());
}

// Applies one bullet's result to the targets listed. The bullet id is the one source for the
// shooter, so a message without an id is worked out from an empty string.
void RoomCaster::sevRoomHitBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    const auto message = decodeBody<protocol::RoomHitBroadcast>(data);
    const std::string bulletId = message->bulletid().value_or("");
    const std::int64_t shooter = protocol::ShotId::shooterOf(bulletId);
    // The contribution is optional in the message. Testing that it was sent keeps a missing value
    // from overwriting the stored one with a default.
    if (const auto member = users.get(shooter); member && message->contributeSpecified()) {
        member->set_contribute(message->contribute());
        broadcast(GameEvents::EVT_BATTLE_RANK_UPDATE, false);
    }
    auto& entities = need<RoomEntities>();
    const std::int64_t mine = entityIdOfPlayer();
    // Once an entry is critical, the rest of the broadcast is too.
    bool critical = false;
    for (const auto& entry : message->hitBroadcasts()) {
        // A target without an entity on this client has nothing to show the damage on. It is
        // skipped before its hharm is read, so it cannot turn the later entries critical.
        if (!entry || !entities.hasEntity(entry->targetid())) continue;
        if (entry->hharmSpecified() && entry->hharm() > 0) critical = true;
        const std::int64_t target = entry->targetid();
        // An npc has no record in tanks, so its health is not stored here but just announced. This
        // branch must come before the tank lookup, which would otherwise skip the npc.
        if (entities.entityType(target) == "npc") {
            broadcast(GameEvents::EVT_BATTLE_DAMAGE_UPDATE, true, target, shooter, entry->harm(),
                      entry->targethp(), critical);
            continue;
        }
        const auto tank = tanks.get(target);
        if (!tank) continue;
        // A hit without harm matters only to the one who fired it. If player 5 shoots for 0,
        // client 5 goes on and reports it, while the other clients drop the entry and leave the
        // tank's health untouched.
        if (entry->harm() == 0 && shooter != mine) continue;
        // Health is stored before the events go out, so a listener that looks the tank up reads
        // the new value.
        tank->set_curHealthpoint(entry->targethp());
        broadcast(GameEvents::EVT_BATTLE_DAMAGE_UPDATE_INFO, false,
                  HitParams{target, shooter, entry->harm(), entry->targethp(), critical, bulletId});
        broadcast(GameEvents::EVT_BATTLE_DAMAGE_UPDATE, true, target, shooter, entry->harm(),
                  entry->targethp(), critical);
        // The bullet is reported as destroyed only on the client whose player fired it, and only
        // while that player has an avatar.
        if (entities.hasAvatar() && shooter == mine)
            broadcast(GameEvents::EVT_BATTLE_BULLET_DESTROY, false, bulletId);
    }
}

void RoomCaster::sevRoomExceptionResponse(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomHitFailResponse");
    const auto message = decodeBody<protocol::RoomExceptionResponse>(data);
    log("hit fail ---------> code = " + std::to_string(message->code()));
    // Code 2 takes the local player out of the room without a notice. The return matters: the tank
    // in the message must not be applied after the member has left.
    if (message->code() == 2) {
        rmMemberLeave(entityIdOfPlayer(), false);
        return;
    }
    // A refusal the languages have a text for (an item or weapon that is not ready) is told once; the
    // buttons' cooldowns start only on an accepted use, so they stay as they were.
    const std::string* text = Localization::Find("function_2021_" + std::to_string(message->code()));
    if (text && !text->empty()) broadcast(GameEvents::EVT_UI_MESSAGE_POP, false, *text);
    // A tank sent along with the refusal corrects the local copy, but only while it is alive. For
    // the player's own tank isIgnoreMovePoint is true, so the correction does not ask for a
    // position change.
    const auto& tank = message->tank();
    if (tank && tank->curHealthpoint() > 0)
        rmUpdateTank(tank, tank->id() == localUserId(), false, false, false);
}

void RoomCaster::sevRoomKilledBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomKilledBroadcast");
    const auto message = decodeBody<protocol::RoomKilledBroadcast>(data);
    // Read once for the whole list; the tests below treat 0 as "no local player known".
    const std::int64_t me = localUserId();
    for (const auto& entry : message->killeds()) {
        if (!entry) continue;
        if (!entry->killed() && !entry->killedbuilding()) {
            // Nobody died: the entry says nothing; the others still apply.
            log("kill entry without a victim skipped", "yellow");
            continue;
        }
        RMKillMsg kill;
        kill.equipno = entry->equipno();
        kill.killcrystal = entry->killcrystal();
        // The killer is a member or a building, and the member wins if both are present. With
        // neither, killerId stays 0 and the kill is still counted and announced.
        if (entry->killer()) {
            kill.killerId = entry->killer()->id();
            kill.killerExp = entry->killerexp();
            updateRoomUser(entry->killer());
        } else if (entry->buildingkiller()) {
            kill.killerId = entry->buildingkiller()->id();
            updateRoomBuilding(entry->buildingkiller());
        }
        if (entry->helper()) kill.helperId = entry->helper()->id();
        kill.helperExp = entry->helperexp();
        // The check at the top of the loop guarantees that one of the two victims exists, so the
        // else branch can use killedbuilding directly.
        if (entry->killed()) {
            kill.killedId = entry->killed()->id();
            updateRoomUser(entry->killed());
        } else {
            kill.killedId = entry->killedbuilding()->id();
            updateRoomBuilding(entry->killedbuilding());
        }
        kill.killdollar = entry->killerdollar();
        kill.killscor = entry->killerscore();
        kill.helpkillscor = entry->helperscore();
        kill.revenge = entry->revenge() == 1;
        // The test for 0 is needed because 0 also stands for a missing id. Without it, an unknown
        // local player would match such an entry.
        if (me != 0 && kill.killedId == me) {
            // A player killed while aiming would otherwise keep looking through the scope.
            need<RoomCameraScope>().switchScopeOff();
            reveageId = kill.killerId;
        }
        // The revenge is done, so the target is forgotten. An ordinary kill leaves reveageId
        // alone, and the target remains until it is avenged or replaced by a new killer.
        if (me != 0 && kill.killerId == me && kill.revenge) reveageId = 0;
        // The score is settled before the kill event, so a listener that reads it finds this kill
        // included.
        SetScore(kill.killerId, kill.killedId);
        if (roomState == RoomState::IN) broadcast(GameEvents::EVT_BATTLE_KILL, true, kill);
    }
}

void RoomCaster::sevRoomEquipBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomEquipBroadcast");
    const auto message = decodeBody<protocol::RoomEquipBroadcast>(data);
    const auto& tank = message->tank();
    if (!tank) return;
    // The player's own tank is recognised only once its avatar exists. Until then it is updated
    // like any other tank, with isIgnoreMovePoint false, and so takes the position from the
    // message.
    const bool own = need<RoomEntities>().hasAvatar() && tank->id() == localUserId();
    rmUpdateTank(tank, own, false, true, true);
}

void RoomCaster::sevRoomUserChangeBroadcast(const std::optional<Bytes>& data) {
    if (!isValidRoomState()) return;
    log("--->sevRoomUserChangeBroadcast");
    decodeBody<protocol::RoomUserChangeBroadcast>(data);
}

}  // namespace game
