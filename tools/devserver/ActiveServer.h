#pragma once
#include <cstdint>
#include <string>

#include "ActiveSeeds.h"
#include "DevServer.h"
#include "InventoryKit.h"
#include "LoginServers.h"
#include "PlayerStates.h"

namespace devserver {

// The logic server's activity side: the activity schedule, the sign-in, login, daily and event
// claims, gift and invite codes, and the quest refresh time and quest rewards. Each claim pays once per
// period (day, month, milestone, tier, code, invite, quest) from the reward rows of the game data, with
// the changed activity or quest record beside the gains in the change set; a repeat or an unmet
// condition gets the inventory's codes (2 malformed or unknown, 3 cannot pay, 4 taken or forbidden, 5
// not met).
class ActiveServer {
public:
    ActiveServer(PlayerStates& states, LoginServers& logins, const InventoryData& data,
                 const ActiveSeeds& seeds);
    void install(DevServer& server);
    // An online battle of the player has ended: its quests of battles fought, won and kills made count
    // it. True when the player's quest record changed (it is saved; the caller pushes it).
    bool battleEnded(std::int64_t account, bool won, std::int32_t kills);

private:
    using Handler = void (ActiveServer::*)(DevServer&, const Session&, const DecodedFrame&);
    void configList(DevServer& server, const Session& session, const DecodedFrame& frame);
    void sign(DevServer& server, const Session& session, const DecodedFrame& frame);
    void signExtra(DevServer& server, const Session& session, const DecodedFrame& frame);
    void continueLogin(DevServer& server, const Session& session, const DecodedFrame& frame);
    void newBag(DevServer& server, const Session& session, const DecodedFrame& frame);
    void goldFactory(DevServer& server, const Session& session, const DecodedFrame& frame);
    void dayOnline(DevServer& server, const Session& session, const DecodedFrame& frame);
    void weekCard(DevServer& server, const Session& session, const DecodedFrame& frame);
    void collect(DevServer& server, const Session& session, const DecodedFrame& frame);
    void totalCost(DevServer& server, const Session& session, const DecodedFrame& frame);
    void termScore(DevServer& server, const Session& session, const DecodedFrame& frame);
    void common(DevServer& server, const Session& session, const DecodedFrame& frame);
    void giftCode(DevServer& server, const Session& session, const DecodedFrame& frame);
    void invite(DevServer& server, const Session& session, const DecodedFrame& frame);
    void questTime(DevServer& server, const Session& session, const DecodedFrame& frame);
    void questReward(DevServer& server, const Session& session, const DecodedFrame& frame);

    PlayerStates& states_;
    LoginServers& logins_;
    const InventoryData& data_;
    const ActiveSeeds& seeds_;
};

}  // namespace devserver
