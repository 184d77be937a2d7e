#include "screens/friends/FriendRowBase.h"

#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/WindowParams.h"

namespace game {

using namespace team_match;

void FriendRowBase::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FriendRowBase::objDisable(engine::Transform* poolroot) {
    userid = 0;
    ObjectCache::objDisable(poolroot);
}

glm::vec4 FriendRowBase::onlineColour(int state) {
    if (state == SocialManager::SOS_ONLINE) return {0, 1, 0, 1};
    if (state == SocialManager::SOS_BATTLE) return {1, 0, 0, 1};
    return {0.5f, 0.5f, 0.5f, 1};
}

void FriendRowBase::fillCommon(const FriendDataInfo& row) {
    nickname = row.NickName;
    setText(name, escapeMarkup(row.NickName));
    military = row.militaryrank;
    userid = row.UserId;
    if (auto* marker = isonline.get()) marker->setColor(onlineColour(row.onlinestate));
    if (auto* icon = Militaryicon.get()) icon->setEnabled(false);
    if (const auto ranks = DataAccessor::instance().mltGetData())
        if (const auto rank = ranks->MilitaryGet(ranks->MilitaryIdSelect(row.militaryrank)))
            loadSprite(Militaryicon, "icon_military", rank->militaryIcon);
    setText(lv, "LV." + std::to_string(row.UserLv));
}

void FriendRowBase::WatchUser() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (userid != 0 && services) services->socHandle.sevWatchUserRequest(userid, "", true, true);
}

void FriendRowBase::chatmethod() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (userid == 0 || !services) return;
    services->chatHandle.AddToPTPIdList({userid, nickname, military});
    ChatCaster::setPtpGuid(userid);
    const WindowParams params{{"type", 1}};
    openWindow("ChatWindow", &params);
}

}  // namespace game
