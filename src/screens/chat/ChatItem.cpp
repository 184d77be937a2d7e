/*
 * Shows one channel message and keeps the row in step with its translation. itemRefresh stores the
 * entry and redraws the row from it; the two menu methods later read the same stored entry.
 * Between objEnable and objDisable the row listens for translation events, which carry a line id,
 * and lineId decides whether an event concerns this row. Such an event changes only what is
 * displayed, while the next itemRefresh reads the text from the entry again.
 */
#include "screens/chat/ChatItem.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataScore.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/social_activity/social_chat.h"
#include "screens/chat/ChatRows.h"
#include "screens/chat/PopMenu.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/ChatData.h"

namespace game {

using team_match::setActive;

// The callbacks are kept as members because objDisable must remove the same ones that objEnable
// added.
ChatItem::ChatItem()
    : loading_([this](std::string id, bool on) { TranslateLoading(std::move(id), on); }),
      translated_(
          [this](std::string id, std::string text) { TranslateChat(std::move(id), std::move(text)); }) {}

void ChatItem::objEnable() {
    ObjectCache::objEnable();
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2), translated_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING), loading_);
    transform()->setLocalScale({1, 1, 1});
}

// Without the removal, a row put away would go on reacting to translation events.
void ChatItem::objDisable(engine::Transform* poolroot) {
    ChatRowBase::objDisable(poolroot);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2), translated_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING), loading_);
}

// The chat id as text, to compare with the ids in the events; empty while the row has no entry.
std::string ChatItem::lineId() const {
    return curChatData ? std::to_string(curChatData->chatId) : std::string();
}

void ChatItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<std::shared_ptr<ChatData>>(&value);
    if (!entry || !*entry || !(*entry)->chatData) return;
    curChatData = *entry;
    curChat = curChatData->chatData;
    type = curChat->type();
    CenterPointerObj = curChatData->CenterPointerObj;
    const protocol::Chat& chat = *curChat;
    if (auto* age = curtimeTx.get()) {
        age->setEnabled(chat.time() != 0);
        if (chat.time() != 0) {
            const Player* player = Player::current();
            const std::int64_t now = player ? player->plyGetCurSeverTime() / 1000 : 0;
            // Server time is in milliseconds and the message time in seconds. A clock at 500000
            // and a message at 440 give an age of 60; a message at 510 would give -10 and is shown
            // as 0. Without a player the age is 0 too.
            const int seconds = static_cast<int>(std::max<std::int64_t>(0, now - chat.time()));
            age->setText(fillPlaceholders(Localization::Get("ui_legion_chat_event_time"),
                                          {HelperTimeTexts::hlpGetCountDownTimeStringMDHMS(seconds, false)}));
        }
    }
    // These parts are hidden first and shown again only where the message calls for them, so
    // nothing remains from the line the row held before.
    setActive(VipPart, false);
    setActive(photoobj, false);
    setActive(militaryObj, false);
    if (type == 100) {
        setActive(VipPart, chat.vip() >= 1);
        if (auto* vip = Vipicon.get(); vip && chat.vip() >= 1)
            if (auto sprite = HelperStanding::GetVipSmallIconSprite(chat.vip())) vip->setSprite(sprite->name);
        setActive(photoobj, true);
        team_match::loadFlag(countryIcon, chat.country().value_or(""));
        setActive(militaryObj, true);
        if (auto scores = DataAccessor::instance().scoGetData())
            if (auto row = scores->ScoreGet(HelperStanding::scoreIdGet(chat.termlv())))
                team_match::loadSprite(military, "icon_score", row->scoreIcon);
    }
    std::string name = chat.name().value_or("");
    // Only a line with a sender gets the colon; guid 0 marks one without.
    if (chat.guid() != 0) name += ":";
    // This tests the entry's type, not the message's type used above. It runs after the season
    // icon is set, so where both apply the rank icon is requested last.
    if (curChatData->type == 1 && chat.militaryrank() != -1) {
        setActive(militaryObj, true);
        showMilitaryIcon(military, chat.militaryrank());
    }
    showPlain(nameTx, name);
    std::string text = chat.message().value_or("");
    // The translated text needs both the isTranslated flag and a downLineBtn; a row without that
    // button shows the text from before translation.
    if (const auto& tr = curChatData->translateData)
        text =
            curChatData->isTranslated && downLineBtn ? tr->translateAfterContent : tr->translateBeforeContent;
    showPlain(contentTx, text);
    const bool own = chat.guid() == team_match::userId();
    if (chat.guid() != 0) {
        setActive(downLine, true);
        if (auto* btn = downLineBtn.get()) btn->setInteractable(!own);
        // Rows without a report button use white text. In the others the player's own lines are
        // dark grey, 50 of 255 or about 0.2 per channel, and those of other players black.
        if (auto* t = contentTx.get())
            t->setColor(!reportBtn ? glm::vec4(1)
                        : own      ? glm::vec4(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1)
                                   : glm::vec4(0, 0, 0, 1));
    } else {
        setActive(downLine, false);
        if (auto* btn = downLineBtn.get()) btn->setInteractable(false);
    }
}

// The menu receives TranslateBarDisappear as its callback, which ties its end back to this row. If
// takeMenu returns none, nothing is opened.
void ChatItem::TranslateBarAppear() {
    if (!curChatData) return;
    const bool up = aboveAnchor();
    if (auto* menu = takeMenu(translateRoot.get()))
        menu->itemRefresh_Chat(curChatData, up, {Callback<>::bind(this, &ChatItem::TranslateBarDisappear)});
}

void ChatItem::WatchUser() {
    // Lines without a sender and the player's own lines open no player menu.
    if (!curChat || curChat->guid() == 0 || curChat->guid() == team_match::userId()) return;
    armCatcher();
    const bool up = aboveAnchor();
    if (auto* menu = takeMenu(watchRoot2.get()))
        menu->itemRefresh_User({curChat->guid(), curChat->name().value_or(""), curChat->militaryrank()}, up,
                               Callback<>::bind(this, &ChatItem::TranslateBarDisappear));
}

void ChatItem::TranslateLoading(std::string id, bool on) {
    if (id == lineId()) showLoading(on);
}

// The event reaches the listening rows alike, so the id picks out the right one. An answer for a
// line this row no longer shows is dropped.
void ChatItem::TranslateChat(std::string id, std::string text) {
    if (id == lineId()) showPlain(contentTx, text);
}

void ChatItem::describe(engine::TypeBuilder<ChatItem>& t) {
    describeRow(t);
    t.field("VipPart", &ChatItem::VipPart)
        .field("Vipicon", &ChatItem::Vipicon)
        .field("photoobj", &ChatItem::photoobj)
        .field("downLine", &ChatItem::downLine)
        .field("militaryObj", &ChatItem::militaryObj)
        .field("military", &ChatItem::military)
        .field("curtimeTx", &ChatItem::curtimeTx);
}

}  // namespace game
