/*
 * Builds friend rows from user records and holds the ordering and selection rules of the friend
 * lists. The sorts rearrange the given list in place; the two id pickers leave it alone and
 * return, in list order, at most as many ids as places or gifts are left. A Pair may have no user,
 * which the sorts and the pickers allow for.
 */
#include "screens/friends/FriendDataInfo.h"

#include <algorithm>

#include "data/DataAccessor.h"
#include "data/DataScore.h"
#include "data/Localization.h"
#include "helpers/HelperStanding.h"
#include "protocol/account_items/user.h"

namespace game {

FriendDataInfo FriendDataInfo::of(const protocol::User& user, SocialPlayerType type,
                                  SocialManager::SocialOnlineState state, bool isNeedButton) {
    FriendDataInfo row;
    row.UserHeadUrl = user.photo().value_or("");
    row.Country = user.country().value_or("");
    row.NickName = user.nickname().value_or("");
    // The rank needs both the score table and a grade for the user's term level; without either
    // one, RankIcon and RankName stay empty.
    if (const auto scores = DataAccessor::instance().scoGetData())
        if (const auto grade = scores->ScoreGet(HelperStanding::scoreIdGet(user.termlv()))) {
            row.RankIcon = grade->scoreIcon;
            row.RankName = Localization::Get(std::string_view(grade->scoreName));
        }
    row.militaryrank = user.militaryrank();
    row.UserId = user.id();
    row.UserLv = user.lv();
    row.UserAttack = user.fight();
    row.isNeedButton = isNeedButton;
    row.ItemType = type;
    row.onlinestate = state;
    return row;
}

namespace friends {
namespace {

// A pair without a user counts as strength 0, so the sorts can compare it like the others.
std::int32_t fightOf(const Pair& p) {
    return p.user ? p.user->fight() : 0;
}

}  // namespace

void sortFriends(std::vector<Pair>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Pair& a, const Pair& b) {
        // Higher state values come first here; sortApplicants turns only this comparison round.
        // Pairs equal in state and strength keep their order, as the sort is stable.
        if (a.onlineState != b.onlineState) return a.onlineState > b.onlineState;
        return fightOf(a) > fightOf(b);
    });
}

void sortApplicants(std::vector<Pair>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Pair& a, const Pair& b) {
        if (a.onlineState != b.onlineState) return a.onlineState < b.onlineState;
        return fightOf(a) > fightOf(b);
    });
}

std::vector<std::int64_t> acceptAllIds(const std::vector<Pair>& applicants, std::int32_t friendCount,
                                       std::int32_t friendLimit) {
    std::vector<std::int64_t> ids;
    const std::int32_t free = friendLimit - friendCount;
    for (const auto& a : applicants) {
        // With a limit of 50 and 48 friends, free is 2 and the loop stops after two ids. At or
        // over the limit free is 0 or less, so it stops before the first.
        if (static_cast<std::int32_t>(ids.size()) >= free) break;
        if (a.user) ids.push_back(a.user->id());
    }
    return ids;
}

std::vector<std::int64_t> giftAllIds(const std::vector<Pair>& friends,
                                     const std::vector<std::int64_t>& gifted, std::int32_t sentCount,
                                     std::int32_t giftLimit) {
    std::vector<std::int64_t> ids;
    const std::int32_t left = giftLimit - sentCount;
    for (const auto& f : friends) {
        if (static_cast<std::int32_t>(ids.size()) >= left) break;
        // A friend already gifted is passed over and uses up none of the gifts left: with 2 left
        // and the first of four friends gifted, the second and third are chosen.
        if (f.user && std::find(gifted.begin(), gifted.end(), f.user->id()) == gifted.end())
            ids.push_back(f.user->id());
    }
    return ids;
}

}  // namespace friends
}  // namespace game
