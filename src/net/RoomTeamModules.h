#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Services.h"

namespace game {

// The room and team services of one logged-in player as the layers below the services reach them: the
// player root's login and logout steps, and the operations the scripts' request wrappers forward
// unchanged. The services layer implements it; without it every operation does nothing.
class RoomTeamModules {
public:
    virtual ~RoomTeamModules() = default;

    virtual void rmLogin() {}
    virtual void rmLogout() {}
    virtual void gameLogin() {}
    virtual void gameLogout() {}
    // The logic server connection came up again within the same session.
    virtual void logicReconnected() {}

    // The room service's novice-step report (the step as the scripts give it, a reward flag).
    virtual void sevNewFinishRequest(double /*idx*/, std::int32_t /*reward*/) {}
    // The room server connection came up (again).
    virtual void sevRoomInfoRequest() {}
    // True when a lost room connection changes nothing: no room service, or its room is over.
    virtual bool roomDisconnectIgnored() const { return true; }
    // Whether room messages apply now: true while no user is logged in, else whether the player is in a
    // room.
    virtual bool isValidRoomState() const { return false; }

    // The team service's operations that scripts call.
    virtual void sevCreateTeamRequest(const std::string& /*type*/, const std::string& /*bigtype*/) {}
    virtual void sevAddTeamRequest(const std::string& /*team*/, std::int64_t /*queue*/,
                                   const std::string& /*roomtype*/, std::int32_t /*vgroup*/) {}
    virtual void sevInviteTeamRequest(std::int64_t /*guid*/) {}
    virtual void sevRandomUserRequest(const std::string& /*sceneId*/) {}
    virtual void sevMateTeamRequest() {}
    virtual void sevOutTeamRequest() {}
    virtual void sevPrepareTeamRequest(std::int32_t /*prepare*/) {}
    virtual void sevKickOutTeamRequest(std::int64_t /*kickId*/) {}
    virtual void sevOnLineStateRequest(const std::vector<std::int64_t>& /*guids*/) {}
    virtual void sevPKInviteAnswerRequest(std::int64_t /*acceptGuid*/, bool /*isAccept*/,
                                          const std::string& /*inviteCode*/) {}
    virtual bool teamGetIsInQueue(std::int64_t /*guid*/) const { return false; }
    virtual bool isPrepare(std::int64_t /*guid*/) const { return false; }
    virtual bool isAllPrepare() const { return true; }
    virtual bool inSuccessList(std::int64_t /*guid*/) const { return false; }
    virtual std::string teamRoomId() const { return {}; }
    virtual void stopWaitDistributeInfo() {}
    virtual void setIsGoGar(std::int32_t /*value*/) {}
    virtual void setInitiativeHost(bool /*value*/) {}
};

// Makes the room and team services of each new Player.
class RoomTeamFactory {
public:
    static constexpr const char* kServiceName = "room and team";
    virtual ~RoomTeamFactory() = default;
    virtual std::unique_ptr<RoomTeamModules> create() = 0;
};

}  // namespace game
