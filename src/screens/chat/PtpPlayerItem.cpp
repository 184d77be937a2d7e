/*
 * Shows one private-chat partner in a pooled list row and keeps its highlight and unread mark in
 * step with two broadcast events while it is enabled. The rows share the current partner in
 * ChatCaster and the unread ids in the chat service. A tap writes both and then broadcasts the
 * selection.
 */
#include "screens/chat/PtpPlayerItem.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/chat/ChatRows.h"

namespace game {
// The callbacks are members built once, so objDisable can remove the very ones that objEnable
// added.
PtpPlayerItem::PtpPlayerItem()
    : select_([this](std::int64_t id) { UpdateSelect(id); }),
      message_([this](std::int64_t id) { UpdateMessageState(id); }) {}

void PtpPlayerItem::objEnable() {
    ObjectCache::objEnable();
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHAT_OPEN_PTP), select_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), message_);
    transform()->setLocalScale({1, 1, 1});
}

void PtpPlayerItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHAT_OPEN_PTP), select_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), message_);
}

void PtpPlayerItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<PtpPlayerItemData>(&value);
    if (!record) return;
    ptp = *record;
    guid = ptp.guid;
    showPlain(ptpNameTx, ptp.name);
    // The mark is cleared first because the row is reused. UpdateSelect then drops the unread id
    // if this partner's conversation is open, so the test after it finds none and the mark stays
    // off.
    showNotice(false);
    UpdateSelect(ChatCaster::PtpGuid());
    if (auto* c = chatService(); c && c->IsPTPNoticeID(guid)) UpdateMessageState(guid);
    showMilitaryIcon(militaryImg, ptp.militray);
}

void PtpPlayerItem::UpdateSelect(std::int64_t partner) {
    const bool selected = partner == guid;
    if (auto* img = selectImg.get()) img->setEnabled(selected);
    if (selected)
        if (auto* c = chatService()) c->RemovePTPNoticeID(guid);
}

// The event reaches every enabled row, so a row ignores other partners' ids. Without a chat
// service the mark goes off.
void PtpPlayerItem::UpdateMessageState(std::int64_t partner) {
    if (partner != guid) return;
    auto* c = chatService();
    showNotice(c && c->IsPTPNoticeID(guid));
}

void PtpPlayerItem::ClickThisItem() {
    ChatCaster::setPtpGuid(guid);
    showNotice(false);
    if (auto* c = chatService()) c->RemovePTPNoticeID(guid);
    // Sent last, so listeners already find the new current partner and the unread id removed.
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_SELECT_PTP), guid, false);
}

void PtpPlayerItem::showNotice(bool on) {
    if (auto* mark = noticeObj.get()) mark->SetActive(on);
}

void PtpPlayerItem::describe(engine::TypeBuilder<PtpPlayerItem>& t) {
    t.field("ptpNameTx", &PtpPlayerItem::ptpNameTx)
        .field("militaryImg", &PtpPlayerItem::militaryImg)
        .field("selectImg", &PtpPlayerItem::selectImg)
        .field("noticeObj", &PtpPlayerItem::noticeObj)
        .method("ClickThisItem", &PtpPlayerItem::ClickThisItem);
}

}  // namespace game
