#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "LoginServers.h"

namespace game::protocol {
class DistributeRoomResponse;
class QueueUser;
}  // namespace game::protocol

namespace devserver {

struct Team;
class RoomServer;

// Teams waiting for a room, per room type. Once `roomSize` players wait for one type, every waiting team
// of it goes whole to the side with fewer members (team 1 first) of a new room, and each member is told
// where the room is (1311). Also answers the repeat (1345) and the running-room check (1339).
class Matchmaker {
public:
    Matchmaker(const LoginServers& logins, RoomServer& rooms, int roomSize, std::string roomHost,
               int roomPort);
    ~Matchmaker();
    void install(DevServer& server);

    void enqueue(DevServer& server, const Team& team,
                 std::vector<std::shared_ptr<game::protocol::QueueUser>> users);
    void cancel(const std::string& teamId);
    bool waiting(const std::string& teamId) const;

private:
    struct Waiting {
        std::string teamId;
        std::string scene;
        std::vector<std::int64_t> members;
        std::int64_t duelB = 0;  // a duel team's second leader, who plays on the other side
        std::vector<std::shared_ptr<game::protocol::QueueUser>> users;
    };

    void form(DevServer& server, const std::string& roomType);
    void repeat(DevServer& server, const Session& session, const DecodedFrame& frame);
    void existCheck(DevServer& server, const Session& session, const DecodedFrame& frame);

    const LoginServers& logins_;
    RoomServer& rooms_;
    int roomSize_;
    std::string roomHost_;
    int roomPort_;
    std::map<std::string, std::vector<Waiting>> queues_;  // room type -> teams in arrival order
    // The distribution of each member of a formed room.
    std::map<std::int64_t, std::shared_ptr<game::protocol::DistributeRoomResponse>> distributions_;
};

}  // namespace devserver
