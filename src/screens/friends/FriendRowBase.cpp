/*
 * Common behaviour of the friend rows: fillCommon copies a player into the row, and FunctionMethod
 * opens a pooled bubble of actions for him. The bubble's entries come from the virtual
 * bubbleEntries, so a derived row can extend them. The member function holds the open bubble, and
 * closefunctionwindow is the one place that returns it to the pool. Actions take the player from
 * userid, nickname and military, which therefore have to be filled first.
 */
#include "screens/friends/FriendRowBase.h"

#include "core/ObjectCachePool.h"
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
#include "ui/FunctionWindow.h"
#include "ui/ItemPanel.h"
#include "ui/RowPopup.h"
#include "ui/UIRoot.h"
#include "ui/UiTemplates.h"
#include "ui/WindowParams.h"

namespace game {

using namespace team_match;

void FriendRowBase::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FriendRowBase::objDisable(engine::Transform* poolroot) {
    // The bubble's buttons call back into this row, so it goes back to the pool before the row
    // does.
    closefunctionwindow();
    userid = 0;
    ObjectCache::objDisable(poolroot);
}

glm::vec4 FriendRowBase::onlineColour(int state) {
    if (state == SocialManager::SOS_ONLINE) return {0, 1, 0, 1};
    if (state == SocialManager::SOS_BATTLE) return {1, 0, 0, 1};
    return {0.5f, 0.5f, 0.5f, 1};
}

void FriendRowBase::fillCommon(const FriendDataInfo& row) {
    // The raw name is kept for the chat and for the bubble; only displayed text is escaped, so
    // markup typed in a name is not interpreted.
    nickname = row.NickName;
    setText(name, escapeMarkup(row.NickName));
    military = row.militaryrank;
    userid = row.UserId;
    if (auto* marker = isonline.get()) marker->setColor(onlineColour(row.onlinestate));
    // Hidden first, so a rank with no record does not keep the icon of the row's previous player.
    if (auto* icon = Militaryicon.get()) icon->setEnabled(false);
    if (const auto ranks = DataAccessor::instance().mltGetData())
        if (const auto rank = ranks->MilitaryGet(ranks->MilitaryIdSelect(row.militaryrank)))
            loadSprite(Militaryicon, "icon_military", rank->militaryIcon);
    setText(lv, "LV." + std::to_string(row.UserLv));
}

std::vector<FriendRowBase::BubbleEntry> FriendRowBase::bubbleEntries() const {
    return {{"ui_chat_title_ptp", &FriendRowBase::chatmethod},
            {"ui_chat_watch_user", &FriendRowBase::WatchUser}};
}

void FriendRowBase::FunctionMethod() {
    HelperGeneral::hlpPlyButtonSound();
    // A second tap replaces the open bubble; without this the reference to the first would be
    // overwritten and it could no longer be stored.
    closefunctionwindow();
    auto* pool = ObjectCachePool::instance();
    engine::GameObject* templ = UiTemplates::current().load(kFunctionWindow);
    auto* anchor = functionparent.get();
    if (!pool || !templ || !anchor) return;
    HelperGeneral::TriggerCanvasEvent(Callback<>::bind(this, &FriendRowBase::closefunctionwindow));
    auto* bubble = pool->ocpNew<FunctionWindow>(templ->name(), templ, anchor, glm::vec3(0.0f));
    if (!bubble) return;
    bubble->gameObject()->setName("FunctionWindow");
    liftOntoWindow(*this, *bubble->transform(), *anchor);
    function = bubble;
    FunctionItemInfo info;
    const UIRoot* root = UIRoot::instance();
    const engine::GameObject* screen = root ? root->childCanvasObj.get() : nullptr;
    // True when the anchor lies lower than the canvas object: with the canvas at y 0, an anchor at
    // -120 gives true and one at 120 gives false.
    info.isup = screen && anchor->position().y < screen->transform()->position().y;
    info.textkeys.push_back(escapeMarkup(nickname));
    for (const auto& [key, action] : bubbleEntries())
        info.btnmethods.emplace_back(text(key), [this, action = action] { (this->*action)(); });
    bubble->itemRefresh(info);
}

void FriendRowBase::closefunctionwindow() {
    // Several paths may close the same bubble, such as a new tap, an entry and the row's return to
    // the pool; after the first the reference is null and later calls do nothing.
    if (!function) return;
    HelperGeneral::DestoryCanvasEvent();
    if (auto* pool = ObjectCachePool::instance())
        pool->Store(engine::Ref<ObjectCache>(function.get()), false);
    function = nullptr;
}

void FriendRowBase::WatchUser() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (userid != 0 && services) services->socHandle.sevWatchUserRequest(userid, "", true, true);
    closefunctionwindow();
}

void FriendRowBase::chatmethod() {
    HelperGeneral::hlpPlyButtonSound();
    // Closing the bubble leaves userid, nickname and military untouched, so they can still be used
    // below.
    closefunctionwindow();
    auto* services = ModuleServices::current();
    if (userid == 0 || !services) return;
    // The player is added to the private chat list and selected before the window opens, so both
    // are in place when ChatWindow starts.
    services->chatHandle.AddToPTPIdList({userid, nickname, military});
    ChatCaster::setPtpGuid(userid);
    const WindowParams params{{"type", 1}};
    openWindow("ChatWindow", &params);
}

}  // namespace game
