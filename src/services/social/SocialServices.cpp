/*
 * Forwards calls from the platform, room and team code to the module services of the player, the
 * chat flags and the friend cache. No object here keeps state: each call looks its target up
 * again, so the same objects serve one login after another. Server requests and the quest check go
 * through loggedIn(), while the reads and the clearing calls need only current(). When a lookup
 * gives null, the call does nothing or answers with an empty value.
 */
#include "services/social/SocialServices.h"

#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "protocol/social_activity/social_notice.h"
#include "services/ModuleServices.h"
#include "services/social/SocialManager.h"

namespace game {

void SocialPlatformService::platformInviteRequest() {
    if (ModuleServices* services = ModuleServices::loggedIn()) services->socHandle.sevPlatFormInviteRequest();
}

void SocialPlatformService::platformFriendIdsRequest(const std::string& platform) {
    if (ModuleServices* services = ModuleServices::loggedIn())
        services->socHandle.sevGetPlayformFriendIdsRequest(platform);
}

std::vector<std::int32_t> SocialPlatformService::systemNoticeIds() {
    std::vector<std::int32_t> ids;
    if (ModuleServices* services = ModuleServices::current())
        for (const auto& notice : services->socHandle.sysnoticeList) ids.push_back(notice->id());
    return ids;
}

std::optional<std::int32_t> SocialPlatformService::currentLegionLevel() {
    // The player's own legion, also while another one is looked at.
    ModuleServices* services = ModuleServices::current();
    // The order matters: services is tested before anything is read through it, and a null
    // hostLegion is ruled out before lv() is called on it below.
    if (!services || !services->legionHandle.hostLegion || !LegionCaster::HadHostLegionId())
        return std::nullopt;
    return services->legionHandle.hostLegion->lv();
}

void RoomChatService::setInvited(bool invited) {
    ChatCaster::isInvited = invited;
}

bool RoomChatService::isInvited() {
    // The flag is a static of ChatCaster, so it can be read and set with no player at all.
    return ChatCaster::isInvited;
}

void RoomChatService::ClearChatTeamData() {
    if (ModuleServices* services = ModuleServices::current()) services->chatHandle.ClearChatTeamData();
}

void RoomSocialService::ClearAllRankUpdateState() {
    if (ModuleServices* services = ModuleServices::current()) services->socHandle.ClearAllRankUpdateState();
}

bool RoomSocialService::hasFriendCache() {
    return SocialManager::instance() != nullptr;
}

void RoomSocialService::setCacheUsers(const std::vector<std::shared_ptr<protocol::User>>& users, int state) {
    SocialManager* cache = SocialManager::instance();
    if (!cache) return;
    // The users go into the cache before their states are set, so each state update finds its user
    // there. The key is the id as text: id 42 is updated as "42". Null entries are skipped only in
    // the loop; the cache receives the list as it came.
    cache->setCacheUsers(users);
    for (const auto& user : users)
        if (user) cache->updateUserOnlineState(std::to_string(user->id()), state);
}

void RoomSocialService::updateUserOnlineState(const std::string& userId, int state) {
    if (SocialManager* cache = SocialManager::instance()) cache->updateUserOnlineState(userId, state);
}

bool SocialPlatformService::isQuestFinished(const std::string& questno) {
    ModuleServices* services = ModuleServices::loggedIn();
    // Without a logged-in player the answer is false, the same as for an unfinished quest.
    return services && services->questHandle.IsFinishQuest(questno);
}

}  // namespace game
