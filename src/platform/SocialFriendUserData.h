#pragma once
#include <functional>
#include <string>

namespace game::QVSocialFriend {

// One user of the social network.
struct SocialFriendUserData {
    std::string guid;
    std::string name;
    std::string pictureUrl;
    bool installed = false;  // the friend has the game

    bool operator==(const SocialFriendUserData&) const = default;
};

enum class SFResultType { SFR_SUCCESS = 0, SFR_FAILURE = 1, SFR_NONE = 2 };

struct SFResult {
    SFResultType result = SFResultType::SFR_NONE;
    std::string error;
};

template <typename... Args>
using SFCallback = std::function<void(Args...)>;

}  // namespace game::QVSocialFriend
