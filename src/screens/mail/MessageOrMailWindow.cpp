/*
 * Runs the mailbox window with its three tabs for system mails, friend mails and notices. Picking
 * a tab either draws what the social service already holds or asks the server for fresh data, and
 * the answer comes back as a game event that redraws the tab. The name of the current tab is the
 * shared state: the event handlers compare it and redraw only what is in view. Listening therefore
 * has to start before the first tab is picked, and it ends when the window closes.
 */
#include "screens/mail/MessageOrMailWindow.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/social_activity/social_records.h"
#include "screens/friends/SocialTabs.h"
#include "screens/mail/MailItem.h"
#include "screens/mail/SysNoticeItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

namespace {

// Null while there are no module services, so callers check it before they send. The pointer is
// fetched anew for each use and not kept.
SocialCaster* social() {
    auto* services = ModuleServices::current();
    return services ? &services->socHandle : nullptr;
}

std::string mailLimit() {
    const auto config = DataAccessor::instance().configGetData();
    // The row is looked for before it is read, so a missing one gives "0". The limit is only
    // displayed here: it does not cut the list.
    return config && config->rows().contains("mail.num.limit")
               ? config->GetConfigInfo("mail.num.limit").configValue()
               : std::string("0");
}

// Draws one box: its count against the limit, its empty picture, claim-all button, notice and rows.
bool drawBox(int kind, const engine::Ref<engine::ui::Text>& count,
             const engine::Ref<engine::GameObject>& empty, const engine::Ref<engine::GameObject>& getAll,
             const engine::Ref<engine::ui::Text>& des, const engine::Ref<ItemPanel>& panel,
             const char* rowTemplate) {
    const auto mails = SocialCaster::socGetMails(kind);
    // A box that is not there counts as 0 mails, which shows the empty picture and hides the
    // claim-all button.
    const std::size_t n = mails ? mails->size() : 0;
    const std::string limit = mailLimit();
    // Three mails under a limit of 50 read as the "ui_message" text followed by "3/50".
    setText(count, text("ui_message") + fillPlaceholders("{0}/{1}", {std::to_string(n), limit}));
    setActive(empty, n == 0);
    setActive(getAll, n > 0);
    setText(des, n > 0 ? fillPlaceholders(text("ui_mail_des"), {limit}) : std::string());
    if (mails)
        if (auto* list = panel.get()) {
            // The panel gets its own list of the shared mail pointers, the type that the row's
            // itemRefresh casts to.
            auto rows = std::make_shared<PanelData>(mails->begin(), mails->end());
            list->itpRefreshItem(rows, rowTemplate, nullptr);
        }
    // Tells the caller whether the box is empty; the system box keeps the answer for TidyMails.
    return n == 0;
}

}  // namespace

// The callbacks are members so that listen can remove the very objects it added. They capture
// `this`, so they must be off the events before the window is destroyed; close sees to that.
MessageOrMailWindow::MessageOrMailWindow()
    : mailChanged_(Callback<>([this] { MailUpdate(); })),
      noticeList_(Callback<>([this] { updateSysNoticeList(); })),
      newNotice_(Callback<>([this] { hasNewNoticerefresh(); })) {
    WindowLevel = 25;
}

void MessageOrMailWindow::listen(bool on) {
    // A repeated call with the same state does nothing, so opening twice without a close between
    // does not register the callbacks twice.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_MAIL_UPDATE, mailChanged_);
    listenGameEvent(on, GameEvents::EVT_MAIL_GET_SYSNOTICE_RESPONSE, noticeList_);
    // An important notice's list arrives with its own event; the list draws it all the same.
    listenGameEvent(on, GameEvents::EVT_MAIL_GET_SYSNOTICE_NEW_IMPORT, noticeList_);
    listenGameEvent(on, GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE, newNotice_);
}

void MessageOrMailWindow::open(const WindowParams* params) {
    Window::open(params);
    // Listening starts before the tab is picked, as updateTap may send a request whose answer
    // arrives as one of these events.
    listen(true);
    // The name still holds the last tab, or "Mail" on the first opening. Without clearing it,
    // updateTap would take that tab for the one already shown and return without drawing.
    curtipname.clear();
    // The friend tab comes first when its box has unread or new mail; otherwise the system tab
    // opens, even if a notice is waiting.
    const auto friendState = SocialCaster::SocFriendMailState;
    updateTap(friendState == SocialCaster::UnReadMail || friendState == SocialCaster::NewMail ? "Friend"
                                                                                              : "Mail");
}

void MessageOrMailWindow::close(bool playTween) {
    // Events stop before the base closes the window, so a late answer does not redraw a closing
    // list.
    listen(false);
    // Set ahead of the base call so that the tween type is in place when the closing starts.
    WindowTween = TweenType::ZOOM;
    Window::close(playTween);
}

void MessageOrMailWindow::ChangeTip(const std::string& curtipName) {
    // The sound answers every press, also one on the tab already shown, for which updateTap then
    // does nothing.
    HelperGeneral::playUISound("ui_table", std::nullopt);
    updateTap(curtipName);
}

void MessageOrMailWindow::updateTap(const std::string& name) {
    if (name == curtipname) return;
    curtipname = name;
    // The number is the position in the list given to showTabs below, so both orders must stay the
    // same. "Friend" gives 1, the second entry; an unknown name gives -1 and leaves the tabs as
    // they are.
    const int tab = name == "Mail" ? 0 : name == "Friend" ? 1 : name == "SysNotice" ? 2 : -1;
    if (tab < 0) return;
    showTabs({{mailTipIcon, mailTipText, mailpart},
              {friendTipIcon, friendTipText, friendmailpart},
              {sysNoticeTipIcon, sysNoticeTipText, noticepart}},
             tab, IsonTipIcon, IsoffTipIcon);
    auto* s = social();
    if (tab == 0) {
        // Drawing a box sets only its own empty picture, so the other box's picture has to be
        // switched off here.
        setActive(FriendEmptyObj, false);
        // New mail means the held list is behind: it is requested, and EVT_MAIL_UPDATE draws it on
        // arrival. In other states, or with no service to ask, the held list is drawn at once.
        if (SocialCaster::SocSysMailState == SocialCaster::NewMail && s)
            s->sevMailListRequest();
        else
            updateSystemMailList();
    } else if (tab == 1) {
        setActive(MailEmptyObj, false);
        if (SocialCaster::SocFriendMailState == SocialCaster::NewMail && s)
            s->sevMailListRequest();
        else
            updateFriendMailList();
    } else {
        // The notice tab uses neither empty picture, so both go off.
        setActive(MailEmptyObj, false);
        setActive(FriendEmptyObj, false);
        // Any value but 0 means notices still to be fetched; their answer reaches
        // updateSysNoticeList through the notice events.
        if (Player::hasNewSysNotice != 0)
            notices::request();
        else
            updateSysNoticeList();
    }
}

void MessageOrMailWindow::updateSystemMailList() {
    // Kept for TidyMails, which looks at the system box alone. The friend box's result is dropped
    // for that reason.
    isNullMail = drawBox(SocialCaster::System, sysmailcanLeaveCount, MailEmptyObj, systemgetallbtnobj,
                         MailDes, mailitemPanel, MailItem::kTemplate);
}

void MessageOrMailWindow::updateFriendMailList() {
    drawBox(SocialCaster::Friend, friendmailcanLeaveCount, FriendEmptyObj, friendgetallbtnobj, FriendMailDes,
            friendmailitemPanel, FriendMailItem::kTemplate);
}

// The update event does not say which box changed, so the one in view is redrawn. The other is
// drawn when its tab is picked.
void MessageOrMailWindow::MailUpdate() {
    if (curtipname == "Mail")
        updateSystemMailList();
    else if (curtipname == "Friend")
        updateFriendMailList();
}

// Runs on a notice event as well as from updateTap; the check keeps an answer that arrives after a
// tab change from drawing.
void MessageOrMailWindow::updateSysNoticeList() {
    if (curtipname == "SysNotice") notices::draw(noticepanel);
}

void MessageOrMailWindow::hasNewNoticerefresh() {
    if (curtipname == "SysNotice") notices::onNewNotice(noticepanel);
}

// Sends the ids of the whole box in one request, including mails that carry no attachment. An
// empty or absent box sends nothing, though the button sound still plays.
void MessageOrMailWindow::claimAll(int kind) {
    HelperGeneral::hlpPlyButtonSound();
    const auto mails = SocialCaster::socGetMails(kind);
    auto* s = social();
    if (!mails || mails->empty() || !s) return;
    std::vector<std::string> ids;
    for (const auto& m : *mails) ids.push_back(m->id().value_or(""));
    s->sevGetMailExtrRequest(ids);
}

void MessageOrMailWindow::GetAllMailExtr() {
    claimAll(SocialCaster::System);
}

void MessageOrMailWindow::GetAllFriendMail() {
    claimAll(SocialCaster::Friend);
}

void MessageOrMailWindow::TidyMails() {
    HelperGeneral::hlpPlyButtonSound();
    auto* s = social();
    // Nothing is sent once the system box was last drawn empty. The flag starts false, so a box
    // not yet drawn does not hold the request back.
    if (!isNullMail && s) s->sevCleanupMailRequest();
}

void MessageOrMailWindow::CloseWindow() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

// The methods listed are the button handlers; the redraw methods are called from code and stay
// out. The two tab sprite names are plain strings, listed with the object references because this
// class does not set them itself.
void MessageOrMailWindow::describe(engine::TypeBuilder<MessageOrMailWindow>& t) {
    t.inherit<Window>()
        .field("mailpart", &MessageOrMailWindow::mailpart)
        .field("friendmailpart", &MessageOrMailWindow::friendmailpart)
        .field("noticepart", &MessageOrMailWindow::noticepart)
        .field("mailitemPanel", &MessageOrMailWindow::mailitemPanel)
        .field("friendmailitemPanel", &MessageOrMailWindow::friendmailitemPanel)
        .field("noticepanel", &MessageOrMailWindow::noticepanel)
        .field("systemgetallbtnobj", &MessageOrMailWindow::systemgetallbtnobj)
        .field("friendgetallbtnobj", &MessageOrMailWindow::friendgetallbtnobj)
        .field("MailEmptyObj", &MessageOrMailWindow::MailEmptyObj)
        .field("FriendEmptyObj", &MessageOrMailWindow::FriendEmptyObj)
        .field("sysmailcanLeaveCount", &MessageOrMailWindow::sysmailcanLeaveCount)
        .field("friendmailcanLeaveCount", &MessageOrMailWindow::friendmailcanLeaveCount)
        .field("MailDes", &MessageOrMailWindow::MailDes)
        .field("FriendMailDes", &MessageOrMailWindow::FriendMailDes)
        .field("mailTipIcon", &MessageOrMailWindow::mailTipIcon)
        .field("friendTipIcon", &MessageOrMailWindow::friendTipIcon)
        .field("sysNoticeTipIcon", &MessageOrMailWindow::sysNoticeTipIcon)
        .field("mailTipText", &MessageOrMailWindow::mailTipText)
        .field("friendTipText", &MessageOrMailWindow::friendTipText)
        .field("sysNoticeTipText", &MessageOrMailWindow::sysNoticeTipText)
        .field("IsonTipIcon", &MessageOrMailWindow::IsonTipIcon)
        .field("IsoffTipIcon", &MessageOrMailWindow::IsoffTipIcon)
        .method("ChangeTip", &MessageOrMailWindow::ChangeTip)
        .method("GetAllMailExtr", &MessageOrMailWindow::GetAllMailExtr)
        .method("GetAllFriendMail", &MessageOrMailWindow::GetAllFriendMail)
        .method("TidyMails", &MessageOrMailWindow::TidyMails)
        .method("CloseWindow", &MessageOrMailWindow::CloseWindow);
}

}  // namespace game
