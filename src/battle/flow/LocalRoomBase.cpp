/*
 * Plays the server's part of a battle on the client: requests caught by OfflinePackage change the
 * Room object, and the replies are injected as if they came from the network. onInit checks the
 * tables, registers handlers and sends the distribution; the room-in request then fills the room.
 * Firing records each bullet's attack, and a hit spends that record to settle health, kills and
 * drops. Users and tanks sit at matching indices, and onFini must run before the object goes,
 * since the handlers hold its address.
 */
#include "battle/flow/LocalRoomBase.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Services.h"
#include "battle/flow/BattleEntities.h"
#include "core/ClientConfig.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataBuff.h"
#include "data/DataEquip.h"
#include "data/DataPveNpc.h"
#include "data/DataPveScene.h"
#include "data/DataRoom.h"
#include "data/DataScene.h"
#include "data/DataShop.h"
#include "data/EquipInfo.h"
#include "data/Localization.h"
#include "data/SceneInfo.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/RoomVectors.h"
#include "protocol/room/room_combat.h"
#include "protocol/room/room_entry.h"
#include "protocol/room/room_items_buffs.h"
#include "protocol/room/room_movement.h"
#include "protocol/room/room_over.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_snapshot.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

using C = protocol::Commands;

namespace {

// A uniform index in [0, count), from the engine's seeded random so that a seeded run repeats.
std::size_t pick(std::size_t count) {
    // count must be above zero; callers check their list, or rely on checkRows having done so,
    // before they pick.
    return static_cast<std::size_t>(engine::Random::current().below(static_cast<std::int32_t>(count)));
}

double gameClock() {
    return engine::Engine::currentClock().time();
}

void log(const std::string& text) {
    engine::Debug::Log(text);
}

// The pointer is borrowed from the current player and is null when there is none, so callers
// supply their own defaults.
const protocol::User* playerUser() {
    const Player* player = Player::current();
    return player ? player->user.get() : nullptr;
}

template <class T>
std::shared_ptr<T> requestAs(const std::shared_ptr<protocol::Message>& request) {
    // A message of another type gives null, which the handlers take as a reason to ignore the
    // request.
    return std::dynamic_pointer_cast<T>(request);
}

}  // namespace

LocalRoomBase::LocalRoomBase() = default;

LocalRoomBase::~LocalRoomBase() {
    // A routine still waiting would reach a room that is gone.
    if (routines_.empty()) return;
    // Destructors are noexcept by default, so an exception from the service lookup would end the
    // program if it got out.
    try {
        auto& flow = Services::current().get<RoomFlow>();
        for (auto& handle : routines_) flow.stopRoutine(handle);
    } catch (const std::exception&) {
        // No engine any more: its routines are gone with it.
    }
}

// Hands the serialized message to the network's receive callback, so the client handles it like a
// server message. Without a GameNet the message is dropped.
void LocalRoomBase::inject(protocol::Commands cmd, const protocol::Message& message) {
    if (GameNet* net = GameNet::instance())
        net->SvcReceiveMsgCallback(cmd, GameNet::SvcSerializeData(message));
}

std::int64_t LocalRoomBase::now() {
    return HelperConversions::hlpGetMilliseconds();
}

// Gives 0 when no player is present; the hit handler also reads a shooter id of 0 as the local
// player.
std::int64_t LocalRoomBase::playerId() {
    const auto* user = playerUser();
    return user ? user->id() : 0;
}

// Goes from the room's type to its battle type in the room table; a missing table, room or row
// gives an empty string, which compares unequal to every named type.
std::string LocalRoomBase::battleType() const {
    const auto rooms = DataAccessor::instance().roomGetData();
    const auto type = rooms && room ? rooms->dtrGetRoomBattleType(room->type()) : std::nullopt;
    return type.value_or("");
}

// The reference points into the scene table's row, so it must not be kept beyond the life of that
// row.
const SceneInfo& LocalRoomBase::sceneRow() const {
    const auto scenes = DataAccessor::instance().sceGetData();
    const auto row = scenes ? scenes->dtsGetInfo(sceneName) : nullptr;
    if (!row) throw LocalRoomRefused("local room: no scene row '" + sceneName + "'");
    return *row;
}

// Throws before onInit has registered a handler or made a room, so a refusal leaves little to
// undo. The checks let later code index the first blue point group and use the two enemy rows
// without looking again.
void LocalRoomBase::checkRows(const std::string& roomType, const std::string& scene) const {
    const auto& data = DataAccessor::instance();
    const auto scenes = data.sceGetData();
    const auto row = scenes ? scenes->dtsGetInfo(scene) : nullptr;
    if (!row) throw LocalRoomRefused("local room " + roomType + ": no scene row '" + scene + "'");
    if (row->bluepoint.empty() || row->bluepoint[0].empty())
        throw LocalRoomRefused("local room " + roomType + ": scene row '" + scene + "' has no blue points");
    if (row->people < 1)
        throw LocalRoomRefused("local room " + roomType + ": scene row '" + scene + "' holds nobody");
    const auto npcs = data.pveNpcGetData();
    // The room-in step builds the player's tank from the first row and the other members' tanks
    // from the second.
    for (const char* npc : {"pve_tank_1", "pve_tank_2"}) {
        bool known = false;
        if (npcs)
            for (const auto& r : npcs->npcGet()) known = known || r->npcId == npc;
        if (!known) throw LocalRoomRefused("local room " + roomType + ": no PvE enemy row '" + npc + "'");
    }
    const auto pve = data.pveSceneGetData();
    // A scene without a PvE row is no refusal; the item setup is just skipped.
    if (const auto pveRow = pve ? pve->getPveScene(scene) : nullptr) offlineItemInit(pveRow->fightItems);
}

void LocalRoomBase::onInit() {
    const std::string roomType = OfflinePackage::enterLocalRoomId;
    const auto rooms = DataAccessor::instance().roomGetData();
    if (!rooms || !rooms->GetRoomInfo(roomType))
        throw LocalRoomRefused("local room: no room row '" + roomType + "'");
    // A scene chosen beforehand wins; otherwise one of the room row's scenes is drawn at random.
    std::string scene = OfflinePackage::focusSceneId;
    if (scene.empty()) {
        std::vector<std::string> scenes;
        rooms->dtrGetRoomScene(roomType, scenes);
        if (scenes.empty()) throw LocalRoomRefused("local room: room row '" + roomType + "' has no scenes");
        scene = scenes[pick(scenes.size())];
    }
    // Everything the room will need is looked at before anything changes.
    checkRows(roomType, scene);

    // The handlers capture this, so onFini has to unregister them before the room is destroyed.
    auto& offline = OfflinePackage::instance();
    offline.registerEvent(C::MSG_ROOM_IN, [this](const auto& r) { offlineRoomInRequest(r); });
    offline.registerEvent(C::MSG_ROOM_HIT, [this](const auto& r) { offlineRoomHitRequest(r); });
    offline.registerEvent(C::MSG_ROOM_USE_ITEM, [this](const auto& r) { offlineRoomUseItemRequest(r); });
    offline.registerEvent(C::MSG_ROOM_TRIGGER, [this](const auto& r) { offlineRoomTriggerRequest(r); });
    offline.registerEvent(C::MSG_ROOM_FIRE, [this](const auto& r) { offlineRoomFireRequest(r); });

    room = std::make_shared<protocol::Room>();
    room->set_type(roomType);
    // The counter is added to the clock so that rooms made at the same clock value get different
    // ids: clock 12.5 and counter 3 give "15.5".
    roomGobalId += 1;
    const float stamp = static_cast<float>(gameClock()) + static_cast<float>(roomGobalId);
    room->set_id(fmt::format("{}", stamp));

    protocol::DistributeRoomResponse distribution;
    distribution.set_roomid(room->id());
    distribution.set_server(1);
    distribution.set_type(roomType);
    log("room.type = " + roomType);
    distribution.set_scene(scene);
    sceneName = scene;
    // The table holds seconds and now() milliseconds, so 300 becomes 300000. The cast comes before
    // the multiplication, which keeps the product in 64 bits.
    room->set_endtime(now() + static_cast<std::int64_t>(rooms->dtrGetRoomTime(roomType)) * 1000);
    maxPeopleCount = DataAccessor::instance().sceGetData()->dtsGetPeople(sceneName);
    swapInFightItems();
    // Sent last, because handling it may lead straight to a room-in request, which needs the
    // handlers, sceneName and maxPeopleCount in place.
    inject(C::MSG_ROOM_DISTRIBUTE_FROMROOM, distribution);
}

// Also runs after a refused onInit, when no handler was registered, and after onResult, when the
// items were already given back. Both steps therefore have to bear being called with nothing to
// undo.
void LocalRoomBase::onFini() {
    auto& offline = OfflinePackage::instance();
    for (const C cmd :
         {C::MSG_ROOM_IN, C::MSG_ROOM_HIT, C::MSG_ROOM_USE_ITEM, C::MSG_ROOM_TRIGGER, C::MSG_ROOM_FIRE})
        offline.unregisterEvent(cmd);
    restoreOnlineItems();
}

void LocalRoomBase::offlineRoomInRequest(const std::shared_ptr<protocol::Message>&) {
    protocol::RoomInResponse response;
    response.set_roomservertime(now());
    // The room must be filled before it is put in the response and serialized by inject.
    offlineRoomInCreator();
    response.set_room(room);
    inject(C::MSG_ROOM_IN, response);
}

// Appends a point and leaves earlier ones in the list, so the newest position is the last. Turret
// and gun start at angle 0 whatever the chassis angle is.
void LocalRoomBase::placeTank(protocol::RoomTank& tank, const glm::vec3& position, float chassisAngle) {
    auto point = std::make_shared<protocol::RoomTank::RoomMovePoint>();
    point->set_x(position.x);
    point->set_y(position.y);
    point->set_z(position.z);
    point->set_chassisAngle(chassisAngle);
    point->set_turretAngle(0);
    point->set_gunAngle(0);
    tank.movePoint().push_back(point);
}

// Works in two passes: the first makes a user and a tank for each member, with index 0 as the
// local player, and the second assigns teams and spawn points.
void LocalRoomBase::offlineRoomInCreator() {
    const auto npcs = DataAccessor::instance().pveNpcGetData();
    const SceneInfo& scene = sceneRow();
    std::vector<User> members;
    for (std::int32_t i = 0; i < maxPeopleCount; ++i) {
        auto user = offineCreateRoomUser(i == 0);
        auto tank =
            NpcCreate::tankCreate(user->id(), &npcs->npcGet(i == 0 ? "pve_tank_1" : "pve_tank_2"), nullptr);
        // The user carries its own copy of the turret and chassis numbers, so they are taken over
        // once the tank is built.
        user->set_turretno(tank->turretEquipno());
        user->set_chassisno(tank->chassisEquipno());
        offlineResetTankProperty(*tank);
        // User and tank are pushed together to keep their indices equal; getRoomUser finds a user
        // through the index of its tank.
        room->user().push_back(user);
        room->tank().push_back(tank);
        members.push_back(user);
    }
    const auto& blue = scene.bluepoint[0];
    const std::vector<SceneInfo::PositionInfo>* red =
        !scene.redpoint.empty() && !scene.redpoint[0].empty() ? &scene.redpoint[0] : nullptr;
    // Rounds down, so with five members 0 and 1 form team 1 and 2, 3 and 4 form team 2. Without
    // red points, team 2 starts from the blue ones.
    const std::int32_t half = maxPeopleCount / 2;
    const bool team = battleType() == "TEAM_BATLE";
    const auto point = [&](const std::vector<SceneInfo::PositionInfo>& points, std::size_t i) {
        if (i >= points.size() && !spawnShortLogged_) {
            spawnShortLogged_ = true;
            log(fmt::format("local room: scene '{}' has {} spawn points for {} members; points are reused",
                            sceneName, points.size(), maxPeopleCount));
        }
        // Wraps around when members outnumber points: with three points, index 4 takes point 1.
        // The shortage is logged once per room.
        return points[i % points.size()];
    };
    // The members just made are the last of the room's lists.
    const std::size_t first = room->user().size() - members.size();
    for (std::int32_t i = 0; i < maxPeopleCount; ++i) {
        const auto& user = members[static_cast<std::size_t>(i)];
        SceneInfo::PositionInfo at;
        if (team) {
            user->set_teamid(i < half ? 1 : 2);
            at = i < half ? point(blue, static_cast<std::size_t>(i))
                          : point(red ? *red : blue, static_cast<std::size_t>(i - half));
        } else {
            user->set_teamid(0);
            at = point(blue, static_cast<std::size_t>(i < half || maxPeopleCount < 2 ? i : i - half));
        }
        // first skips entries that were in the lists before: with six tanks of which four are new,
        // it is 2 and member 0 is tank 2.
        placeTank(*room->tank()[first + static_cast<std::size_t>(i)], at.position, at.rotation.y);
    }
}

// Makes the user record alone; the caller adds it to the room together with its tank. Robots take
// the player's level and name the player in controlby.
LocalRoomBase::User LocalRoomBase::offineCreateRoomUser(bool isPlayer) {
    auto user = std::make_shared<protocol::RoomUser>();
    const auto* me = playerUser();
    user->set_lv(me ? me->lv() : 0);
    if (isPlayer) {
        user->set_country(me && me->country() ? *me->country() : std::string());
        user->set_id(playerId());
        user->set_photo(me && me->photo() ? *me->photo() : std::string());
        user->set_name(Player::current() ? Player::current()->plyGetName() : std::string());
    } else {
        user->set_country(std::string("UnKnow"));
        user->set_controlby(playerId());
        // Robot ids count up and step over the player's own id: with the counter at 6 and a player
        // id of 7, the robot gets 8. An equal id would make getRoomTank mix up the two.
        offlineId += 1;
        if (offlineId == playerId()) offlineId += 1;
        user->set_id(offlineId);
        user->set_photo(fmt::format("ui_head_default_0{0}", engine::Random::current().between(0, 7)));
        user->set_name(Localization::Get("ui_robot_name"));
    }
    // The counters start at zero because the hit handler adds to them. The setters share one
    // signature, which lets a single list of member pointers hold them.
    for (auto setter :
         {&protocol::RoomUser::set_kill, &protocol::RoomUser::set_assist, &protocol::RoomUser::set_killed,
          &protocol::RoomUser::set_die, &protocol::RoomUser::set_harm, &protocol::RoomUser::set_help})
        (user.get()->*setter)(0);
    user->set_exp(0);
    user->set_teamid(0);
    return user;
}

LocalRoomBase::Tank LocalRoomBase::getRoomTank(std::int64_t id) const {
    if (!room) return nullptr;
    for (const auto& tank : room->tank())
        if (tank && tank->id() == id) return tank;
    return nullptr;
}

// Searches the tanks, not the users, and returns the user at the same index. Inserting into or
// removing from just one of the lists would pair tanks with the wrong users.
LocalRoomBase::User LocalRoomBase::getRoomUser(std::int64_t id) const {
    if (!room) return nullptr;
    const auto& tanks = room->tank();
    for (std::size_t i = 0; i < tanks.size(); ++i)
        if (tanks[i] && tanks[i]->id() == id) return i < room->user().size() ? room->user()[i] : nullptr;
    return nullptr;
}

// Adds one more controlled tank to a room that already exists and returns its user id, or 0 when
// the enemy row is unknown. With autoSearchPostion set, teamId, position and rotation go unused
// here, and the user keeps team 0 unless offlineOtherTankCreated or the callback changes it.
std::int64_t LocalRoomBase::offlineOtherTankEnterWorld(const std::string& pveNpcId, std::int64_t teamId,
                                                       const glm::vec3& position, const glm::vec3& rotation,
                                                       const std::function<void(std::int64_t)>& callback,
                                                       bool autoSearchPostion) {
    const auto npcs = DataAccessor::instance().pveNpcGetData();
    const PveNpcInfo* row = nullptr;
    // The loop runs to the end, so of several rows with the same id the last one is used.
    if (npcs)
        for (const auto& r : npcs->npcGet())
            if (r->npcId == pveNpcId) row = r.get();
    if (!row) {
        engine::Debug::LogWarning("local room: no PvE enemy row '" + pveNpcId + "'; no tank enters");
        return 0;
    }
    auto user = offineCreateRoomUser(false);
    room->user().push_back(user);
    auto tank = NpcCreate::tankCreate(user->id(), row, nullptr);
    offlineResetTankProperty(*tank);
    room->tank().push_back(tank);
    user->set_turretno(tank->turretEquipno());
    user->set_chassisno(tank->chassisEquipno());
    offlineOtherTankCreated(tank);
    if (!autoSearchPostion) {
        user->set_teamid(teamId);
        placeTank(*tank, position, rotation.y);
    }
    // The callback runs before the client is told of the tank, so changes it makes to the user or
    // tank are in place for the broadcast.
    if (callback) callback(user->id());
    if (RoomCaster::instance) RoomCaster::instance->sevClientTankEnterRoomInBroadcast(user, tank);
    return user->id();
}

void LocalRoomBase::offlineRoomMove(const Tank& tank) {
    protocol::RoomMoveBroadcast move;
    move.tanks().push_back(tank);
    inject(C::MSG_ROOM_MOVE_BROADCAST, move);
}

void LocalRoomBase::offlineRoomOverRequest(const protocol::RoomOverBroadcast& ror) {
    inject(C::MSG_ROOM_OVER, ror);
}

// Takes the same path as any other rebirth, so it has no effect while the player's tank is alive.
void LocalRoomBase::offlineRoomBornNowRequest(const std::shared_ptr<protocol::Message>&) {
    offlineRoomBornRequest(playerId());
}

void LocalRoomBase::offlineRoomFireRequest(const std::shared_ptr<protocol::Message>& request) {
    const auto fire = requestAs<protocol::RoomFireRequest>(request);
    if (!fire) return;
    offlineTankFire(fire->fireid(), fire->bullets());
}

// Notes the tank's attack under each bullet id, which the hit handler needs later, and then counts
// down the ammunition of a temporary turret. A bullet fired at attack 120 still does 120 if a buff
// ends while it flies.
void LocalRoomBase::offlineTankFire(std::int64_t guid,
                                    const std::vector<std::shared_ptr<protocol::RoomBullet>>& bullets) {
    const auto tank = getRoomTank(guid);
    if (!tank) {
        engine::Debug::LogWarning(fmt::format("local room: fire from {} which has no tank; skipped", guid));
        return;
    }
    // A turret row without an entry for the level spends one bullet a volley.
    const auto once = NpcCreate::equipListValue(tank->turretEquipno(), "oncebullet", tank->turretLv());
    const std::int32_t n = once ? static_cast<std::int32_t>(*once) : 1;
    auto& stats = battleStatisticsMap[guid];
    // Counts volleys: one call adds 1 however many bullets it brings.
    stats.fireCount += 1;
    for (const auto& bullet : bullets)
        if (bullet) stats.bulletsHits[bullet->id()] = static_cast<std::int32_t>(tank->attack());

    // An entry here means the tank carries a temporary turret; without one, no ammunition is
    // counted and the tank stays as it is.
    const auto backup = replaceEquipBackUp.find(guid);
    if (backup == replaceEquipBackUp.end()) return;
    // The cost is per volley and stops at zero: 3 bullets left with a cost of 5 gives 0, and the
    // tank's own turret comes back.
    tank->set_bullet(std::max(0, tank->bullet() - n));
    if (tank->bullet() > 0) return;
    restoreOwnTurret(*tank, backup->second);
    protocol::RoomEquipBroadcast equip;
    equip.set_tank(tank);
    inject(C::MSG_ROOM_EQUIP, equip);
}

// Rebuilds the tank with the stored turret and its present chassis and paint. The star value is
// the table's maximum for the part, or 0 when the part has no row.
void LocalRoomBase::restoreOwnTurret(protocol::RoomTank& tank, const NpcCreate::SimpleEquipInfo& stored) {
    const auto maxStar = [](const std::string& equipno) {
        const auto equips = DataAccessor::instance().eqpGetData();
        const auto row = equips ? equips->eqpGetEquip(equipno) : nullptr;
        return row ? HelperConversions::hlpObjectToInt(row->maxstar) : 0;
    };
    const NpcCreate::SimpleEquipInfo chassis{tank.chassisEquipno(), tank.chassisLv(),
                                             maxStar(tank.chassisEquipno())};
    const NpcCreate::SimpleEquipInfo paint{tank.paintEquipno(), tank.paintLv(), maxStar(tank.paintEquipno())};
    // tankCreate wants the shared pointer while this method has a reference, so the tank is looked
    // up by id. It is refilled in place, and pointers held elsewhere keep pointing to it.
    Tank self = getRoomTank(tank.id());
    NpcCreate::tankCreate(tank.id(), chassis, stored, paint, self);
    // Follows tankCreate wherever this code builds a tank, because a rebuild sets the properties
    // anew.
    offlineResetTankProperty(tank);
}

std::int32_t LocalRoomBase::calcLeftHealthDamage(const protocol::RoomTank& targetTank,
                                                 std::int32_t srcAttack) {
    // Never below zero: 150 health and 40 attack leave 110, while 30 health and 50 attack leave 0,
    // which the hit handler reads as a kill.
    return std::max(0, targetTank.curHealthpoint() - srcAttack);
}

// Settles all targets on the room's own objects first and collects the messages meanwhile; they
// are injected at the end. A shooter id of 0 stands for the local player.
void LocalRoomBase::offlineRoomHitRequest(const std::shared_ptr<protocol::Message>& request) {
    const auto hit = requestAs<protocol::RoomHitRequest>(request);
    if (!hit) return;
    const std::string bulletId = hit->bulletid().value_or("");
    const std::int64_t shooter = hit->hitid() != 0 ? hit->hitid() : playerId();
    const auto statsIt = battleStatisticsMap.find(shooter);
    // Only a bullet recorded by offlineTankFire counts. Its record is erased after the first hit
    // request, so all its targets must come in one request and a repeat is skipped.
    if (statsIt == battleStatisticsMap.end() || !statsIt->second.bulletsHits.count(bulletId)) {
        engine::Debug::LogWarning(fmt::format(
            "local room: hit by {} with bullet '{}' that it never fired; skipped", shooter, bulletId));
        return;
    }
    auto& stats = statsIt->second;
    // Every target of the bullet takes its attack; the record goes once the hit is settled.
    const std::int32_t attack = stats.bulletsHits[bulletId];

    protocol::RoomHitBroadcast hits;
    hits.set_bulletid(bulletId);
    hits.set_shotpoint(hit->shotpoint());
    protocol::RoomMoveBroadcast moves;
    protocol::RoomKilledBroadcast kills;
    std::vector<Tank> restored;
    std::vector<std::int64_t> killedIds;
    const auto shooterUser = getRoomUser(shooter);
    for (const std::int64_t target : hit->targetid()) {
        if (target == 0) continue;
        const auto tank = getRoomTank(target);
        const auto targetUser = getRoomUser(target);
        if (!tank || !targetUser || !shooterUser) continue;
        const std::int32_t left = calcLeftHealthDamage(*tank, attack);
        auto entry = std::make_shared<protocol::RoomHitBroadcast::HitBroadcastParam>();
        entry->set_targetid(target);
        // The full attack is reported and added to the statistics even when less health was left:
        // 50 against 30 health counts as 50.
        entry->set_harm(attack);
        entry->set_targethp(left);
        hits.hitBroadcasts().push_back(entry);
        tank->set_curHealthpoint(left);
        // A bare tank with just id and health is sent, so the move broadcast updates health
        // without carrying a position.
        auto health = std::make_shared<protocol::RoomTank>();
        health->set_id(target);
        health->set_curHealthpoint(left);
        moves.tanks().push_back(health);
        shooterUser->set_killblood(shooterUser->killblood() + attack);
        targetUser->set_harm(targetUser->harm() + attack);
        stats.hitCount += 1;
        if (left > 0) continue;
        auto killed = std::make_shared<protocol::RoomKilledBroadcast::KilledParam>();
        killed->set_killed(targetUser);
        killed->set_killer(shooterUser);
        killed->set_killerscore(1);
        kills.killeds().push_back(killed);
        shooterUser->set_kill(shooterUser->kill() + 1);
        targetUser->set_killed(targetUser->killed() + 1);
        // A tank killed with a temporary turret takes its own turret back (and stays dead).
        if (const auto backup = replaceEquipBackUp.find(target); backup != replaceEquipBackUp.end()) {
            restoreOwnTurret(*tank, backup->second);
            // Has to come after restoreOwnTurret, which rebuilds the tank.
            tank->set_curHealthpoint(0);
            // Without the entry, shots after the rebirth no longer use up ammunition. The iterator
            // was still needed for the stored turret above.
            replaceEquipBackUp.erase(backup);
            restored.push_back(tank);
        }
        killedIds.push_back(target);
    }
    stats.bulletsHits.erase(bulletId);

    // Runs after every target is settled, so onKill sees the final health and counts. Whatever it
    // injects goes in ahead of the hit messages below. shooterUser needs no check, as targets get
    // into killedIds only when it was found.
    for (const std::int64_t target : killedIds) {
        onKill(shooterUser->id(), target);
        if (killDropMap.empty()) continue;
        // The drop appears at the last known position of the killed tank, or at the origin when
        // none is known, after 500 ms.
        const auto at = Services::current().get<BattleEntities>().lastPosition(target);
        const std::string itemno = killDropMap[pick(killDropMap.size())];
        engine::RoutineHandle handle;
        if (Services::current().get<RoomFlow>().startRoutine(
                offlineRoomCreateTriggerBroadcast(itemno, at.value_or(glm::vec3(0.0f)), 500.0f), handle))
            routines_.push_back(handle);
    }
    // The order is hit, health, kill, then turret change, and a message without entries is not
    // sent.
    if (!hits.hitBroadcasts().empty()) inject(C::MSG_ROOM_HIT, hits);
    if (!moves.tanks().empty()) inject(C::MSG_ROOM_MOVE_BROADCAST, moves);
    if (!kills.killeds().empty()) inject(C::MSG_ROOM_KILLED, kills);
    for (const auto& tank : restored) {
        protocol::RoomEquipBroadcast equip;
        equip.set_tank(tank);
        inject(C::MSG_ROOM_EQUIP, equip);
    }
}

void LocalRoomBase::endBuffsOf(protocol::RoomTank& tank) {
    const auto buffs = DataAccessor::instance().bufGetData();
    // Latest first, so each stat ends at the value it had before its first buff.
    for (auto it = allBuffs.rbegin(); it != allBuffs.rend(); ++it) {
        // Each buff holds the value from before it began, and the list is in order of use. Speed
        // 10 raised to 15 and then 18 stores 10 and 15; going backwards sets 15, then 10, while
        // going forwards would end at 15.
        if (it->guid != tank.id()) continue;
        const auto row = buffs ? buffs->buffGetShared(it->buffid) : nullptr;
        const std::string key = row ? row->effectKey : std::string();
        if (key == "ADD_HARM")
            tank.set_attack(it->oldValue);
        else if (key == "ADD_ARM")
            tank.set_armor(it->oldValue);
        else if (key == "ADD_SPD")
            tank.set_speed(it->oldValue);
    }
    // Removed after the loop, since erasing during it would upset the iteration. A buff whose row
    // is gone changes no stat but is dropped too.
    allBuffs.remove_if([&](const LocalRoomBuff& b) { return b.guid == tank.id(); });
}

// Ignores an unknown tank and one with health left, so a second request after a rebirth changes
// nothing.
void LocalRoomBase::offlineRoomBornRequest(std::int64_t id) {
    const auto tank = getRoomTank(id);
    if (!tank || tank->curHealthpoint() >= 1) return;
    // Only the reborn tank's buffs end; its raised stats go back first.
    endBuffsOf(*tank);
    NpcCreate::tankCreate(id, nullptr, tank);
    // Current health is filled from the maximum, with a fraction cut off: 250.8 gives 250.
    tank->set_curHealthpoint(static_cast<std::int32_t>(tank->healthpoint()));
    offlineResetTankProperty(*tank);
    const SceneInfo& scene = sceneRow();
    const auto user = getRoomUser(id);
    // Red points are for team battles and users outside team 1; a tank without a user counts as
    // red as well. A scene without red points falls back to blue.
    const bool red = battleType() == "TEAM_BATLE" && !(user && user->teamid() == 1) &&
                     !scene.redpoint.empty() && !scene.redpoint[0].empty();
    const auto& points = red ? scene.redpoint[0] : scene.bluepoint[0];
    // Unlike the first placement, which follows the member's index, a rebirth draws its point at
    // random and faces angle 0.
    const auto& at = points[pick(points.size())];
    placeTank(*tank, at.position, 0);
    protocol::RoomBornBroadcast born;
    born.tank().push_back(tank);
    inject(C::MSG_ROOM_BORN, born);
}

void LocalRoomBase::offlineRoomTriggerRequest(const std::shared_ptr<protocol::Message>& request) {
    const auto take = requestAs<protocol::RoomTriggerRequest>(request);
    if (!take || !room) return;
    const std::string id = take->id().value_or("");
    auto& triggers = room->trigger();
    const auto it =
        std::find_if(triggers.begin(), triggers.end(), [&](const auto& t) { return t && t->id() == id; });
    if (it == triggers.end()) return;
    // The copied pointer keeps the trigger alive after it leaves the list. Taking it out before
    // use means a second request for the same id finds nothing.
    const auto trigger = *it;
    triggers.erase(it);
    const std::string itemno = trigger->itemno();
    // The item's type decides: equipment is put on the tank for a time, and the rest is used as an
    // item at once.
    const auto& equipKinds = ClientConfig::ITM_TYPE_EQUIPS();
    if (std::find(equipKinds.begin(), equipKinds.end(), DataShop::itemTypeOf(itemno)) != equipKinds.end())
        offlineUseTmpEquip(itemno, take->guid());
    else
        offlineUseItem(itemno, take->guid());
    offlineRoomGotTrigger(take->guid());
    protocol::RoomTriggerOverBroadcast over;
    over.set_guid(take->guid());
    over.set_itemno(itemno);
    over.id().push_back(id);
    inject(C::MSG_ROOM_TRIGGER_OVER, over);
}

// Announces the place now and drops the trigger after the same time the notice states, 2000 ms.
// The routine starts first but waits before it acts, so the notice still arrives ahead of the
// trigger.
void LocalRoomBase::offlineRoomCreateTriggerRequest(const std::string& itemno, const glm::vec3& position) {
    protocol::RoomTriggerNotice notice;
    notice.positions().push_back(protocol::RoomVectors::fromScene(position));
    notice.set_time(2000);
    engine::RoutineHandle handle;
    if (Services::current().get<RoomFlow>().startRoutine(
            offlineRoomCreateTriggerBroadcast(itemno, position, static_cast<float>(notice.time())), handle))
        routines_.push_back(handle);
    inject(C::MSG_ROOM_TRIGGER_NOTICE, notice);
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the wait.
engine::Routine LocalRoomBase::offlineRoomCreateTriggerBroadcast(std::string itemno, glm::vec3 position,
                                                                 float delayTime) {
    co_await engine::WaitForSeconds{delayTime / 1000.0f};
    auto trigger = std::make_shared<protocol::RoomTrigger>();
    // Joins the clock and a random number, as in "12.5_4711", so that triggers made at the same
    // clock value can be told apart.
    trigger->set_id(fmt::format("{0}_{1}", static_cast<float>(gameClock()),
                                engine::Random::current().between(0, 999998)));
    // Ends 30 seconds from now, in the milliseconds that now() uses.
    trigger->set_endtime(now() + 30000);
    trigger->set_itemno(itemno);
    trigger->set_position(protocol::RoomVectors::fromScene(position));
    // Listed before the broadcast, since a take request is answered by searching this list for the
    // id.
    room->trigger().push_back(trigger);
    protocol::RoomTriggerNewBroadcast created;
    created.set_trigger(trigger);
    inject(C::MSG_ROOM_TRIGGER_NEW, created);
}

// Gives the items back as soon as the result is there, without waiting for the room to be left.
void LocalRoomBase::onResult() {
    restoreOnlineItems();
}

}  // namespace game
