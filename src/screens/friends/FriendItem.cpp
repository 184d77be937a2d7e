/*
 * Shows a friend row with its gift state, and handles the gift and remove buttons. SocialManager's
 * list of gifted friends decides which gift object is visible; a press only sends a request, and
 * the row changes when the send-reward event makes it read the list again. Removing a friend goes
 * through a confirmation first.
 */
#include "screens/friends/FriendItem.h"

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

FriendItem::FriendItem() : sendRewardChanged_(Callback<>([this] { SendRewardUpdate(); })) {}

void FriendItem::objEnable() {
    listenGameEvent(true, GameEvents::EVT_FRIEND_SENDREWARD_LIST_UPDATE, sendRewardChanged_);
    FriendRowBase::objEnable();
    maxfriendsendrewardcount = configInt("friend.gift.send.limit");
}

void FriendItem::objDisable(engine::Transform* poolroot) {
    listenGameEvent(false, GameEvents::EVT_FRIEND_SENDREWARD_LIST_UPDATE, sendRewardChanged_);
    FriendRowBase::objDisable(poolroot);
}

void FriendItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<FriendDataInfo>(&value);
    if (!row) return;
    friendtype = row->ItemType;
    fillCommon(*row);
    loadFlag(city, row->Country);
    // This comes last because it reads the friendtype set above.
    SendRewardUpdate();
}

void FriendItem::SendRewardUpdate() {
    // Gifts exist only for rows of type Friend; other rows hide the whole part. It is switched
    // back on below, since the same row can later show a friend.
    if (friendtype != SocialPlayerType::Friend) {
        setActive(SendRewardPart, false);
        return;
    }
    setActive(SendRewardPart, true);
    const SocialManager* social = SocialManager::instance();
    const bool gifted = social && std::count(social->curSendRewardFriendsId.begin(),
                                             social->curSendRewardFriendsId.end(), userid) > 0;
    setActive(SendReward, !gifted);
    setActive(HasSendReward, gifted);
}

void FriendItem::SendRewardMethod() {
    HelperGeneral::hlpPlyButtonSound();
    const SocialManager* social = SocialManager::instance();
    auto* services = ModuleServices::current();
    if (!social || !services) return;
    // With a limit of 10 and 10 gifts sent, the player gets the notice and no request goes out.
    if (maxfriendsendrewardcount == social->curFriendSendRewardCount) {
        notice(text("ui_friend_send_reward_full"));
        return;
    }
    if (userid != 0) services->socHandle.sevFriendGiftRequest({userid});
}

std::vector<FriendRowBase::BubbleEntry> FriendItem::bubbleEntries() const {
    auto entries = FriendRowBase::bubbleEntries();
    // The entries hold member pointers of the base type, so removebtn is cast to it. Such a
    // pointer may only be called on an object that really is a FriendItem.
    entries.emplace_back("ui_friend_button_del",
                         static_cast<void (FriendRowBase::*)()>(&FriendItem::removebtn));
    return entries;
}

void FriendItem::removebtn() {
    HelperGeneral::hlpPlyButtonSound();
    closefunctionwindow();
    auto* services = ModuleServices::current();
    if (!services || userid == 0 || !services->socHandle.isFocusedFriend(userid)) return;
    // The id is copied into the callback and the services are looked up again there, because the
    // confirmation comes later, when this row may show another friend or be gone.
    const std::int64_t id = userid;
    inform(
        text("ui_unfocus_des"), "ui_makesure",
        [id] {
            if (auto* s = ModuleServices::current()) s->socHandle.sevFriendRemoveRequest(id);
        },
        true);
}

void FriendItem::describe(engine::TypeBuilder<FriendItem>& t) {
    describeBase(t);
    t.field("city", &FriendItem::city)
        .field("SendRewardPart", &FriendItem::SendRewardPart)
        .field("SendReward", &FriendItem::SendReward)
        .field("HasSendReward", &FriendItem::HasSendReward)
        .method("SendRewardMethod", &FriendItem::SendRewardMethod)
        .method("removebtn", &FriendItem::removebtn);
}

}  // namespace game
