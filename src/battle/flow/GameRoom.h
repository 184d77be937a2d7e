#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/LocalRoomService.h"
#include "protocol/codec/ProtocolSerializerTable.h"
#include "protocol/codec/commands.h"

namespace game {

class LocalRoomBase;

// The holder of the local room: it answers the match and leave requests of offline mode, creates
// the local room of the room's battle type, ticks it once a frame and drops it when it is left.
class GameRoom {
public:
    using RoomFactory = std::function<std::unique_ptr<LocalRoomBase>()>;

    static GameRoom& instance();

    GameRoom();
    ~GameRoom();

    void onInit();
    void onFini();
    void onUpdate();
    void onCleanRoom();
    void offlineRoomTeamMateRequest(const std::shared_ptr<protocol::Message>& request);
    void offlineRoomOutRequest(const std::shared_ptr<protocol::Message>& request);

    std::map<std::string, RoomFactory> roomTypes;
    std::unique_ptr<LocalRoomBase> roombase;
    bool isTutorialBattle = false;

private:
    // Finishes the running room, gives the player's items back and ends offline mode. The room object
    // itself goes at the next frame: the leave may come from inside one of its own calls.
    void finishRoom();
    void msgBattleClean();

    std::vector<std::unique_ptr<LocalRoomBase>> retired_;
    Callback<> battleClean_;
    bool listening_ = false;
};

// The offline modules of the game start and end: the game room's handlers come and go with them.
class GameRoomModules final : public LocalRoomService {
public:
    void initOfflineModules() override;
    void finiOfflineModules() override;
};

}  // namespace game
