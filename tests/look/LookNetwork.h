#pragma once
#include <iterator>
#include <memory>
#include <string>

#include "SocialSeeds.h"
#include "SocialServer.h"
#include "platform/BaseSocialFriend.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

// The social network's invite dialog of a player logged in to the network: its friends as the dev server's
// network listing gives them, each seed player (who has the game) with a friend of its own who has not.
namespace game::look_scenes {

inline void openNetworkInvites() {
    SocialManager* manager = SocialManager::instance();
    if (!manager) return;
    // The names the dev server gives the seeds' friends without the game, one a seed in turn.
    const char* outsiders[] = {"Tove", "Lasse", "Mira", "Jorun"};
    auto network = std::make_shared<QVSocialFriend::FacebookSocial>();
    for (std::size_t i = 0; i < devserver::kSocialSeeds.size(); ++i) {
        const auto& seed = devserver::kSocialSeeds[i];
        const std::string id = devserver::SocialServer::seedNetworkId(seed.id);
        network->friends.push_back({id, seed.nickname, "", true});
        network->friends.push_back({id + "-friend", outsiders[i % std::size(outsiders)], "", false});
    }
    manager->setConnector(network);
    UIManager::ShowRequest request;
    UIManager::UIMShowWindow("FriendInviteWindow", nullptr, request);
}

}  // namespace game::look_scenes
