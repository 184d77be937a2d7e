#pragma once
#include <string>
#include <string_view>

#include "DevServer.h"
#include "LegionServer.h"
#include "LoginServers.h"
#include "RoomServer.h"
#include "SocialServer.h"

namespace devserver {

// The operator's commands (`tank-devserver --control-stdin`, one per line): the pushes that an
// operations desk sends to everyone online, which no client request causes.
//   gm-notice PTFROM LANG IMPORTANT ID TITLE CONTENT   a new system notice (listed from now on, 3009)
//   platform-notice KEY                                the platform notice 1509
//   game-notice NOTICEID [ARG ...]                     the game notice 1510 with its format arguments
//   legion-report LEGION_A LEGION_B KILLS_A KILLS_B     a battle report of two legions (6032 to both)
//   applications SEED                                  the accounts a seed player holds applications of
//   blackout PLAYER room|logic|all SECONDS             an outage of a player's (id or name) connections:
//                                                      nothing passes either way for that long
//   room-end ROOM                                      a room that runs ends now, as at its end time
// Each command answers one line: "control ok ..." or "control error ...". Fields are separated by
// spaces, so no field holds one.
class ServerControl {
public:
    ServerControl(SocialServer& social, LegionServer& legions, const LoginServers& logins, RoomServer& rooms)
        : social_(social), legions_(legions), logins_(logins), rooms_(rooms) {}
    std::string run(DevServer& server, std::string_view line);

private:
    std::string blackout(DevServer& server, const std::vector<std::string>& fields);

    SocialServer& social_;
    LegionServer& legions_;
    const LoginServers& logins_;
    RoomServer& rooms_;
};

}  // namespace devserver
