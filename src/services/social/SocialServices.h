#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SocialService.h"
#include "services/room_team/RoomTeamServices.h"

namespace game {

// The platform bridges' calls into the social service of the current player (nothing without one).
class SocialPlatformService final : public SocialService {
public:
    void platformInviteRequest() override;
    void platformFriendIdsRequest(const std::string& platform) override;
    std::vector<std::int32_t> systemNoticeIds() override;
    std::optional<std::int32_t> currentLegionLevel() override;
    bool isQuestFinished(const std::string& questno) override;
};

// The team flags of the chat service.
class RoomChatService final : public RoomChat {
public:
    void setInvited(bool invited) override;
    bool isInvited() override;
    void ClearChatTeamData() override;
};

// The ranking cache of the player's social service and the process's friend cache.
class RoomSocialService final : public RoomSocial {
public:
    void ClearAllRankUpdateState() override;
    bool hasFriendCache() override;
    void setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>& users, int state) override;
    void updateUserOnlineState(const std::string& userId, int state) override;
};

}  // namespace game
