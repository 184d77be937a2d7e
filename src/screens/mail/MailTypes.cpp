/*
 * Enters the windows and rows of the mailbox and notice screens in the engine's type registry,
 * each under a string equal to its class name. Code that opens a window by name, such as a mail
 * row opening "MailContentWindow", uses the same string, so a renamed class needs both places
 * changed.
 */
#include "screens/mail/MailTypes.h"

#include "engine/TypeRegistry.h"
#include "screens/mail/MailContentWindow.h"
#include "screens/mail/MailItem.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/mail/MessageItem.h"
#include "screens/mail/MessageOrMailWindow.h"
#include "screens/mail/MessageReturnWindow.h"
#include "screens/mail/NoticeItem.h"
#include "screens/mail/NoticeMailWindow.h"
#include "screens/mail/ShowSysNoticeContent.h"
#include "screens/mail/SysNoticeContentItem.h"
#include "screens/mail/SysNoticeItem.h"

namespace game {

void registerMailTypes(engine::TypeRegistry& types) {
    types.add<MessageOrMailWindow>("MessageOrMailWindow");
    types.add<MessageReturnWindow>("MessageReturnWindow");
    types.add<NoticeMailWindow>("NoticeMailWindow");
    types.add<NoticeItem>("NoticeItem");
    types.add<ShowSysNoticeContent>("ShowSysNoticeContent");
    // MailItem is added ahead of FriendMailItem, its base, so the order of these lines does not
    // follow inheritance.
    types.add<MailItem>("MailItem");
    types.add<MailContentWindow>("MailContentWindow");
    types.add<FriendMailItem>("FriendMailItem");
    types.add<MailRewardItem>("MailRewardItem");
    // It adds no fields to MailRewardItem, yet has an entry of its own as a separate type with its
    // own template.
    types.add<SysNoticeRewardItem>("SysNoticeRewardItem");
    types.add<SysNoticeItem>("SysNoticeItem");
    types.add<SysNoticeContentItem>("SysNoticeContentItem");
    types.add<SysNoticeContentItem_textitem>("SysNoticeContentItem_textitem");
    types.add<sysNoticeIconContentItem>("sysNoticeIconContentItem");
    // A received message's row.
    types.add<MessageItem>("MessageItem");
}

}  // namespace game
