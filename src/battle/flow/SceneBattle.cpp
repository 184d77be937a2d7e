/*
 * Drives one battle level from joining the room to leaving it. Start subscribes to the game
 * events, then either asks for room entry directly or runs a coroutine that connects, joins, waits
 * for the start and schedules the result fallback. Room announcements arrive as events and become
 * entities through BattleEntities, while fire is passed on only for sources this client does not
 * control. The player-data event opens the battle screen once and, through a timer, reports that
 * entry is finished. RoomCaster, GameNet and AudioManager are looked up when needed and tested for
 * null.
 */
#include "battle/flow/SceneBattle.h"

#include <algorithm>

#include "base/Services.h"
#include "battle/flow/BattleEntities.h"
#include "core/BattleService.h"
#include "core/ClientConfig.h"
#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "core/ScriptBridge.h"
#include "core/Timer.h"
#include "core/TimerManager.h"
#include "data/DataAccessor.h"
#include "data/DataCollect.h"
#include "data/DataConfig.h"
#include "data/DataItem.h"
#include "data/DataNpc.h"
#include "data/DataShop.h"
#include "data/UiService.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/room/room_buildings_modes.h"
#include "protocol/room/room_records.h"
#include "protocol/room/room_tank.h"
#include "protocol/room/room_user.h"
#include "resources/AudioManager.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {
namespace {

// Seconds between two polls of the connection, the room entry and the battle start in
// connectRoutine.
constexpr double kWait = 1.0;

double gameClock() {
    return engine::Engine::currentClock().time();
}

// Gives 0 when nobody is logged in; msgTankFire relies on that value to ignore fire until there is
// a user.
std::int64_t playerId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

// A feature switch of the scripts; off without them.
bool scriptSwitch(const char* key) {
    return ScriptBridge::callBool("LuaConfig.GetConfigStatus", {std::string(key)}, false);
}

BattleEntities& entities() {
    return Services::current().get<BattleEntities>();
}

}  // namespace

// The callbacks are bound once and kept as members, so listen removes the same objects that it
// added.
SceneBattle::SceneBattle()
    : tankEnter_(decltype(tankEnter_)::bind(this, &SceneBattle::msgTankEnterBattle)),
      buildingEnter_(decltype(buildingEnter_)::bind(this, &SceneBattle::msgBuildingEnterBattle)),
      triggerAdd_(decltype(triggerAdd_)::bind(this, &SceneBattle::msgTriggerAdd)),
      fire_(decltype(fire_)::bind(this, &SceneBattle::msgTankFire)),
      waitCD_(decltype(waitCD_)::bind(this, &SceneBattle::msgWaitWeaponCD)),
      pdFinished_(decltype(pdFinished_)::bind(this, &SceneBattle::msgPlayerPdFinished)),
      battleOver_(decltype(battleOver_)::bind(this, &SceneBattle::msgBattleOver)),
      battleClean_(decltype(battleClean_)::bind(this, &SceneBattle::msgBattleClean)) {}

SceneBattle::~SceneBattle() {
    listen(false);
    if (instance == this) instance = nullptr;
}

// Does nothing when the state already matches, so OnDestroy and the destructor can both switch
// listening off without removing a listener twice.
void SceneBattle::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_BATTLE_ENTER, tankEnter_);
    // Shares its callback with the enter event, so both announcements create tanks by the same
    // rules.
    listenGameEvent(on, GameEvents::EVT_BATTLE_CREAT_FRONT_TANK, tankEnter_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_BUILDING_ENTER, buildingEnter_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_TRIGGER_ADD, triggerAdd_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_FIRE, fire_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_WAIT_WEAPON_CD, waitCD_);
    listenGameEvent(on, GameEvents::EVT_PLAYER_PD_UPDATE_FINISH, pdFinished_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_OVER, battleOver_);
    listenGameEvent(on, GameEvents::EVT_BATTLE_CLEAN, battleClean_);
}

void SceneBattle::Awake() {
    instance = this;
}

void SceneBattle::OnDestroy() {
    listen(false);
    // The timer's callback captures this component, so a pending timer has to be taken out before
    // the component goes away.
    if (enterTimer_) TimerManager::tmmPopTimer(enterTimer_);
    enterTimer_.reset();
    // The comparison keeps the pointer of another battle controller whose Awake has replaced this
    // one.
    if (instance == this) instance = nullptr;
}

void SceneBattle::Start() {
    // Subscribing comes before any room request, so that announcements the request sets off find
    // their handlers in place.
    listen(true);
    // The host draws no shadows, so the main camera gets no shadow renderer.
    const GameNet* net = GameNet::instance();
    // With this flag set there is no server to connect to: the entry request goes out at once, and
    // the coroutine with its timeout and its result fallback never starts.
    if (net && net->userOfflineSend) {
        if (RoomCaster::instance) RoomCaster::instance->sevRoomInRequest();
        return;
    }
    StartCoroutine(connectRoutine());
}

// Runs in four stages: connect within 20 s, enter the room, wait for the battle to start, then arm
// the finish fallback. The room is looked up again after each wait because it can disappear in the
// meantime, and the routine then ends quietly.
engine::Routine SceneBattle::connectRoutine() {
    if (!RoomCaster::instance) co_return;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_BATTLE_BUILDING_INIT),
                         std::string("ui_load_entering_room"), true, false);
    if (GameNet* net = GameNet::instance()) net->ConnectToRoomServer();
    const double deadline = gameClock() + 20.0;
    bool timedOut = false;
    for (;;) {
        // The deadline is tested before the connection, so a connection first seen at or after 20
        // s still counts as timed out.
        if (gameClock() >= deadline) {
            timedOut = true;
            break;
        }
        const GameNet* net = GameNet::instance();
        if (net && net->isRoomServerConnect()) break;
        co_await engine::WaitForSeconds{kWait};
    }
    double nextRoomIn = 0;
    for (;;) {
        RoomCaster* room = RoomCaster::instance;
        if (!room) co_return;
        // A connection timeout is carried into this loop and opens the reconnect window on the
        // first pass, before any entry request is sent. A roomInTimeout of 0 means that no entry
        // limit is set.
        if (timedOut || (room->roomInTimeout != 0 && gameClock() >= room->roomInTimeout)) {
            Services::current().get<UiService>().showReconnectWindow(4, {});
            co_return;
        }
        if (room->isInRoom()) break;
        // Due again 5 s after the last one (a millisecond of slack for the clock's rounding, as the
        // checks fall on whole seconds).
        if (gameClock() + 0.001 >= nextRoomIn) {
            // With a request sent at 10.0 the next is due at 15.0; a poll at 14.9995 still passes,
            // since the slack lifts it to 15.0005. Without the slack it would wait for the poll a
            // second later.
            nextRoomIn = gameClock() + 5.0;
            room->sevRoomInRequest();
        }
        co_await engine::WaitForSeconds{kWait};
    }
    while (RoomCaster::instance && !RoomCaster::instance->isStart()) co_await engine::WaitForSeconds{kWait};
    RoomCaster* room = RoomCaster::instance;
    if (!room) co_return;
    // Room times are in milliseconds: an end 180000 ms ahead of the room's current time gives 180
    // s.
    const float secondsLeft = static_cast<float>((room->roomEndTime - room->rmGetCurSevRmTime()) / 1000);
    const auto config = DataAccessor::instance().configGetData();
    float addTime = 0;
    if (config)
        if (const auto row = config->rows().find("legion.battle.addtime"))
            addTime = HelperConversions::hlpObjectToFloat(row->configValue()) / 1000.0f;
    // With 180 s left and a configured addtime of 10000 ms, the deadline lies 180 + 10 + 30 = 220
    // s ahead. The first result request runs after 185 s and repeats every 5 s, so the return to
    // the garage comes at about 220 s. A missing config or row adds nothing.
    curAttemptFinishedTime = gameClock() + secondsLeft + addTime + 30.0;
    // The method is invoked by name, so this string must match the one registered in describe and
    // the one cancelled in msgBattleOver.
    Invoke("onBattleFinishedRequest", secondsLeft + 5.0);
}

void SceneBattle::onBattleFinishedRequest() {
    RoomCaster* room = RoomCaster::instance;
    if (!room) return;
    if (gameClock() >= curAttemptFinishedTime) {
        room->gobackGarageFocus();
        return;
    }
    // The next attempt is scheduled only when the request returns true; on false the chain of
    // attempts ends here.
    if (room->sevRoomOverResultRequest()) Invoke("onBattleFinishedRequest", 5.0);
}

// Chooses the entity by who drives the tank. The own tank goes through plyEnterBattle whatever
// controlBy says, a controlBy of 0 or less makes a remote tank, and a positive one makes a
// computer tank.
void SceneBattle::msgTankEnterBattle(std::shared_ptr<protocol::RoomTank> tank, std::int64_t controlBy) {
    if (!tank) return;
    const std::int64_t id = tank->id();
    if (id == playerId()) {
        entities().plyEnterBattle(tank);
        return;
    }
    if (controlBy <= 0) {
        entities().createTank(BattleEntities::TankKind::Remote, "TankAvatar_" + std::to_string(id), id);
        return;
    }
    const auto kind = scriptSwitch("useLuaAI") ? BattleEntities::TankKind::ScriptedComputer
                                               : BattleEntities::TankKind::Computer;
    // Clients that are told of a computer tank create it, but only the one named by controlBy
    // calls activeAI. For tank 7 with controlBy 42, user 42 creates AITankPlayer_7 and activates
    // it, while user 43 only creates it. A failed creation skips the activation.
    if (entities().createTank(kind, "AITankPlayer_" + std::to_string(id), id) && controlBy == playerId())
        entities().activeAI(id, false);
}

// Finds the NPC row by the building's number and lets the row's type decide between a plain
// building, a boss and nothing. The search runs to the end of the table, so among rows with the
// same number the last one wins.
void SceneBattle::msgBuildingEnterBattle(std::shared_ptr<protocol::RoomBuilding> building,
                                         std::vector<std::string>) {
    if (!building) return;
    const auto npcs = DataAccessor::instance().npcGetData();
    std::shared_ptr<NpcInfo> row;
    if (npcs)
        for (const auto& r : npcs->npcGet())
            if (r && r->npcId == building->buildingno()) row = r;
    // Also reached when the NPC table itself is not loaded; the battle goes on without this
    // building.
    if (!row) {
        engine::Debug::LogWarning("battle: building " + std::to_string(building->id()) +
                                  " names no NPC row '" + building->buildingno() + "'; skipped");
        return;
    }
    const std::string id = std::to_string(building->id());
    switch (row->getType()) {
        case NpcInfo::NpcType::NT_BUILDING:
            entities().createBuilding(false, "Building_" + id, building->id());
            break;
        case NpcInfo::NpcType::NT_BOSS:
            entities().createBuilding(true, "NPCBoss_" + id, building->id());
            break;
        case NpcInfo::NpcType::NT_NONE:
            break;
    }
}

// Picks the model source by the item's type: the item table for consumables, the collect table for
// collectibles, the config's trigger model for all other types. When the table or the row is
// missing, the bundle stays empty and the trigger is still created.
void SceneBattle::msgTriggerAdd(std::shared_ptr<protocol::RoomTrigger> trigger) {
    if (!trigger) return;
    const auto& data = DataAccessor::instance();
    const std::string itemno = trigger->itemno();
    const std::string type = DataShop::itemTypeOf(itemno);
    std::string bundle;
    if (type == "itm_type_in_consume") {
        const auto items = data.itmGetData();
        if (const auto row = items ? items->datGetItem(itemno) : nullptr) bundle = row->modelPath;
    } else if (type == "itm_type_collect") {
        const auto collects = data.collectGetData();
        if (const auto row = collects ? collects->lettersGet(itemno) : nullptr) bundle = row->model;
    } else if (const auto config = data.configGetData()) {
        bundle = config->dtcGetTriggerModel();
    }
    const auto& equips = ClientConfig::ITM_TYPE_EQUIPS();
    const bool isEquip = std::find(equips.begin(), equips.end(), type) != equips.end();
    const auto config = data.configGetData();
    // The conditional covers the whole expression: an equipment item in a trigger of type 1 sets
    // the flag outright, and any other trigger sets it only if the config lists its item as a
    // game-play pick-up.
    const bool minimap =
        isEquip && trigger->type() == 1 ? true : config && config->dtcIsGamePlayPickItem(itemno);
    entities().createTrigger(*trigger, bundle, minimap);
}

// Handles own fire and other fire differently. Own fire is not shown here; it only ends the wait
// set by msgWaitWeaponCD. Fire from another source is shown unless that source is controlled by
// this user.
void SceneBattle::msgTankFire(std::int64_t sourceId,
                              std::vector<std::shared_ptr<protocol::RoomBullet>> bullets,
                              std::string spellId) {
    auto& roomEntities = Services::current().get<RoomEntities>();
    const std::int64_t me = playerId();
    if (!roomEntities.hasEntity(sourceId) || me == 0) return;
    if (sourceId == me) {
        for (const auto& bullet : bullets) {
            if (!bullet || bullet->equipno().empty()) continue;
            const std::int32_t no = HelperConversions::hlpObjectToInt(bullet->equipno());
            // The bullet must have an equipment number from 2500 to 2999 and the awaited id: 2500
            // and 2999 qualify, 3000 does not.
            if (no < 2500 || no > 2999 || bullet->id() != m_WaitWeaponCDBulletId) continue;
            // Cleared before the broadcast, so a handler that sets a new wait during it keeps its
            // value.
            m_WaitWeaponCDBulletId.clear();
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_WEAPON_CD), false, false);
            return;
        }
        return;
    }
    // This client already showed the fire of what it drives.
    const RoomCaster* room = RoomCaster::instance;
    // The type decides where the controlling user is looked up: buildings for npc, members for
    // tank and aitank. An unknown type, a missing entry or no room leaves mine false, and the fire
    // is shown.
    const std::string type = roomEntities.entityType(sourceId);
    bool mine = false;
    if (room && type == "npc") {
        const auto b = room->building.get(sourceId);
        mine = b && b->controlby() == me;
    } else if (room && (type == "tank" || type == "aitank")) {
        const auto member = room->rmGetMember(sourceId);
        mine = member && member->controlby() == me;
    }
    if (!mine) entities().fireTarget(sourceId, bullets, spellId);
}

// Holds one id at a time; a newer wait replaces the previous one.
void SceneBattle::msgWaitWeaponCD(std::string bulletId) {
    m_WaitWeaponCDBulletId = std::move(bulletId);
}

// The data event can come again during a battle; isInit lets only the first one open the screen
// and start the timer.
void SceneBattle::msgPlayerPdFinished() {
    if (isInit) return;
    isInit = true;
    if (scriptSwitch("showLuaBattlePanel"))
        ScriptBridge::call("LuaUIManager.OpenPanel", {std::string("BattlePanel_Free")});
    else
        Services::current().get<UiService>().showPanel("BattlePVPPanel", true, false);
    enterTimer_ =
        Timer::create(200, CallbackRetBool([this] {
                          // Dropped first, so that OnDestroy has no finished timer left to remove.
                          enterTimer_.reset();
                          // The room is told that entry is finished before local listeners hear
                          // that the player entered the scene.
                          if (RoomCaster::instance) RoomCaster::instance->sevRoomInFinishedRequest();
                          Messenger::Broadcast(gameEventKey(GameEvents::EVT_PLAYER_ENTER_SCENE), false);
                          return true;
                      }),
                      1);
}

// The room has announced the end itself, so the pending result request and its return to the
// garage are called off.
void SceneBattle::msgBattleOver(std::int64_t) {
    CancelInvoke("onBattleFinishedRequest");
}

void SceneBattle::msgBattleClean() {
    if (AudioManager* audio = AudioManager::instance()) {
        // Release comes before the new initialisation, which would otherwise be undone by it.
        audio->release();
        audio->admInit();
    }
    Services::current().get<BattleService>().releaseEntities();
}

}  // namespace game
