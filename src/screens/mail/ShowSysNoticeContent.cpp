/*
 * Shows one notice in full, marks it as read and lets the player claim its rewards. open takes the
 * shared record from the window parameters, converts it into data_struct and fills the page from
 * there. GetReward merely sends the request; the buttons change when the reward event runs
 * hasdoneupdate, which reads the claim state from the record again.
 */
#include "screens/mail/ShowSysNoticeContent.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperNotices.h"
#include "protocol/social_activity/social_notice.h"
#include "screens/mail/MailItem.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"
#include "ui/UINoticePoint.h"

namespace game {

using namespace team_match;

ShowSysNoticeContent::ShowSysNoticeContent() : rewardChanged_(Callback<>([this] { hasdoneupdate(); })) {
    WindowLevel = 15;
}

// Just the value 1 of hasdone counts as claimed. The body is split into paragraphs here, while the
// rewards keep their raw text for the mail functions to interpret later.
sysnotice ShowSysNoticeContent::jsonToNoticeStruct(const protocol::GmNotice& notice) {
    sysnotice s;
    s.id = std::to_string(notice.id());
    s.systitle = notice.title().value_or("");
    s.activenotices = notices::parseBody(notice.content().value_or(""));
    s.rewards = notice.rewards();
    s.hasgetreward = notice.hasdone() == 1;
    return s;
}

void ShowSysNoticeContent::open(const WindowParams* params) {
    Window::open(params);
    curnotice = paramOr<std::shared_ptr<protocol::GmNotice>>(params, "GmNotice", nullptr);
    // Without a record the window does not subscribe, and listening_ stays false, so close has
    // nothing to remove.
    if (!curnotice) {
        engine::Debug::LogWarning("ShowSysNoticeContent opened without a notice");
        return;
    }
    listenGameEvent(true, GameEvents::EVT_MAIL_SYSNOTICE_REWARD_UPDATE, rewardChanged_);
    listening_ = true;
    // The read mark has to be stored before EVT_MAIL_SYSNOTICE_READ goes out below, because the
    // list rows look it up again when that event arrives.
    HelperNotices::hlpAddReadGMNotice(std::to_string(curnotice->id()));
    // Must come before the next two calls, since both work on data_struct.
    data_struct = jsonToNoticeStruct(*curnotice);
    hasdoneupdate();
    refreshUI();
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_MAIL_SYSNOTICE_READ), false);
    // Reading one of several unread notices leaves the notice point on; it goes off when none is
    // left.
    if (HelperNotices::hlpIsAllReadGMNotice())
        UINoticePoint::NoticeMapUpdate("unreadsystemnotice", false, "common");
}

void ShowSysNoticeContent::refreshUI() {
    setText(title, text(data_struct.systitle));
    // Every element is an activesysnotice, the type that SysNoticeContentItem::itemRefresh
    // expects.
    if (auto* list = contentitempanel.get())
        list->itpRefreshItem(
            std::make_shared<PanelData>(data_struct.activenotices.begin(), data_struct.activenotices.end()),
            SysNoticeContentItem::kTemplate, nullptr);
    // The reward area depends on the reward text being non-empty, whereas the claim buttons depend
    // on mail::hasAttachment in hasdoneupdate.
    setActive(rewarditempart, !data_struct.rewards.empty());
    if (data_struct.rewards.empty()) return;
    const auto entries = mail::attachments(data_struct.rewards);
    if (auto* list = rewarditempanel.get())
        list->itpRefreshItem(std::make_shared<PanelData>(entries.begin(), entries.end()),
                             SysNoticeRewardItem::kTemplate, nullptr);
}

void ShowSysNoticeContent::hasdoneupdate() {
    // Copied from the record each time, because data_struct is a snapshot from opening and would
    // not show a claim made since.
    data_struct.hasgetreward = curnotice && curnotice->hasdone() == 1;
    if (!mail::hasAttachment(data_struct.rewards)) {
        // Hiding the whole part makes the state of the two buttons inside it irrelevant.
        setActive(rewardbtnpart, false);
        return;
    }
    setActive(rewardbtnpart, true);
    // Exactly one of the two is on: the claimed mark after the claim, the claim button before it.
    setActive(hasgetrewardbtn, data_struct.hasgetreward);
    setActive(getrewardbtn, !data_struct.hasgetreward);
}

void ShowSysNoticeContent::GetReward() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (!services || !mail::hasAttachment(data_struct.rewards)) return;
    services->socHandle.sevGetRewardJustOnceRequest(data_struct.id);
}

void ShowSysNoticeContent::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// The tween argument is ignored, so this window closes without an animation whatever the caller
// asks for.
void ShowSysNoticeContent::close(bool) {
    if (listening_) listenGameEvent(false, GameEvents::EVT_MAIL_SYSNOTICE_REWARD_UPDATE, rewardChanged_);
    listening_ = false;
    Window::close(false);
}

void ShowSysNoticeContent::showCovered(bool on) {
    // Switches the listed objects alone; the window itself and its subscription stay as they are.
    for (const auto& obj : needjusthidobjs) setActive(obj, on);
}

void ShowSysNoticeContent::describe(engine::TypeBuilder<ShowSysNoticeContent>& t) {
    t.inherit<Window>()
        .field("needjusthidobjs", &ShowSysNoticeContent::needjusthidobjs)
        .field("title", &ShowSysNoticeContent::title)
        .field("contentitempanel", &ShowSysNoticeContent::contentitempanel)
        .field("rewardbtnpart", &ShowSysNoticeContent::rewardbtnpart)
        .field("getrewardbtn", &ShowSysNoticeContent::getrewardbtn)
        .field("hasgetrewardbtn", &ShowSysNoticeContent::hasgetrewardbtn)
        .field("rewarditempart", &ShowSysNoticeContent::rewarditempart)
        .field("rewarditempanel", &ShowSysNoticeContent::rewarditempanel)
        .method("GetReward", &ShowSysNoticeContent::GetReward)
        .method("CloseWindow", &ShowSysNoticeContent::CloseWindow);
}

}  // namespace game
