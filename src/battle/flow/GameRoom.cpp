/*
 * Keeps at most one local room alive and ties it to offline mode. onInit hooks the match and leave
 * requests, a match request picks a factory by battle type and starts the room, and onUpdate ticks
 * it until it reports its end. A running room ends through finishRoom, which parks it in retired_
 * until the next update; a room that refuses to start is destroyed on the spot.
 */
#include "battle/flow/GameRoom.h"

#include "battle/flow/AvatarSpawn.h"
#include "battle/flow/LocalRoomBase.h"
#include "battle/flow/PVETeamBattleRoom.h"
#include "battle/flow/TutorialTrainningRoom.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataRoom.h"
#include "engine/Debug.h"
#include "net/GameNet.h"
#include "net/OfflinePackage.h"
#include "protocol/room/room_entry.h"
#include "services/room_team/RoomCaster.h"

namespace game {

using C = protocol::Commands;

namespace {

void offlineOff() {
    if (GameNet* net = GameNet::instance()) net->userOfflineSend = false;
}

}  // namespace

GameRoom& GameRoom::instance() {
    static GameRoom room;
    return room;
}

// The callback is bound once and kept, so onFini removes the very listener that onInit added.
GameRoom::GameRoom() : battleClean_(Callback<>::bind(this, &GameRoom::msgBattleClean)) {
    roomTypes["TUTORIAL_FB"] = [] { return std::make_unique<TutorialTrainningRoom>(); };
    roomTypes["TEAM_BATLE"] = [] { return std::make_unique<PVETeamBattleRoom>(); };
}

GameRoom::~GameRoom() = default;

void GameRoom::onInit() {
    auto& offline = OfflinePackage::instance();
    offline.registerEvent(C::MSG_ROOM_TEAM_MATE, [this](const auto& r) { offlineRoomTeamMateRequest(r); });
    offline.registerEvent(C::MSG_ROOM_OUT, [this](const auto& r) { offlineRoomOutRequest(r); });
    if (!listening_) Messenger::AddListener(gameEventKey(GameEvents::EVT_BATTLE_CLEAN), battleClean_);
    listening_ = true;
}

void GameRoom::onFini() {
    auto& offline = OfflinePackage::instance();
    offline.unregisterEvent(C::MSG_ROOM_TEAM_MATE);
    offline.unregisterEvent(C::MSG_ROOM_OUT);
    if (listening_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BATTLE_CLEAN), battleClean_);
    listening_ = false;
    finishRoom();
    retired_.clear();
}

void GameRoom::onUpdate() {
    // Rooms finished since the last update are destroyed here, before the current one ticks; one
    // that ends in this tick stays until the next.
    retired_.clear();
    if (roombase && !roombase->onUpdate()) finishRoom();
}

void GameRoom::onCleanRoom() {
    finishRoom();
}

void GameRoom::finishRoom() {
    if (!roombase) return;
    // roombase is emptied before onFini runs, so a nested finishRoom call finds nothing and
    // returns.
    auto room = std::move(roombase);
    room->onFini();
    offlineOff();
    retired_.push_back(std::move(room));
}

void GameRoom::msgBattleClean() {
    // Leaving the battle for the garage (or a result's exit) leaves the local room as well.
    finishRoom();
}

void GameRoom::offlineRoomTeamMateRequest(const std::shared_ptr<protocol::Message>&) {
    if (roombase) return;
    const std::string roomId = OfflinePackage::enterLocalRoomId;
    engine::Debug::Log("OfflinePackage.enterTutorialScene = " + roomId);
    const auto rooms = DataAccessor::instance().roomGetData();
    const std::string battleType = rooms ? rooms->dtrGetRoomBattleType(roomId).value_or("") : "";
    isTutorialBattle = battleType == "TUTORIAL_FB";
    // A type other than TUTORIAL_FB, even the empty string of an unknown room, goes to the team
    // room.
    const auto factory = roomTypes.find(isTutorialBattle ? "TUTORIAL_FB" : "TEAM_BATLE");
    const auto refuse = [](const std::string& why) {
        engine::Debug::LogError(why);
        offlineOff();
        RoomCaster::roomState = RoomCaster::RoomState::NONE;
    };
    if (factory == roomTypes.end()) {
        isTutorialBattle = false;
        refuse("local room '" + roomId + "' (" + battleType + "): no local room plays this battle type");
        return;
    }
    // Set before onInit, so a match request arriving while the room starts is dropped by the check
    // at the top.
    roombase = factory->second();
    try {
        roombase->onInit();
    } catch (const LocalRoomRefused& e) {
        // A refused room still gets its onFini, so handlers and items are put back before the
        // object is destroyed.
        roombase->onFini();
        roombase.reset();
        isTutorialBattle = false;
        refuse(e.what());
    }
}

void GameRoom::offlineRoomOutRequest(const std::shared_ptr<protocol::Message>&) {
    AvatarSpawn::sCleanFSMNode();
    // The room ends before the broadcast goes in, so listeners of the broadcast already find no
    // local room.
    finishRoom();
    protocol::RoomOutBroadcast out;
    out.set_roomid(RoomCaster::instance && RoomCaster::instance->roomId ? *RoomCaster::instance->roomId
                                                                        : std::string());
    out.set_userid(LocalRoomBase::playerId());
    LocalRoomBase::inject(C::MSG_ROOM_OUT_BROADCAST, out);
}

void GameRoomModules::initOfflineModules() {
    GameRoom::instance().onInit();
}

void GameRoomModules::finiOfflineModules() {
    GameRoom::instance().onFini();
}

}  // namespace game
