#pragma once
#include <string>

namespace game {

// What the player's social service (SocialCaster) does for the platform bridges.
class SocialService {
public:
    static constexpr const char* kServiceName = "social";
    virtual ~SocialService() = default;

    // sevPlatFormInviteRequest.
    virtual void platformInviteRequest() = 0;
    // sevGetPlayformFriendIdsRequest of a platform ("facebook").
    virtual void platformFriendIdsRequest(const std::string& platform) = 0;
};

}  // namespace game
