#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/social/SocialManager.h"

namespace game::protocol {
class User;
}

namespace game {

// One row of a friend list: who the player is, how strong, and whether he plays right now.
struct FriendDataInfo {
    std::string UserHeadUrl;  // a picture address, never a sprite name
    std::string AccountId;    // the social-network id of a linked friend
    std::string Country;
    std::string NickName;
    std::string RankIcon;
    std::string RankName;
    std::int64_t militaryrank = 0;
    std::int64_t UserId = 0;
    std::int32_t UserLv = 0;
    std::int32_t UserAttack = 0;
    bool isNeedButton = true;
    SocialPlayerType ItemType = SocialPlayerType::Friend;
    SocialManager::SocialOnlineState onlinestate = SocialManager::SOS_OFFLINE;

    // The row of a game user: its score grade from the term level, its picture address.
    static FriendDataInfo of(const protocol::User& user, SocialPlayerType type,
                             SocialManager::SocialOnlineState state, bool isNeedButton);
};

namespace friends {

using Pair = SocialManager::SocialUserInfo;

// Friends: in battle, online, offline; within one state the stronger first.
void sortFriends(std::vector<Pair>& list);
// Applicants: offline, online, in battle; within one state the stronger first.
void sortApplicants(std::vector<Pair>& list);

// The applicants accepted by "accept all": the first ones of the service's order that fit the free places.
std::vector<std::int64_t> acceptAllIds(const std::vector<Pair>& applicants, std::int32_t friendCount,
                                       std::int32_t friendLimit);
// The friends gifted by "gift all": the first not yet gifted, as many as gifts are left.
std::vector<std::int64_t> giftAllIds(const std::vector<Pair>& friends,
                                     const std::vector<std::int64_t>& gifted, std::int32_t sentCount,
                                     std::int32_t giftLimit);

}  // namespace friends
}  // namespace game
