/*
 * Shows the list of system notices in a pane and keeps it current through game events. UIRefresh
 * either draws the notices already held or requests them, depending on Player::hasNewSysNotice,
 * and the events lead back to drawing. Requesting and drawing are left to the functions in the
 * notices namespace, which work on the panel passed to them.
 */
#include "screens/mail/NoticeMailWindow.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Player.h"
#include "screens/mail/SysNoticeItem.h"
#include "ui/ItemPanel.h"

namespace game {

NoticeMailWindow::NoticeMailWindow()
    : noticeList_(Callback<>([this] { updateSysNoticeList(); })),
      newNotice_(Callback<>([this] { hasNewNoticerefresh(); })) {
    WindowLevel = 25;
}

void NoticeMailWindow::listen(bool on) {
    // Repeated calls with the same value do nothing, so OnEnable followed by open still leaves one
    // registration per event.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_MAIL_GET_SYSNOTICE_RESPONSE, noticeList_);
    listenGameEvent(on, GameEvents::EVT_MAIL_GET_SYSNOTICE_NEW_IMPORT, noticeList_);
    listenGameEvent(on, GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE, newNotice_);
}

void NoticeMailWindow::open(const WindowParams* params) {
    // Subscribes before the base class opens, so an event raised during opening is not missed.
    listen(true);
    Window::open(params);
}

void NoticeMailWindow::close(bool playTween) {
    listen(false);
    Window::close(playTween);
}

void NoticeMailWindow::UIRefresh() {
    if (Player::hasNewSysNotice == 0)
        updateSysNoticeList();
    else
        notices::request();
}

void NoticeMailWindow::updateSysNoticeList() {
    notices::draw(noticepanel);
}

void NoticeMailWindow::hasNewNoticerefresh() {
    notices::onNewNotice(noticepanel);
}

void NoticeMailWindow::describe(engine::TypeBuilder<NoticeMailWindow>& t) {
    t.inherit<Window>().field("noticepanel", &NoticeMailWindow::noticepanel);
}

}  // namespace game
