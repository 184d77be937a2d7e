/*
 * Fills a compact chat row from one legion line: itemRefresh_Legion keeps the line and its guid,
 * then sets name, flag and text.
 */
#include "screens/chat/ChatChildItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRows.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

void ChatChildItem::itemRefresh_Legion(const std::shared_ptr<ChatLegionItemData>& data) {
    if (!data) return;
    clegData = data;
    guid = data->guid;
    // The name is escaped because it is placed inside markup; tags typed into a name would
    // otherwise take effect.
    team_match::setText(nameTx, "<color=#ffbb00>" + team_match::escapeMarkup(data->name) + "</color>:");
    if (auto* flag = countryIcon.get()) {
        flag->gameObject()->SetActive(true);
        // Switched off before loadFlag is called, so the previous line's flag is not left showing.
        flag->setEnabled(false);
    }
    team_match::loadFlag(countryIcon, data->curCountry);
    showPlain(contentTx, data->content);
}

void ChatChildItem::describe(engine::TypeBuilder<ChatChildItem>& t) {
    t.field("nameTx", &ChatChildItem::nameTx)
        .field("contentTx", &ChatChildItem::contentTx)
        .field("countryIcon", &ChatChildItem::countryIcon);
}

}  // namespace game
