#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "services/social/SocialUserData.h"

namespace game::protocol {
class QueueUser;
}

namespace game {

// One place of the team lobby: a member shown from its team record ("User") or from its platform friend
// record ("FaceBook"), or an empty place.
struct FormTeamData {
    std::string usType = "User";
    std::optional<SocialUserData> fbData;
    std::shared_ptr<protocol::QueueUser> usData;
    bool isNull = false;
    std::string skinId;

    FormTeamData() = default;
    FormTeamData(std::string usType, std::optional<SocialUserData> fbData,
                 std::shared_ptr<protocol::QueueUser> usData, bool isNull, std::string skinId)
        : usType(std::move(usType)),
          fbData(std::move(fbData)),
          usData(std::move(usData)),
          isNull(isNull),
          skinId(std::move(skinId)) {}
};

}  // namespace game
