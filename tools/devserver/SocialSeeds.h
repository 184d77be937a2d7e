#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "protocol/account_items/enter_game.h"

namespace devserver {

// The seed players of the social side: server-kept players that every account meets. The first
// accepts an application at once; the second is followed by every new account, the third has applied
// to it, the fourth follows the second.
struct SocialSeed {
    std::int64_t id;
    const char* nickname;
    const char* country;
    std::int32_t lv;
    std::int32_t vip;
    std::int64_t militaryrank;  // military points: their row of the table "military" names the rank
    bool acceptsAtOnce;
    const char* sign;  // the motto its profile shows
};
inline constexpr std::array<SocialSeed, 4> kSocialSeeds{{
    {800001, "Marlo", "de", 12, 1, 1500, true, "Always up for a team battle."},
    {800002, "Ketil", "fr", 20, 3, 3500, false, "Legion first, glory second."},
    {800003, "Runa", "se", 8, 0, 400, false, "Still learning, go easy on me!"},
    {800004, "Osk", "us", 30, 5, 9000, false, "Top of the ladder. Come and take it."},
}};
const SocialSeed* socialSeed(std::int64_t id);

// A seed player's own record as the server keeps it: its profile and a battle record that grows with its
// level. Its season grade (termlv) is the caller's to set from the score table.
std::shared_ptr<game::protocol::User> seedUser(const SocialSeed& seed);

// The social part of a new account's enter-game data: its relation (following the second seed, an
// application from the third), a system mail with an attachment and a friend mail of 10 crystal.
void addSocialSeed(game::protocol::EnterGameResponse::Data& data, std::int64_t accountId);

}  // namespace devserver
