/*
 * Requests the system notices, lists them and draws a row for each. request asks for them in the
 * language stored in the preferences, draw hands the records held by the service to a panel, and
 * onNewNotice chooses between the two. A row keeps a shared pointer to its record, follows claim
 * and read events while it is enabled, and on a click opens the full notice with that same record.
 */
#include "screens/mail/SysNoticeItem.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "net/Player.h"
#include "protocol/social_activity/social_notice.h"
#include "screens/mail/MailItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;

namespace notices {

void request() {
    if (auto* services = ModuleServices::current())
        services->socHandle.sevGetGmNoticeListRequest(engine::PlayerPrefs::GetString("Lang"));
}

void draw(const engine::Ref<ItemPanel>& panel) {
    auto* services = ModuleServices::current();
    auto* list = panel.get();
    if (!services || !list) return;
    auto rows = std::make_shared<PanelData>();
    // The pointers are shared, not the records copied, so a claim recorded in the service's object
    // shows in the row. itemRefresh casts to exactly this pointer type.
    for (const auto& notice : services->socHandle.getGmnotice()) rows->emplace_back(notice);
    list->itpRefreshItem(rows, SysNoticeItem::kTemplate, nullptr);
}

void onNewNotice(const engine::Ref<ItemPanel>& panel) {
    auto* services = ModuleServices::current();
    if (!services) return;
    // Asks the server just when something new is flagged and no notice is held. If there is a list
    // already, it is drawn even with the flag set.
    if (Player::hasNewSysNotice != 0 && services->socHandle.getGmnotice().empty())
        request();
    else
        draw(panel);
}

}  // namespace notices

SysNoticeItem::SysNoticeItem()
    : reward_(Callback<>([this] { Nocticeupdate(); })),
      read_(Callback<>([this] { NoticeReadIconUpdate(); })) {}

void SysNoticeItem::objEnable() {
    ObjectCache::objEnable();
    // Enabling an item twice must not register its callbacks twice.
    if (!listening_) {
        listenGameEvent(true, GameEvents::EVT_MAIL_SYSNOTICE_REWARD_UPDATE, reward_);
        listenGameEvent(true, GameEvents::EVT_MAIL_SYSNOTICE_READ, read_);
        listening_ = true;
    }
    transform()->setLocalScale({1, 1, 1});
}

void SysNoticeItem::objDisable(engine::Transform* poolroot) {
    // Unsubscribes before the item goes back, so an idle row in the pool does not react to events
    // for a notice it no longer shows.
    if (listening_) {
        listenGameEvent(false, GameEvents::EVT_MAIL_SYSNOTICE_REWARD_UPDATE, reward_);
        listenGameEvent(false, GameEvents::EVT_MAIL_SYSNOTICE_READ, read_);
        listening_ = false;
    }
    ObjectCache::objDisable(poolroot);
}

void SysNoticeItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<std::shared_ptr<protocol::GmNotice>>(&value);
    // Catches both a value of another type and a null record, which lets the lines below
    // dereference curnotice.
    if (!record || !*record) return;
    curnotice = *record;
    setText(mailTypeLabel, text(curnotice->title().value_or("")));
    // Both marks are set at once here, because the events report later changes and not the present
    // state.
    Nocticeupdate();
    NoticeReadIconUpdate();
    // The age is worked out at this moment and does not advance until the row is refreshed again.
    setText(mailPassTimeLabel, HelperTimeTexts::hlpGetPassTimeFormat(mail::secondsSince(curnotice->time())));
}

// Lit for a notice that has an attachment and is not yet claimed; a hasdone of 1 or a missing
// record turns it off.
void SysNoticeItem::Nocticeupdate() {
    setActive(nogetobj, curnotice && curnotice->hasdone() != 1 && mail::hasAttachment(curnotice->rewards()));
}

void SysNoticeItem::NoticeReadIconUpdate() {
    // Looks the notice up by its id as decimal text, the same form that ShowSysNoticeContent
    // stores on opening. A row without a record counts as unread.
    const bool read = curnotice && HelperNotices::hlpIsGMNoticeRead(std::to_string(curnotice->id()));
    setActive(HasReadIcon, read);
    setActive(UnReadIcon, !read);
}

void SysNoticeItem::OnClickItem() {
    HelperGeneral::hlpPlyButtonSound();
    if (!curnotice) return;
    // The key must match the one ShowSysNoticeContent::open looks up; under another name the page
    // would find no notice.
    const WindowParams params{{"GmNotice", curnotice}};
    openWindow("ShowSysNoticeContent", &params);
}

void SysNoticeItem::describe(engine::TypeBuilder<SysNoticeItem>& t) {
    t.field("mailTypeLabel", &SysNoticeItem::mailTypeLabel)
        .field("mailPassTimeLabel", &SysNoticeItem::mailPassTimeLabel)
        .field("HasReadIcon", &SysNoticeItem::HasReadIcon)
        .field("UnReadIcon", &SysNoticeItem::UnReadIcon)
        .field("nogetobj", &SysNoticeItem::nogetobj)
        .method("OnClickItem", &SysNoticeItem::OnClickItem);
}

}  // namespace game
