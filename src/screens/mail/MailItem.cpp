/*
 * Turns mail records into list rows and holds the text, age and attachment helpers that the other
 * mail screens share. A row takes a shared mail from the panel, keeps it as its current one and
 * fills its labels from it; the system mail row runs that same step first and then adds its icons.
 * Taps work from the kept mail, so they act on what the row last accepted. Claims leave as
 * requests by mail id, and nothing on the row changes at that moment.
 */
#include "screens/mail/MailItem.h"

#include <algorithm>
#include <limits>

#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperItems.h"
#include "helpers/HelperRewards.h"
#include "net/Player.h"
#include "protocol/social_activity/social_records.h"
#include "screens/mail/MailRewardItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"

namespace game {

using namespace team_match;

namespace mail {

// The empty check must come first, as front() and begin() + 1 need an element. For {"k", "Ann",
// "3"} the text of "k" is looked up, then Ann replaces "{0}" and 3 replaces "{1}".
std::string titleText(const std::vector<std::string>& title) {
    if (title.empty()) return {};
    const std::string pattern = Localization::Get(std::string_view(title.front()));
    return fillPlaceholders(pattern, std::vector<std::string>(title.begin() + 1, title.end()));
}

std::vector<Attachment> attachments(const std::string& extr) {
    // A parse error ends here, so one malformed mail loses its own icons while the rest of the
    // list is still drawn.
    try {
        const auto map = HelperRewards::GetAsMailExtrRewards(extr);
        return {map.begin(), map.end()};
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("attachment skipped: ") + e.what());
        return {};
    }
}

// A player's mail that carries no name shows an empty sender, not the system's name.
std::string senderText(const protocol::Mail& m) {
    return m.senderid() != 0 ? escapeMarkup(m.sendername().value_or("")) : text("ui_mail_system");
}

// The stamp is in seconds and the player's clock in milliseconds: a clock of 165500 and a stamp of
// 100 give 65500 / 1000 = 65. Without a player the clock counts as 0, so a positive stamp ends at
// 0. The upper bound keeps the cast within 32 bits.
std::int32_t secondsSince(std::int64_t serverSeconds) {
    const Player* player = Player::current();
    const std::int64_t nowMs = player ? player->plyGetCurSeverTime() : 0;
    // A stamp ahead of the server time the client keeps (a reply that moved that time back, hosts whose
    // clocks differ) was made just now: an age is never below zero.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>((nowMs - serverSeconds * 1000) / 1000, 0,
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace mail

void FriendMailItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void FriendMailItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
}

void FriendMailItem::itemRefresh(const std::any& value) {
    const auto* record = std::any_cast<std::shared_ptr<protocol::Mail>>(&value);
    // A value of another type or a null mail leaves the row with the mail it had.
    if (!record || !*record) return;
    curmail = *record;
    mailId = curmail->id().value_or("");
    // The marker shows for every mail state except 1.
    if (auto* marker = mailStateImg.get()) marker->setEnabled(curmail->mailstate() != 1);
    setText(mailSenderNameLabel, mail::senderText(*curmail));
    setText(mailTypeLabel, mail::titleText(curmail->title()));
    setText(mailPassTimeLabel, HelperTimeTexts::hlpGetPassTimeFormat(mail::secondsSince(curmail->stime())));
}

void FriendMailItem::OnClickGetReward() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    if (!services || mailId.empty()) return;
    // The request takes a list of ids, so a single claim is a list of one; the mailbox's claim-all
    // sends a whole box the same way.
    services->socHandle.sevGetMailExtrRequest({mailId});
}

void FriendMailItem::describe(engine::TypeBuilder<FriendMailItem>& t) {
    t.field("mailStateImg", &FriendMailItem::mailStateImg)
        .field("mailTypeLabel", &FriendMailItem::mailTypeLabel)
        .field("mailSenderNameLabel", &FriendMailItem::mailSenderNameLabel)
        .field("mailPassTimeLabel", &FriendMailItem::mailPassTimeLabel)
        .method("OnClickGetReward", &FriendMailItem::OnClickGetReward);
}

void MailItem::itemRefresh(const std::any& value) {
    // The base goes first because it sets curmail, which everything below reads.
    FriendMailItem::itemRefresh(value);
    if (!curmail) return;
    const std::string extr = curmail->extr().value_or("");
    if (auto* claim = GetRewardBtn.get()) claim->SetActive(!extr.empty());
    if (extr.empty()) {
        // A reused row drops the icons of the mail it showed before.
        if (auto* panel = Rewards.get()) panel->itmClean();
        return;
    }
    auto icons = std::make_shared<PanelData>();
    for (const auto& entry : mail::attachments(extr)) {
        // Chassis come with their tank and show no icon of their own.
        if (HelperItems::hlpGetItemType(entry.first) == "itm_type_pd_chassis") continue;
        // Chassis are skipped before this count, so they use up no slot: six entries with one
        // chassis among them show the first four of the other five. Each entry goes in as a
        // mail::Attachment, the exact type MailRewardItem casts to.
        if (icons->size() < kIcons) icons->emplace_back(entry);
    }
    if (!icons->empty())
        if (auto* panel = Rewards.get()) panel->itpRefreshItem(icons, MailRewardItem::kTemplate, nullptr);
}

void MailItem::OnClickItem() {
    HelperGeneral::hlpPlyButtonSound();
    if (!curmail) return;
    // With an attachment text the tap asks for the claim and opens nothing; without one it opens
    // the mail's text.
    if (!curmail->extr().value_or("").empty()) {
        auto* services = ModuleServices::current();
        if (services) services->socHandle.sevGetMailExtrRequest({mailId});
        return;
    }
    // The shared pointer is passed under the name and in the type that MailContentWindow::open
    // asks for.
    const WindowParams params{{"Mail", curmail}};
    openWindow("MailContentWindow", &params);
}

void MailItem::describe(engine::TypeBuilder<MailItem>& t) {
    t.inherit<FriendMailItem>()
        .field("Rewards", &MailItem::Rewards)
        .field("GetRewardBtn", &MailItem::GetRewardBtn)
        .method("OnClickItem", &MailItem::OnClickItem);
}

}  // namespace game
