/*
 * Turns level events into computer tanks and keeps the waypoint lists and per-tank state-machine
 * nodes. A spawn point registers its listeners in Awake; a request passes the count limit and an
 * optional delay before spawnTank() validates the level data and asks the local room for the tank.
 * Nodes and waypoints sit in one store per engine, so the static accessors have to cope with no
 * engine running.
 */
#include "battle/flow/AvatarSpawn.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/Errors.h"
#include "base/Services.h"
#include "battle/flow/BattleEntities.h"
#include "battle/flow/FSMCaster.h"
#include "battle/flow/GameRoom.h"
#include "battle/flow/LocalRoomBase.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataPveNpc.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ObjectPath.h"
#include "net/GameNet.h"

namespace game {
namespace {

// Registration, Invoke and CancelInvoke share this one name; a mismatch would leave delayed spawns
// unable to run or be cancelled.
constexpr const char* kSpawnNow = "onSpawnNow";

// The class-wide state of spawn points and path nodes, one set per engine.
struct SpawnStore : engine::Facility {
    explicit SpawnStore(engine::Engine&) {}
    std::map<std::int64_t, std::vector<CFSM::FSMNode>> fsmNodes;
    std::vector<glm::vec3> allNodes, allFlyNodes;
};

// Null when no engine runs, for instance when a component is destroyed late; callers then do
// nothing or return an empty result.
SpawnStore* store() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    return engine ? &engine->facility<SpawnStore>() : nullptr;
}

// Has static lifetime because the waypoint getters return references, which must stay valid
// without a store.
const std::vector<glm::vec3> kNoNodes;

std::string pointPath(const engine::Component& point) {
    return point.gameObject() ? engine::ui::objectPath(*point.gameObject()) : std::string("?");
}

// A linear scan that treats a missing table like a missing row and skips null rows.
bool hasPveRow(const std::string& npcId) {
    const auto npcs = DataAccessor::instance().pveNpcGetData();
    if (!npcs) return false;
    for (const auto& row : npcs->npcGet())
        if (row && row->npcId == npcId) return true;
    return false;
}

}  // namespace

// The callbacks are kept as members so that listen() passes the same ones when adding and when
// removing. The handler for state-machine events does nothing: such an event spawns no tank by
// itself, the spawn comes through FSM_TRIGGER_SPAWN.
AvatarSpawn::AvatarSpawn()
    : spawn_(Callback<>::bind(this, &AvatarSpawn::onSpawn)),
      initFinished_(Callback<>::bind(this, &AvatarSpawn::msgRoomInitFinished)),
      fsmIgnored_([](std::string) {}) {}

void AvatarSpawn::describe(engine::TypeBuilder<AvatarSpawn>& t) {
    t.field("avatarType", &AvatarSpawn::avatarType)
        .field("delayTime", &AvatarSpawn::delayTime)
        .field("pveNpcId", &AvatarSpawn::pveNpcId)
        .field("teamId", &AvatarSpawn::teamId)
        .field("maxSpawnCount", &AvatarSpawn::maxSpawnCount)
        .field("spawnWhenInRoom", &AvatarSpawn::spawnWhenInRoom)
        .field("messageTrigger", &AvatarSpawn::messageTrigger)
        .field("messageFSMTrigger", &AvatarSpawn::messageFSMTrigger)
        .method("onSpawn", &AvatarSpawn::onSpawn)
        .method(kSpawnNow, &AvatarSpawn::onSpawnNow)
        .method("FSM_TRIGGER_SPAWN", &AvatarSpawn::FSM_TRIGGER_SPAWN);
}

// Adds or removes all registrations of this point. The guard makes a repeated call harmless and
// keeps each add to the level messages paired with one remove.
void AvatarSpawn::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    // A name some other part already uses with arguments cannot take this point's handler: logged.
    const auto each = [on, this](const std::string& event, const auto& handler) {
        // Caught per event, so one rejected name does not keep the others from being registered or
        // removed.
        try {
            if (on)
                Messenger::AddListener(event, handler);
            else
                Messenger::RemoveListener(event, handler);
        } catch (const GameError& e) {
            engine::Debug::LogWarning("spawn point " + pointPath(*this) + ": event '" + event +
                                      "': " + e.what());
        }
    };
    for (const auto& event : messageTrigger) each(event, spawn_);
    for (const auto& event : messageFSMTrigger) each(event, fsmIgnored_);
    // The level's machines and triggers may raise what the level's spawn points listen to.
    for (const auto* names : {&messageTrigger, &messageFSMTrigger})
        on ? CFSM::FSMLevelMessages::add(*names) : CFSM::FSMLevelMessages::remove(*names);
    // Registered even when spawnWhenInRoom is off; the flag is read when the event arrives.
    each(std::string(gameEventKey(GameEvents::EVT_ROOM_INIT_FINISHED)), initFinished_);
}

void AvatarSpawn::Awake() {
    mTrans = transform();
    listen(true);
}

void AvatarSpawn::OnDestroy() {
    listen(false);
    // Drops delayed spawns still pending, which would otherwise ask for a tank from a destroyed
    // point.
    CancelInvoke(kSpawnNow);
}

void AvatarSpawn::msgRoomInitFinished() {
    const GameNet* net = GameNet::instance();
    if (spawnWhenInRoom && net && net->userOfflineSend) onSpawn();
}

// The count rises only in spawnTank(), so delayed requests do not reserve a place. With a limit of
// 1 and three requests during the delay, three calls are queued; the first spawns and the other
// two fail the check repeated in onSpawnNow().
void AvatarSpawn::onSpawn() {
    if (curSpawnCount >= maxSpawnCount) return;
    if (delayTime != 0) {
        Invoke(kSpawnNow, delayTime);
        return;
    }
    if (avatarType == static_cast<int>(AvatarType::Tank)) spawnTank();
}

void AvatarSpawn::FSM_TRIGGER_SPAWN(std::string) {
    onSpawn();
}

void AvatarSpawn::onSpawnNow() {
    if (curSpawnCount < maxSpawnCount && avatarType == static_cast<int>(AvatarType::Tank)) spawnTank();
}

// The checks come before the count is raised, so a refused spawn does not use up one of the
// allowed tanks and a later request can still succeed.
void AvatarSpawn::spawnTank() {
    std::int64_t team = 0;
    const auto [end, ec] = std::from_chars(teamId.data(), teamId.data() + teamId.size(), team);
    // The whole text must be a number: "12" gives team 12, while "12a" stops at the 'a' and is
    // refused, as is an empty text.
    if (ec != std::errc() || end != teamId.data() + teamId.size()) {
        engine::Debug::LogWarning("spawn point " + pointPath(*this) + ": team '" + teamId +
                                  "' is no integer; nothing spawns");
        return;
    }
    if (!hasPveRow(pveNpcId)) {
        engine::Debug::LogWarning("spawn point " + pointPath(*this) + ": no PvE enemy row '" + pveNpcId +
                                  "'; nothing spawns");
        return;
    }
    LocalRoomBase* room = GameRoom::instance().roombase.get();
    if (!room || !mTrans) {
        engine::Debug::LogWarning("spawn point " + pointPath(*this) + ": no local room; nothing spawns");
        return;
    }
    // Raised before the room is called, so a request arriving during that call already sees this
    // tank counted.
    ++curSpawnCount;
    // The room calls back before the tank's entity exists; the battle scene then switches its AI on.
    spawnAvatarId = room->offlineOtherTankEnterWorld(
        pveNpcId, team, mTrans->position(), mTrans->eulerAngles(),
        [](std::int64_t id) { Services::current().get<BattleEntities>().activeAI(id, false); }, false);
}

// The pointer refers into the store: adding other tanks leaves it valid, sCleanFSMNode()
// invalidates it, and setting the same tank again replaces the nodes behind it.
const std::vector<CFSM::FSMNode>* AvatarSpawn::sGetFSMNode(std::int64_t entityId) {
    SpawnStore* s = store();
    if (!s) return nullptr;
    const auto it = s->fsmNodes.find(entityId);
    return it == s->fsmNodes.end() ? nullptr : &it->second;
}

void AvatarSpawn::sSetFSMNode(std::int64_t entityId, std::vector<CFSM::FSMNode> nodes) {
    if (SpawnStore* s = store()) s->fsmNodes[entityId] = std::move(nodes);
}

void AvatarSpawn::sCleanFSMNode() {
    if (SpawnStore* s = store()) s->fsmNodes.clear();
}

void PathNode::describe(engine::TypeBuilder<PathNode>& t) {
    t.field("isFlyPoint", &PathNode::isFlyPoint);
}

const std::vector<glm::vec3>& PathNode::GetAllNodes() {
    const SpawnStore* s = store();
    return s ? s->allNodes : kNoNodes;
}

const std::vector<glm::vec3>& PathNode::GetAllFlyNodes() {
    const SpawnStore* s = store();
    return s ? s->allFlyNodes : kNoNodes;
}

void PathNode::Start() {
    SpawnStore* s = store();
    if (!s) return;
    // Place and kind are remembered as registered, so OnDestroy() finds the right entry even if
    // the node has moved or its flag has changed since.
    registeredAt_ = transform()->position();
    registeredFly_ = isFlyPoint;
    (registeredFly_ ? s->allFlyNodes : s->allNodes).push_back(registeredAt_);
    registered_ = true;
}

void PathNode::OnDestroy() {
    SpawnStore* s = store();
    // A node destroyed before its Start has added nothing, and must not take out an equal entry
    // that belongs to another node.
    if (!registered_ || !s) return;
    registered_ = false;
    auto& list = registeredFly_ ? s->allFlyNodes : s->allNodes;
    // Exact comparison works because the list holds a copy of the same value. If two nodes share a
    // place, each removes one entry.
    if (const auto it = std::find(list.begin(), list.end(), registeredAt_); it != list.end()) list.erase(it);
}

}  // namespace game
