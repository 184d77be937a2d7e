#pragma once
#include <string>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/AnimatedWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemPanel;

// The mailbox: system mails, friend mails and the operator's notices, each on its tab; claim all of a
// box and tidy the claimed mails away. The mails and notices are the social service's.
class MessageOrMailWindow : public AnimatedWindow {
public:
    static constexpr const char* kWindowName = "MessageOrMailWindow";

    engine::Ref<engine::GameObject> mailpart, friendmailpart, noticepart;
    engine::Ref<ItemPanel> mailitemPanel, friendmailitemPanel, noticepanel;
    engine::Ref<engine::GameObject> systemgetallbtnobj, friendgetallbtnobj, MailEmptyObj, FriendEmptyObj;
    engine::Ref<engine::ui::Text> sysmailcanLeaveCount, friendmailcanLeaveCount, MailDes, FriendMailDes;
    engine::Ref<engine::ui::Image> mailTipIcon, friendTipIcon, sysNoticeTipIcon;
    engine::Ref<engine::ui::Text> mailTipText, friendTipText, sysNoticeTipText;
    std::string IsonTipIcon, IsoffTipIcon;

    std::string curtipname = "Mail";
    bool isNullMail = false;

    MessageOrMailWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void ChangeTip(const std::string& curtipName);
    void updateTap(const std::string& name);
    void updateSystemMailList();
    void updateFriendMailList();
    void MailUpdate();
    void updateSysNoticeList();
    void hasNewNoticerefresh();
    void GetAllMailExtr();
    void GetAllFriendMail();
    void TidyMails();
    void CloseWindow();

    static void describe(engine::TypeBuilder<MessageOrMailWindow>& t);

private:
    void listen(bool on);
    void claimAll(int kind);

    Callback<> mailChanged_, noticeList_, newNotice_;
    bool listening_ = false;
};

}  // namespace game
