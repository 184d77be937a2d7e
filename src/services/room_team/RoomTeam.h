#pragma once
#include <memory>

#include "net/RoomTeamModules.h"
#include "services/room_team/RoomCaster.h"
#include "services/room_team/TeamCaster.h"

namespace game {

class GameNet;
class Player;

// The room and team services of one Player, made together: the room service clears the team when a
// room is distributed, the team service's wait reads the room service.
class RoomTeam final : public RoomTeamModules {
public:
    explicit RoomTeam(std::shared_ptr<RoomScripts> scripts);

    // The services of the logged-in player; null without a player or with another implementation.
    static RoomTeam* of(Player* player);

    void rmLogin() override { room.rmLogin(); }
    void rmLogout() override { room.rmLogout(); }
    void gameLogin() override { team.gameLogin(); }
    void gameLogout() override { team.gameLogout(); }
    void logicReconnected() override { team.logicReconnected(); }
    void sevNewFinishRequest(double idx, std::int32_t reward) override {
        room.sevNewFinishRequest(idx, reward);
    }
    void sevRoomInfoRequest() override { room.sevRoomInfoRequest(); }
    bool roomDisconnectIgnored() const override { return RoomCaster::roomState == protocol::RoomState::OVER; }
    void sevCreateTeamRequest(const std::string& type, const std::string& bigtype) override {
        team.sevCreateTeamRequest(type, bigtype);
    }
    void sevAddTeamRequest(const std::string& t, std::int64_t queue, const std::string& roomtype,
                           std::int32_t vgroup) override {
        team.sevAddTeamRequest(t, queue, roomtype, vgroup);
    }
    void sevInviteTeamRequest(std::int64_t guid) override { team.sevInviteTeamRequest(guid); }
    void sevRandomUserRequest(const std::string& sceneId) override { team.sevRandomUserRequest(sceneId); }
    void sevMateTeamRequest() override { team.sevMateTeamRequest(); }
    void sevOutTeamRequest() override { team.sevOutTeamRequest(); }
    void sevPrepareTeamRequest(std::int32_t prepare) override { team.sevPrepareTeamRequest(prepare); }
    void sevKickOutTeamRequest(std::int64_t kickId) override { team.sevKickOutTeamRequest(kickId); }
    void sevOnLineStateRequest(const std::vector<std::int64_t>& guids) override {
        team.sevOnLineStateRequest(guids);
    }
    void sevPKInviteAnswerRequest(std::int64_t acceptGuid, bool isAccept, const std::string& code) override {
        team.sevPKInviteAnswerRequest(acceptGuid, isAccept, code);
    }
    bool teamGetIsInQueue(std::int64_t guid) const override { return team.teamGetIsInQueue(guid); }
    bool isPrepare(std::int64_t guid) const override { return team.isPrepare(guid); }
    bool isAllPrepare() const override { return team.isAllPrepare(); }
    bool inSuccessList(std::int64_t guid) const override;
    std::string teamRoomId() const override { return team.roomId(); }
    void stopWaitDistributeInfo() override { TeamCaster::sStopWaitDistributeInfo(); }
    bool isValidRoomState() const override { return RoomCaster::isValidRoomState(); }
    void setIsGoGar(std::int32_t value) override { team.IsGoGar = value; }
    void setInitiativeHost(bool value) override { team.initiativeHost = value; }

    // Binds every room and team reply to the network service's dispatch; each reply reaches the
    // services of the player logged in when it arrives.
    static void bind(GameNet& net);

    TeamCaster team;
    RoomCaster room;
};

// Makes the room and team services with the scripts of the Lua manager (or those given).
class RoomTeamMaker final : public RoomTeamFactory {
public:
    explicit RoomTeamMaker(std::shared_ptr<RoomScripts> scripts = nullptr);
    std::unique_ptr<RoomTeamModules> create() override;

private:
    std::shared_ptr<RoomScripts> scripts_;
};

}  // namespace game
