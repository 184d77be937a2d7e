#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "screens/friends/FriendDataInfo.h"
#include "services/social/SocialUserData.h"
#include "ui/WindowParams.h"

namespace engine::ui {
class InputField;
}

namespace game::friends {

// Whether the social network's friends are offered: neither the platform configuration's
// "social3thstate" nor the scripts' switch "closeFbFriend" hides them.
bool networkFriendsOffered();

// The tab a window's "tip" parameter names (a number as text or an int), else `fallback`.
int tipOf(const WindowParams* params, int fallback);
// The ids of the pairs that carry a user record.
std::vector<std::int64_t> idsOf(const std::vector<Pair>& pairs);
// Asks the server for the records of the ids that are not cached yet (all of them without a cache).
void askMissing(const std::vector<std::string>& ids, std::int32_t kind);
// Asks for the online states of the ids; nothing for none.
void askOnlineStates(const std::vector<std::int64_t>& ids);
void askRandomUsers();
// The linked network friends who play: those the connector knows whose game record is cached.
std::vector<SocialUserData> linkedFriends();
// Opens the profile of the id typed in `input`; a text that is no id shows a message and asks nothing.
void searchUser(const engine::ui::InputField* input);

}  // namespace game::friends
