#pragma once
#include <random>
#include <string>

#include "DevServer.h"
#include "InventoryKit.h"

namespace devserver {

// Rewards, chests and limited offers: prizes drawn from "r_chest", chests opened for a chest key or
// once their time has come, items used for their reward, levelled or their buffs levelled (each spends
// one of the item), and the "buylimit" offers, each once per paid refresh.
class ChestServer {
public:
    ChestServer(const InventoryData& data, PlayerStates& states, const LoginServers& logins);
    void install(DevServer& server);
    // Test control: gives the account a chest of reward `chestno` that opens at `opensAt` (seconds)
    // and tells a logged-in player with a chest notice. The new chest's id.
    std::string grantChest(DevServer& server, std::int64_t accountId, const std::string& chestno,
                           std::int64_t opensAt);

private:
    void prize(DevServer& server, const Session& session, const DecodedFrame& frame);
    void openChest(DevServer& server, const Session& session, const DecodedFrame& frame);
    void itemLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void useItem(DevServer& server, const Session& session, const DecodedFrame& frame);
    void tacticsLevelUp(DevServer& server, const Session& session, const DecodedFrame& frame);
    void buyLimit(DevServer& server, const Session& session, const DecodedFrame& frame);
    void refreshLimit(DevServer& server, const Session& session, const DecodedFrame& frame);

    const InventoryData& data_;
    PlayerStates& states_;
    const LoginServers& logins_;
    std::mt19937 random_{std::random_device{}()};
    std::int64_t chests_ = 0;
};

}  // namespace devserver
