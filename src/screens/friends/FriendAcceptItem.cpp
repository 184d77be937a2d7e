/*
 * Answers one friend application from its row. itemRefresh fills the row, and AcceptMethod sends
 * the accept or the refusal for the row's userid through the social service.
 */
#include "screens/friends/FriendAcceptItem.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;

void FriendAcceptItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<FriendDataInfo>(&value);
    if (!row) return;
    fillCommon(*row);
}

void FriendAcceptItem::AcceptMethod(bool isaccept) {
    HelperGeneral::hlpPlyButtonSound();
    const SocialManager* social = SocialManager::instance();
    auto* services = ModuleServices::current();
    if (!social || !services || userid == 0) return;
    // Refusing takes no place, so only accepting is checked against the limit. With a limit of 50
    // and 50 friends the difference is 0 and the notice appears instead of a request; with 49 it
    // is 1 and the request goes out.
    if (isaccept &&
        configInt("game.friend.limit") - static_cast<std::int32_t>(social->getFocusFriends().size()) < 1) {
        notice(text("ui_friend_accept_fullfriend"));
        return;
    }
    services->socHandle.sevFriendExamineRequest({userid}, isaccept);
}

void FriendAcceptItem::describe(engine::TypeBuilder<FriendAcceptItem>& t) {
    describeBase(t);
    t.method("AcceptMethod", &FriendAcceptItem::AcceptMethod);
}

}  // namespace game
