/*
 * Fills one pooled row of the player list from a FriendDataInfo and runs its friend and profile
 * buttons. itemRefresh stores the id, the button flag and the list kind, and FocusUpdate derives
 * the button's look from those three. The same FocusUpdate runs again on EVT_SOCIAL_FOCUS_UPDATE,
 * which the row hears only between objEnable and objDisable. Button presses send requests through
 * SocialCaster and leave the look alone; it changes when the event or a new refresh arrives.
 */
#include "screens/friends/FriendPlayerItem.h"

#include <algorithm>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataMilitary.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/friends/FriendDataInfo.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

using namespace team_match;

namespace {

// Null while there are no module services, so callers test the result before each use.
SocialCaster* social() {
    auto* services = ModuleServices::current();
    return services ? &services->socHandle : nullptr;
}

}  // namespace

// The callback captures this row, and it is a member so that objEnable and objDisable pass the
// same object when subscribing and unsubscribing.
FriendPlayerItem::FriendPlayerItem() : focusChanged_(Callback<>([this] { FocusUpdate(); })) {}

void FriendPlayerItem::objEnable() {
    listenGameEvent(true, GameEvents::EVT_SOCIAL_FOCUS_UPDATE, focusChanged_);
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FriendPlayerItem::objDisable(engine::Transform* poolroot) {
    setActive(UIFocusBtnObj, false);
    listenGameEvent(false, GameEvents::EVT_SOCIAL_FOCUS_UPDATE, focusChanged_);
    // Zero marks a row that shows nobody: FocusBtn and WatchUser send nothing for it.
    userid = 0;
    ObjectCache::objDisable(poolroot);
}

void FriendPlayerItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
    // value leaves the row as it was.
    const auto* row = std::any_cast<FriendDataInfo>(&value);
    if (!row) return;
    const bool numbered =
        row->ItemType == SocialPlayerType::Facebook || row->ItemType == SocialPlayerType::Friend;
    if (auto* rank = rankTx.get()) {
        rank->setEnabled(numbered);
        // The list names its rows "item&<index from 0>".
        const std::string& name = gameObject()->name();
        // The number comes from the object's name, so the row must be named before it is
        // refreshed: "item&4" gives 4 and shows 5. A name without '&' leaves the text unchanged.
        const auto amp = name.find('&');
        if (numbered && amp != std::string::npos)
            rank->setText(std::to_string(HelperConversions::hlpObjectToInt(name.substr(amp + 1)) + 1));
    }
    // Hidden first because rows are reused: a rank without a record must not show the previous
    // player's icon.
    if (auto* icon = MilitaryImage.get()) icon->setEnabled(false);
    if (const auto ranks = DataAccessor::instance().mltGetData())
        if (const auto rank = ranks->MilitaryGet(ranks->MilitaryIdSelect(row->militaryrank)))
            loadSprite(MilitaryImage, "icon_military", rank->militaryIcon);
    loadSprite(ScoreImage, "icon_score", row->RankIcon);
    setText(ScoreName, row->RankName);
    loadFlag(city, row->Country);
    setText(NickName, escapeMarkup(row->NickName));
    setText(UserId, std::to_string(row->UserId));
    setText(UserLv, std::to_string(row->UserLv));
    setText(UserAttack, std::to_string(row->UserAttack));
    // These three are set before FocusUpdate, which reads them rather than the row data.
    userid = row->UserId;
    isNeedShowBtn = row->isNeedButton;
    curitemtype = row->ItemType;
    setActive(UIFocusBtnObj, isNeedShowBtn);
    FocusUpdate();
}

void FriendPlayerItem::FocusUpdate() {
    if (!isNeedShowBtn) return;
    setActive(UIFocusBtnObj, true);
    const SocialCaster* s = social();
    // Being a friend already wins over a pending application, and the pending look applies to the
    // Friend list kind alone.
    if (s && s->isFocusedFriend(userid)) {
        onSetFocusStatus(true);
    } else if (curitemtype != SocialPlayerType::Friend) {
        onSetFocusStatus(false);
    } else if (const SocialManager* manager = SocialManager::instance();
               manager &&
               std::count(manager->ApplyFriendList.begin(), manager->ApplyFriendList.end(), userid)) {
        buttonLook(DefalutIconSprite, {0.5f, 0.5f, 0.5f, 1}, "ui_friend_button_hasadd");
    }
}

void FriendPlayerItem::onSetFocusStatus(bool isFocus) {
    if (!isNeedShowBtn) return;
    setActive(UIFocusBtnObj, true);
    if (isFocus)
        buttonLook(DisableIconSprite, {1, 1, 1, 1}, "ui_friend_item_button_focus_over");
    else if (curitemtype == SocialPlayerType::Friend)
        buttonLook("", {1, 1, 1, 1}, nullptr);
    else
        buttonLook(DefalutIconSprite, {1, 1, 1, 1}, "ui_friend_item_button_focus");
}

// An empty sprite name keeps the current image and a null label key keeps the current text, so a
// caller can change the colour alone.
void FriendPlayerItem::buttonLook(const std::string& sprite, const glm::vec4& colour, const char* labelKey) {
    if (auto* button = UIFocusBtn.get())
        if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
            image->setColor(colour);
            if (!sprite.empty()) image->setSprite(sprite);
        }
    if (labelKey) setText(UIFocusBtnText, text(labelKey));
}

void FriendPlayerItem::FocusBtn() {
    HelperGeneral::hlpPlyButtonSound();
    SocialCaster* s = social();
    if (userid == 0 || !s) return;
    // Applying is sent at once, while removing a friend first asks for confirmation.
    if (!s->isFocusedFriend(userid)) {
        s->sevFriendApplyRequest(userid);
        return;
    }
    // The id is copied because the row may be reused for another player before the answer comes.
    // The lambda also looks the caster up again instead of keeping the pointer.
    const std::int64_t id = userid;
    inform(
        text("ui_unfocus_des"), "ui_makesure",
        [id] {
            if (SocialCaster* c = social()) c->sevFriendRemoveRequest(id);
        },
        true);
}

void FriendPlayerItem::WatchUser() {
    HelperGeneral::hlpPlyButtonSound();
    if (SocialCaster* s = social(); s && userid != 0) s->sevWatchUserRequest(userid, "", true, true);
}

void FriendPlayerItem::describe(engine::TypeBuilder<FriendPlayerItem>& t) {
    t.field("ScoreImage", &FriendPlayerItem::ScoreImage)
        .field("MilitaryImage", &FriendPlayerItem::MilitaryImage)
        .field("city", &FriendPlayerItem::city)
        .field("ScoreName", &FriendPlayerItem::ScoreName)
        .field("NickName", &FriendPlayerItem::NickName)
        .field("UserId", &FriendPlayerItem::UserId)
        .field("UserLv", &FriendPlayerItem::UserLv)
        .field("UserAttack", &FriendPlayerItem::UserAttack)
        .field("rankTx", &FriendPlayerItem::rankTx)
        .field("UIFocusBtnObj", &FriendPlayerItem::UIFocusBtnObj)
        .field("UIFocusBtn", &FriendPlayerItem::UIFocusBtn)
        .field("UIFocusBtnText", &FriendPlayerItem::UIFocusBtnText)
        .field("DefalutIconSprite", &FriendPlayerItem::DefalutIconSprite)
        .field("DisableIconSprite", &FriendPlayerItem::DisableIconSprite)
        .method("FocusBtn", &FriendPlayerItem::FocusBtn)
        .method("WatchUser", &FriendPlayerItem::WatchUser);
}

}  // namespace game
