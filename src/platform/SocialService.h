#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // sysnoticeList: the ids of the current system notices.
    virtual std::vector<std::int32_t> systemNoticeIds() = 0;
    // curLegin: the level of the player's legion; none without one.
    virtual std::optional<std::int32_t> currentLegionLevel() = 0;
    // IsFinishQuest.
    virtual bool isQuestFinished(const std::string& questno) = 0;
};

}  // namespace game
