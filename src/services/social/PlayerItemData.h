#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/social/SocialManager.h"
#include "services/social/SocialUserData.h"

namespace game::protocol {
class LegionMember;
class User;
}  // namespace game::protocol

namespace game {

// One invitable player of the lobby's lists: its kind ("FaceBook", "Friend", "Player", "Legion"), the
// record of that kind, its online state and when it was last invited (whole seconds of the game clock,
// 0 for never).
struct PlayerItemData {
    std::string type;
    std::optional<SocialUserData> fbdata;
    std::shared_ptr<protocol::User> fdata;
    std::shared_ptr<protocol::User> udata;
    std::int32_t reflashTime = 0;
    std::int32_t inviteTime = 0;
    std::int64_t guid = 0;
    SocialManager::SocialOnlineState onLineS = SocialManager::SOS_OFFLINE;
    std::shared_ptr<protocol::LegionMember> ledata;
};

}  // namespace game
