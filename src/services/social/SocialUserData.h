#pragma once
#include <memory>

#include "platform/SocialFriendUserData.h"
#include "services/social/SocialManager.h"

namespace game::protocol {
class User;
}

namespace game {

// A platform friend who plays the game: the platform's record, the game user and its online state.
struct SocialUserData {
    QVSocialFriend::SocialFriendUserData socialUser;
    std::shared_ptr<protocol::User> user;
    SocialManager::SocialOnlineState onLineState = SocialManager::SOS_OFFLINE;
};

}  // namespace game
