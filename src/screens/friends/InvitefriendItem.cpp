#include "screens/friends/InvitefriendItem.h"

#include <string>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/account_items/user.h"
#include "screens/friends/FriendInviteItem.h"
#include "screens/profile/PortraitIcon.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

using namespace team_match;

void InvitefriendItem2::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

std::int64_t InvitefriendItem2::userId() const {
    return sudData_.user ? sudData_.user->id() : 0;
}

void InvitefriendItem2::showInvite(bool sent) {
    setText(objName, text(sent ? "ui_friendinvite_button_hasinvite" : "ui_friendinvite_button_invite"));
    if (auto* button = InviteBtn.get()) button->setInteractable(!sent);
}

void InvitefriendItem2::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<SocialUserData>(&value);
    if (!data) return;
    sudData_ = *data;
    const auto& user = sudData_.user;
    const std::string nickname = user ? user->nickname().value_or("") : std::string();
    setText(name, nickname.empty() ? sudData_.socialUser.name : nickname);
    setText(lv, user ? "LV." + std::to_string(user->lv()) : std::string());
    // The platform's picture address; without one, the player's own portrait address.
    const std::string picture = !sudData_.socialUser.pictureUrl.empty() || !user
                                    ? sudData_.socialUser.pictureUrl
                                    : user->photo().value_or("");
    if (auto* portrait = icon.get(); portrait && !picture.empty())
        portrait->setIcon(picture, sudData_.socialUser.guid);
    showInvite(false);
}

void InvitefriendItem2::InviteButton() {
    HelperGeneral::hlpPlyButtonSound();
    if (InviteBtn && !InviteBtn->interactable()) return;
    // The network id the friend cache maps the player to, else the one the network listed him with.
    std::string networkId = sudData_.socialUser.guid;
    if (SocialManager* manager = SocialManager::instance();
        manager && !manager->gameIdToSocialUIDMap.empty()) {
        const auto it = manager->gameIdToSocialUIDMap.find(std::to_string(userId()));
        if (it != manager->gameIdToSocialUIDMap.end()) networkId = it->second;
    }
    if (auto* button = InviteBtn.get()) button->setInteractable(false);
    const engine::Ref<InvitefriendItem2> self(this);
    const std::int64_t invited = userId();
    const bool asked = inviteOnNetwork(networkId, [self, invited](bool ok) {
        InvitefriendItem2* row = self.get();
        if (row && row->userId() == invited) row->showInvite(ok);
        if (ok) notice(text("ui_msg_sendsuccess"));
    });
    if (!asked) showInvite(false);
}

void InvitefriendItem2::describe(engine::TypeBuilder<InvitefriendItem2>& t) {
    t.field("icon", &InvitefriendItem2::icon)
        .field("name", &InvitefriendItem2::name)
        .field("lv", &InvitefriendItem2::lv)
        .field("InviteBtn", &InvitefriendItem2::InviteBtn)
        .field("objName", &InvitefriendItem2::objName)
        .method("InviteButton", &InvitefriendItem2::InviteButton);
}

InvitefriendItem::InvitefriendItem()
    : onlineChanged_(Callback<std::int64_t, bool>(
          [this](std::int64_t id, bool isOnline) { msgPlayerStateRefleshOnline(id, isOnline); })),
      roomChanged_(Callback<std::int64_t, bool, bool>([this](std::int64_t id, bool isOnline, bool inBattle) {
          msgPlayerStateRefleshInRoom(id, isOnline, inBattle);
      })) {}

void InvitefriendItem::listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_FRIEND_ONLINE, onlineChanged_);
    listenGameEvent(on, GameEvents::EVT_FRIEND_INROOM, roomChanged_);
}

void InvitefriendItem::objEnable() {
    InvitefriendItem2::objEnable();
    listen(true);
}

void InvitefriendItem::objDisable(engine::Transform* poolroot) {
    InvitefriendItem2::objDisable(poolroot);
    listen(false);
}

void InvitefriendItem::itemRefresh(const std::any& value) {
    InvitefriendItem2::itemRefresh(value);
    if (!std::any_cast<SocialUserData>(&value)) return;
    const auto& user = sudData_.user;
    setText(score, user ? std::to_string(user->fight()) : std::string());
    if (user) loadFlag(flag, user->country().value_or(""));
    const auto state = sudData_.onLineState;
    playerStateReflesh(userId(), state != SocialManager::SOS_OFFLINE, state == SocialManager::SOS_BATTLE);
}

void InvitefriendItem::msgPlayerStateRefleshOnline(std::int64_t id, bool isOnline) {
    playerStateReflesh(id, isOnline, false);
}

void InvitefriendItem::msgPlayerStateRefleshInRoom(std::int64_t id, bool isOnline, bool inBattle) {
    playerStateReflesh(id, isOnline, inBattle);
}

void InvitefriendItem::playerStateReflesh(std::int64_t id, bool isOnline, bool inBattle) {
    if (!sudData_.user || id != userId()) return;
    sudData_.onLineState = !isOnline  ? SocialManager::SOS_OFFLINE
                           : inBattle ? SocialManager::SOS_BATTLE
                                      : SocialManager::SOS_ONLINE;
    if (auto* marker = notice.get()) marker->setColor(!isOnline ? offline : inBattle ? battle : online);
}

void InvitefriendItem::describe(engine::TypeBuilder<InvitefriendItem>& t) {
    t.inherit<InvitefriendItem2>()
        .field("flag", &InvitefriendItem::flag)
        .field("lightBg", &InvitefriendItem::lightBg)
        .field("notice", &InvitefriendItem::notice)
        .field("score", &InvitefriendItem::score)
        .field("offline", &InvitefriendItem::offline)
        .field("online", &InvitefriendItem::online)
        .field("battle", &InvitefriendItem::battle);
}

}  // namespace game
