/*
 * Shows a received chat message as a row and passes its taps on. The row keeps the shared record
 * it was last given; a tap broadcasts the message text for others to display, and a reply opens a
 * window told whom to answer.
 */
#include "screens/mail/MessageItem.h"

#include <string>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/HelperTimeTexts.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/social_activity/social_chat.h"
#include "screens/mail/MailItem.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

using namespace team_match;

void MessageItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void MessageItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<std::shared_ptr<protocol::Chat>>(&value);
    if (!record || !*record) return;
    curChat = *record;
    // The name is escaped because a player's name could otherwise be read as markup by the label.
    setText(title, escapeMarkup(curChat->name().value_or("")));
    setText(time, HelperTimeTexts::hlpGetPassTimeFormat(mail::secondsSince(curChat->time())));
}

void MessageItem::OnClickItem() {
    if (!curChat) return;
    // The row's height on screen goes along with the text, so a listener can place it by the
    // tapped row. A message without text is sent as an empty string.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_CONTENT_SHOW), curChat->message().value_or(""),
                         transform()->position().y, false);
}

void MessageItem::ReturnChat() {
    HelperGeneral::hlpPlyButtonSound();
    if (!curChat) return;
    // The name is passed on as received; the escaping above applies to this row's label alone.
    const WindowParams params{{"Name", curChat->name().value_or("")}, {"Id", curChat->guid()}};
    openWindow("MessageReturnWindow", &params);
}

void MessageItem::DelChat() {
    HelperGeneral::hlpPlyButtonSound();
}

void MessageItem::describe(engine::TypeBuilder<MessageItem>& t) {
    t.field("title", &MessageItem::title)
        .field("time", &MessageItem::time)
        .method("OnClickItem", &MessageItem::OnClickItem)
        .method("ReturnChat", &MessageItem::ReturnChat)
        .method("DelChat", &MessageItem::DelChat);
}

}  // namespace game
