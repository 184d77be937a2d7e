/*
 * Shows a recommended player and sends a friend application to him. Both row types share fill,
 * which stores the userid that the button and the applied check work on; the base row then writes
 * a fixed note, while the derived row picks one of two button objects. The derived row also
 * listens for the social focus event, so it follows changes in the list of applications.
 */
#include "screens/friends/FriendApplyItem.h"

#include <algorithm>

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

void FriendEcommendItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FriendEcommendItem::objDisable(engine::Transform* poolroot) {
    // Clearing the id keeps a row that is out of use from sending an application, as
    // EcommendMethod stops at 0.
    userid = 0;
    ObjectCache::objDisable(poolroot);
}

bool FriendEcommendItem::fill(const std::any& value) {
    const auto* row = std::any_cast<FriendDataInfo>(&value);
    if (!row) return false;
    // The raw name is kept and only the label gets the escaped one, so markup characters in a
    // player's name are not read as formatting.
    nickname = row->NickName;
    setText(name, escapeMarkup(row->NickName));
    setText(lv, "LV." + std::to_string(row->UserLv));
    userid = row->UserId;
    return true;
}

void FriendEcommendItem::itemRefresh(const std::any& value) {
    if (fill(value)) setText(Des, text("zuijinyouix"));
}

void FriendEcommendItem::EcommendMethod() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (!services || userid == 0 || services->socHandle.isFocusedFriend(userid)) return;
    services->socHandle.sevFriendApplyRequest(userid);
}

void FriendEcommendItem::describe(engine::TypeBuilder<FriendEcommendItem>& t) {
    t.field("name", &FriendEcommendItem::name)
        .field("lv", &FriendEcommendItem::lv)
        .field("Des", &FriendEcommendItem::Des)
        .method("EcommendMethod", &FriendEcommendItem::EcommendMethod);
}

// The callback captures this and is kept as a member, so objEnable and objDisable hand over the
// same object to add and to remove.
FriendApplyItem::FriendApplyItem() : focusChanged_(Callback<>([this] { FocusUpdate(); })) {}

void FriendApplyItem::objEnable() {
    FriendEcommendItem::objEnable();
    listenGameEvent(true, GameEvents::EVT_SOCIAL_FOCUS_UPDATE, focusChanged_);
}

void FriendApplyItem::objDisable(engine::Transform* poolroot) {
    FriendEcommendItem::objDisable(poolroot);
    listenGameEvent(false, GameEvents::EVT_SOCIAL_FOCUS_UPDATE, focusChanged_);
}

void FriendApplyItem::itemRefresh(const std::any& value) {
    if (fill(value)) FocusUpdate();
}

void FriendApplyItem::FocusUpdate() {
    // Both buttons are hidden first and one is shown after, so the state a reused row had before
    // does not matter. Without a SocialManager the player counts as not applied to.
    setActive(sendapplybtn, false);
    setActive(hassendapplybtn, false);
    const SocialManager* social = SocialManager::instance();
    const bool applied =
        social && std::count(social->ApplyFriendList.begin(), social->ApplyFriendList.end(), userid) > 0;
    setActive(applied ? hassendapplybtn : sendapplybtn, true);
}

void FriendApplyItem::describe(engine::TypeBuilder<FriendApplyItem>& t) {
    t.inherit<FriendEcommendItem>()
        .field("hassendapplybtn", &FriendApplyItem::hassendapplybtn)
        .field("sendapplybtn", &FriendApplyItem::sendapplybtn);
}

}  // namespace game
