/*
 * Stateless helpers for the friends windows: they read the social cache, choose what to ask for
 * and send the requests. Nothing here waits for an answer; the requests return nothing to the
 * caller. A missing manager, service or team module is tolerated throughout, and the request is
 * then skipped or a default returned.
 */
#include "screens/friends/FriendQueries.h"

#include "core/HelperConversions.h"
#include "engine/ui/InputField.h"
#include "lua/LuaHelper.h"
#include "platform/BaseSocialFriend.h"
#include "protocol/account_items/user.h"
#include "resources/TankLoader.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"

namespace game::friends {
namespace {

SocialCaster* social() {
    auto* services = ModuleServices::current();
    return services ? &services->socHandle : nullptr;
}

}  // namespace

int tipOf(const WindowParams* params, int fallback) {
    if (!params || !params->count("tip")) return fallback;
    const std::any& v = params->at("tip");
    // any_cast matches the exact type: a string "3" and an int 3 both give tab 3, but a long
    // holding 3 gives the fallback.
    if (const auto* s = std::any_cast<std::string>(&v)) return HelperConversions::hlpObjectToInt(*s);
    if (const auto* i = std::any_cast<int>(&v)) return *i;
    return fallback;
}

std::vector<std::int64_t> idsOf(const std::vector<Pair>& pairs) {
    std::vector<std::int64_t> ids;
    // Pairs without a user are dropped, so the result can be shorter and its indexes need not
    // match those of the input.
    for (const auto& p : pairs)
        if (p.user) ids.push_back(p.user->id());
    return ids;
}

void askMissing(const std::vector<std::string>& ids, std::int32_t kind) {
    const SocialManager* manager = SocialManager::instance();
    std::vector<std::int64_t> missing;
    for (const auto& id : ids)
        if (!manager || !manager->isInCacheFriend(id))
            missing.push_back(HelperConversions::hlpObjectToLong(id));
    // The request is made even when nothing is missing, unlike askOnlineStates, which returns
    // early on an empty list.
    if (auto* s = social()) s->sevSomeUserRequest(missing, kind);
}

void askOnlineStates(const std::vector<std::int64_t>& ids) {
    if (ids.empty()) return;
    if (RoomTeam* rt = team_match::roomTeam()) rt->team.sevOnLineStateRequest(ids);
}

void askRandomUsers() {
    if (RoomTeam* rt = team_match::roomTeam()) rt->team.sevRandomUserRequest("");
}

bool networkFriendsOffered() {
    const auto* loader = TankLoader::instance();
    // Without a loader or a configuration the platform counts as on, which leaves the decision to
    // the script switch.
    const bool platformOn = !loader || !loader->ptConfig || loader->ptConfig->social3thstate == 0;
    return platformOn && !LuaHelper::IsOpenCstoLua("closeFbFriend");
}

std::vector<SocialUserData> linkedFriends() {
    std::vector<SocialUserData> out;
    const SocialManager* manager = SocialManager::instance();
    const auto* connector = manager ? manager->curActive() : nullptr;
    if (!connector || !connector->isFriendDataReady) return out;
    for (const auto& [gameId, networkId] : manager->gameIdToSocialUIDMap) {
        // The map also can hold the player's own account, which must not appear among his friends.
        if (networkId == connector->user.guid) continue;
        const auto info = manager->getSocialUser(gameId);
        SocialUserData entry;
        // sfGetFriend writes into entry.socialUser, so each pass starts with a fresh entry and a
        // failed lookup adds nothing.
        if (!info.user || !connector->sfGetFriend(networkId, entry.socialUser)) continue;
        entry.user = info.user;
        entry.onLineState = info.onlineState;
        out.push_back(std::move(entry));
    }
    return out;
}

void searchUser(const engine::ui::InputField* input) {
    if (!input || input->text().empty()) return;
    // Only a user id is searched for; any other text would ask for user 0.
    const auto id = HelperConversions::parseLong(input->text());
    if (!id || *id <= 0) {
        team_match::notice(team_match::text("ui_friend_search_notid"));
        return;
    }
    if (auto* s = social()) s->sevWatchUserRequest(*id, "", true, true);
}

}  // namespace game::friends
