/*
 * Sends the mail, notice, VIP gift and problem-report requests and turns the answers into held
 * state, notice points and events. A typical reply handler looks up the logged-in service, lets
 * social::handleReply pass the response and its envelope to a lambda, stores the result, refreshes
 * the marks and broadcasts last, so that listeners read finished state. Rewards travel in the
 * envelope's change set; mail and notice claims spread it with applyRewardOrder, which feeds its
 * mail back into socMailUpdate. Pushed messages skip handleReply and decode the body directly.
 * Player::hasNewSysNotice carries the notice state from a broadcast to the list reply that
 * follows.
 */
#include <algorithm>

#include "base/Errors.h"
#include "base/Services.h"
#include "core/Logger.h"
#include "data/HelperService.h"
#include "engine/PlayerPrefs.h"
#include "helpers/HelperNotices.h"
#include "net/GameNet.h"
#include "net/Player.h"
#include "platform/StatisticsManager.h"
#include "protocol/account_items/reports.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/SocialRecordMerge.h"
#include "protocol/social_activity/activity_reward_claims.h"
#include "protocol/social_activity/social_mail.h"
#include "protocol/social_activity/social_notice.h"
#include "protocol/social_activity/social_records.h"
#include "services/social/SocialCaster.h"
#include "services/social/SocialNet.h"
#include "ui/UINoticePoint.h"

namespace game {
namespace {

using C = protocol::Commands;
using social::broadcast;

// Preference key for the ids of the last notice list, kept as comma-joined text such as "12,9,4".
// The list reply reads it to detect new notices and then rewrites it.
constexpr const char* kLastNotices = "LastNotices";

// Puts the separator between parts and not after the last: "12" and "9" give "12,9", and no parts
// give an empty string.
std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) text += separator;
        text += parts[i];
    }
    return text;
}

// Keeps empty pieces and returns at least one: "12,9" gives two parts, while an empty text gives a
// single empty part, not an empty vector. The notice comparison has to live with that.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto next = text.find(separator, start);
        parts.push_back(text.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos) return parts;
        // After a trailing separator start equals the text length, which substr still accepts; the
        // next round adds an empty part and returns.
        start = next + 1;
    }
}

// Marks the notice point of the untaken notice rewards from the list.
void noticeRewardMark(const Records<protocol::GmNotice>& list) {
    // Switched off first, so an empty list or one with nothing left to claim ends without the
    // mark.
    UINoticePoint::NoticeMapUpdate("systemnotice", false, "common");
    for (const auto& notice : list)
        if (notice->hasdone() != 1 && !social::noReward(notice->rewards())) {
            UINoticePoint::NoticeMapUpdate("systemnotice", true, "common");
            return;
        }
}

}  // namespace

// ------------------------------------------------------------------ mail

void SocialCaster::recomputeMailBoxes() {
    // Both boxes are reset before the check for held mail, so their marks also go out when
    // mailMaps_ has no value. A NewMail state set by a push ends here too, since this method
    // leaves either LocalReadAll or UnReadMail.
    UINoticePoint::NoticeMapUpdate("friendmailnotice", false, "common");
    UINoticePoint::NoticeMapUpdate("mailnotice", false, "common");
    SocSysMailState = LocalReadAll;
    SocFriendMailState = LocalReadAll;
    if (!mailMaps_) return;
    const auto marks = protocol::SocialRecordMerge::mailMarks(*mailMaps_);
    if (marks.system) {
        UINoticePoint::NoticeMapUpdate("mailnotice", true, "common");
        SocSysMailState = UnReadMail;
    }
    if (marks.friends) {
        UINoticePoint::NoticeMapUpdate("friendmailnotice", true, "common");
        SocFriendMailState = UnReadMail;
    }
}

// No value means that no mail has been received yet; an empty result means there is mail but none
// for this box. A type other than System or Friend matches nothing and gives an empty result.
std::optional<Records<protocol::Mail>> SocialCaster::socGetMails(int type) {
    if (!mailMaps_) return std::nullopt;
    Records<protocol::Mail> result;
    for (const auto& mail : *mailMaps_) {
        const bool system = mail->mtype() == 0 || mail->mtype() == 1;
        if ((type == System && system) || (type == Friend && mail->mtype() == 2)) result.push_back(mail);
    }
    return result;
}

void SocialCaster::socMailUpdate(const Records<protocol::Mail>& mails) {
    // Leaves before the list is created, so a change set without mail neither turns "not received"
    // into "empty" nor raises an event. Callers can therefore pass change.mail() unchecked.
    if (mails.empty()) return;
    // A reward can bring mail before the first list reply, and the merge needs a list to write
    // into.
    if (!mailMaps_) mailMaps_ = Records<protocol::Mail>{};
    protocol::SocialRecordMerge::mails(*mailMaps_, mails);
    recomputeMailBoxes();
    broadcast(GameEvents::EVT_MAIL_UPDATE);
}

// Applies the parts one call at a time to fix their sequence: user, equip, skin, item, driver,
// mail, then quest and active together. Equip to driver are skipped when empty, while user, quest
// and active are handed over unconditionally. Adding a part means choosing its place in this
// sequence.
void SocialCaster::applyRewardOrder(const protocol::ChangeData& change) {
    ModuleServices* services = ModuleServices::current();
    if (!services) return;
    services->apply(change, {ChangePart::user});
    if (!change.equip().empty()) services->apply(change, {ChangePart::equip});
    if (!change.skin().empty()) services->apply(change, {ChangePart::skin});
    if (!change.item().empty()) services->apply(change, {ChangePart::item});
    if (!change.driver().empty()) services->apply(change, {ChangePart::driver});
    // Mail goes through socMailUpdate instead of apply, so the merge, the box marks and the update
    // event happen together.
    services->socHandle.socMailUpdate(change.mail());
    services->apply(change, {ChangePart::quest, ChangePart::active});
}

// Takes no request hold, unlike the claims below. Nothing is posted when prepare yields no
// message.
void SocialCaster::sevMailListRequest() {
    if (auto out = social::prepare<protocol::MailListRequest>(C::MSG_GET_MAIL_LIST, "sevMailListRequest"))
        social::post(C::MSG_GET_MAIL_LIST, *out);
}

void SocialCaster::sevGetMailExtrRequest(const std::vector<std::string>& mailids) {
    // The hold is asked for with the command and the mail ids as its target. If it is refused, the
    // method ends before a message is prepared.
    if (!GameNet::TakeRequestHold(C::MSG_GET_MAIL_EXTR, holdTarget(mailids))) return;
    if (auto out =
            social::prepare<protocol::GetMailExtrRequest>(C::MSG_GET_MAIL_EXTR, "sevGetMailExtrRequest")) {
        out->params().mailids() = mailids;
        social::post(C::MSG_GET_MAIL_EXTR, *out);
    }
}

void SocialCaster::sevCleanupMailRequest() {
    // Cleanup names no mail, so the hold is taken on the command alone.
    if (!GameNet::TakeRequestHold(C::MSG_CLEANUP_MAIL)) return;
    if (auto out =
            social::prepare<protocol::CleanupMailRequest>(C::MSG_CLEANUP_MAIL, "sevCleanupMailRequest"))
        social::post(C::MSG_CLEANUP_MAIL, *out);
}

void SocialCaster::sevReadMailRequest() {
    if (auto out = social::prepare<protocol::ReadMailRequest>(C::MSG_READ_MAIL, "sevReadMailRequest")) {
        // Clears the parameters, so the message carries none; the mail list request above posts
        // what prepare returned unchanged.
        out->request->set_params(nullptr);
        social::post(C::MSG_READ_MAIL, *out);
    }
}

void SocialCaster::sevMailListResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    // The lambda captures local variables by reference, so it must run before this method returns.
    // The same holds for the other handlers that capture this way.
    social::handleReply<protocol::MailListResponse>(
        data, "sevMailListResponse", [&](const auto& response, const auto& base) {
            // Without data the held mail, its marks and the quest part of the change set all stay
            // unapplied.
            if (!response.data()) return Logger::LogError("sevMailListResponse: no data", "red");
            // Replaces the list instead of merging, so mail the server no longer lists disappears
            // locally.
            mailMaps_ = response.data()->mail();
            recomputeMailBoxes();
            broadcast(GameEvents::EVT_MAIL_UPDATE);
            if (base.change()) services->apply(*base.change(), {ChangePart::quest});
        });
}

// A reply without a change set is ignored. Otherwise, if the data has its id list set but empty,
// the player sees a text message; a reply without data, without that list or with ids in it goes
// to nrbGetItems.
void SocialCaster::sevGetMailExtrResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::GetMailExtrResponse>(
        data, "sevGetMailExtrResponse", [&](const auto& response, const auto& base) {
            const auto& change = base.change();
            if (!change) return;
            StatisticsManager::OnEvent(StatisticsManager::StatisticsEvents::EVENT_MAIL_EXTR, {});
            // A reply without data is the claim of one mail.
            if (response.data() && response.data()->mailidSpecified() && response.data()->mailid().empty())
                social::showInform(Localization::Get("ui_getallmail_response"), -1);
            else
                NetResponseBase::nrbGetItems(*change, nullptr, services->socHandle.isTur, std::nullopt,
                                             false);
            // Runs after either branch, so the services receive the change even when just the text
            // message was shown.
            applyRewardOrder(*change);
        });
}

// The lambda needs no service pointer, because applyRewardOrder finds the current services itself;
// the check here just drops replies that arrive without a login.
void SocialCaster::sevCleanupMailResponse(const std::optional<Bytes>& data) {
    if (!ModuleServices::loggedIn()) return;
    social::handleReply<protocol::CleanupMailResponse>(
        data, "sevCleanupMailResponse", [](const auto&, const auto& base) {
            if (!base.change()) return;
            NetResponseBase::nrbGetItems(*base.change(), nullptr, false, std::nullopt, false);
            applyRewardOrder(*base.change());
        });
}

// Uses the change set alone and ignores the response body. The mail in it is merged, so held mail
// that it does not mention stays in place.
void SocialCaster::sevReadMailResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::ReadMailResponse>(
        data, "sevReadMailResponse", [&](const auto&, const auto& base) {
            if (!base.change()) return;
            services->socHandle.socMailUpdate(base.change()->mail());
            services->apply(*base.change(), {ChangePart::quest});
        });
}

void SocialCaster::sevNewMailResponse(const std::optional<Bytes>& data) {
    Logger::Log("--->sevNewMailResponse", "white");
    if (!ModuleServices::loggedIn()) return;
    const auto notice = decodeBody<protocol::NewMailResponse>(data);
    // Types 0 and 1 belong to the system box and 2 to the friend box, the same split as in
    // socGetMails. Another type returns without state, mark or event.
    const std::int32_t type = notice->mtype();
    if (type == 0 || type == 1) {
        // Set without touching mailMaps_, so socGetMails does not return the new mail until a list
        // reply or a change set brings it.
        SocSysMailState = NewMail;
        UINoticePoint::NoticeMapUpdate("mailnotice", true, "common");
    } else if (type == 2) {
        SocFriendMailState = NewMail;
        UINoticePoint::NoticeMapUpdate("friendmailnotice", true, "common");
    } else {
        return;
    }
    broadcast(GameEvents::EVT_MAIL_NEW_NOTICE);
}

// ------------------------------------------------------------------ game-master notices

void SocialCaster::sevGetGmNoticeListRequest(const std::string& language) {
    if (auto out = social::prepare<protocol::GetGmNoticeListRequest>(C::MSG_PLATFORM_NOTICE_GET,
                                                                     "sevGetGmNoticeListRequest")) {
        out->params().set_language(language);
        social::post(C::MSG_PLATFORM_NOTICE_GET, *out);
    }
}

void SocialCaster::sevGetRewardJustOnceRequest(const std::string& noticeId) {
    // The target is the notice id, so the hold is requested per notice and not for the command as
    // a whole.
    if (!GameNet::TakeRequestHold(C::MSG_REWARD_JUST_ONCE, noticeId)) return;
    if (auto out = social::prepare<protocol::GetRewardJustOnceRequest>(C::MSG_REWARD_JUST_ONCE,
                                                                       "sevGetRewardJustOnceRequest")) {
        // Notice 37 is claimed as "g_37". The reply handler recognises notice claims by this
        // prefix and cuts it off again, so both places must change together.
        out->params().set_type("g_" + noticeId);
        social::post(C::MSG_REWARD_JUST_ONCE, *out);
    }
}

void SocialCaster::sevGetGmNoticeListResponse(const std::optional<Bytes>& data) {
    SocialCaster* social = social::loggedIn();
    if (!social) return;
    social::handleReply<protocol::GetGmNoticeListResponse>(
        data, "sevGetGmNoticeListResponse", [&](const auto& response, const auto&) {
            if (!response.data()) return Logger::LogError("sevGetGmNoticeListResponse: no data", "red");
            const auto& received = response.data()->notice();
            // The ids keep the order received, while the notice list is sorted afterwards; the
            // comparison with the stored ids does not depend on order.
            std::vector<std::string> ids;
            for (const auto& notice : received) ids.push_back(std::to_string(notice->id()));
            social->sysnoticeList = received;
            // Newest first. The stable sort leaves notices with equal times in the order the
            // server sent them.
            std::stable_sort(social->sysnoticeList.begin(), social->sysnoticeList.end(),
                             [](const auto& a, const auto& b) { return a->time() > b->time(); });
            HelperNotices::hlpInitReadGMNotce(ids);
            UINoticePoint::NoticeMapUpdate("unreadsystemnotice", !HelperNotices::hlpIsAllReadGMNotice(),
                                           "common");
            noticeRewardMark(social->sysnoticeList);
            // A reference, so the assignments below change the player's flag itself. At -1 the
            // list is compared with the stored ids; 2 means an important broadcast asked for this
            // list; with other values it is an ordinary refresh that resets the flag to 0.
            int& flag = Player::hasNewSysNotice;
            if (flag == -1) {
                const auto stored = split(engine::PlayerPrefs::GetString(kLastNotices), ',');
                // More ids than stored ones already implies a new notice, so the search is
                // skipped. With "12,9" stored, 12, 9, 4 is fresh by count, 12, 7 is fresh because
                // 7 is not found, and 9 alone is not fresh. An empty stored text counts as one
                // part, so a single id is caught by the search instead.
                bool fresh = stored.size() < ids.size();
                for (std::size_t i = 0; !fresh && i < ids.size(); ++i)
                    fresh = std::find(stored.begin(), stored.end(), ids[i]) == stored.end();
                flag = fresh ? 1 : 0;
                if (fresh) broadcast(GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE);
            } else if (flag == 2) {
                broadcast(GameEvents::EVT_MAIL_GET_SYSNOTICE_NEW_IMPORT);
            } else {
                flag = 0;
                broadcast(GameEvents::EVT_MAIL_GET_SYSNOTICE_RESPONSE);
            }
            // Still 2 only for an important notice. The flag then drops to 1 and the ids are not
            // stored, so the next list reply takes the ordinary branch, resets the flag to 0 and
            // stores them.
            if (flag == 2)
                flag = 1;
            else
                engine::PlayerPrefs::SetString(kLastNotices, joined(ids, ','));
        });
}

void SocialCaster::sevNewGmNoticeBroadcast(const std::optional<Bytes>& data) {
    Logger::Log("--->sevNewGmNoticeBroadcast", "white");
    SocialCaster* social = social::loggedIn();
    if (!social) return;
    const auto notice = decodeBody<protocol::NewGmNoticeBroadcast>(data);
    const std::string language = Services::current().get<HelperService>().uiLanguage();
    // Notices for another ptfrom or language are dropped here, before the held list is cleared.
    if (notice->ptfrom() != HelperNotices::hlpGetCurPtfrom() || notice->lang() != language) return;
    // From here until the next list reply getGmnotice returns an empty list.
    social->sysnoticeList.clear();
    if (notice->important() == 1) {
        // An important notice is fetched at once; its list's arrival raises the import event.
        Player::hasNewSysNotice = 2;
        // Sent after the flag became 2, since the list reply chooses its branch by that flag.
        social->sevGetGmNoticeListRequest(language);
        return;
    }
    // An ordinary notice just leaves a flag, an event and the unread mark; this handler does not
    // fetch the list.
    Player::hasNewSysNotice = 1;
    broadcast(GameEvents::EVT_MAIL_NEW_SYSNOTICE_BROADCASE);
    UINoticePoint::NoticeMapUpdate("unreadsystemnotice", true, "common");
}

void SocialCaster::sevGetRewardJustOnceResponse(const std::optional<Bytes>& data) {
    SocialCaster* social = social::loggedIn();
    if (!social) return;
    social::handleReply<protocol::GetRewardJustOnceResponse>(
        data, "sevGetRewardJustOnceResponse", [&](const auto& response, const auto& base) {
            // Without data the type is empty, so the notice step is skipped but a change set is
            // still applied.
            const std::string type = response.data() ? response.data()->type() : std::string();
            // Only a notice claim ("g_" and the id) marks a notice.
            if (type.size() > 2 && type.rfind("g_", 0) == 0) {
                const std::string id = type.substr(2);
                // Switched off, then raised again by a notice that still has an unclaimed reward.
                // The loop has no early exit, unlike noticeRewardMark, because it also has to
                // reach the claimed notice.
                UINoticePoint::NoticeMapUpdate("systemnotice", false, "common");
                for (const auto& notice : social->getGmnotice()) {
                    // Marked before the check below, so the notice just claimed does not raise the
                    // mark again. The loop runs over a copy of the list, but its elements point to
                    // the records held in sysnoticeList.
                    if (std::to_string(notice->id()) == id) notice->set_hasdone(1);
                    if (notice->hasdone() != 1 && !social::noReward(notice->rewards()))
                        UINoticePoint::NoticeMapUpdate("systemnotice", true, "common");
                }
            }
            if (const auto& change = base.change()) {
                NetResponseBase::nrbGetItems(*change, nullptr, false, std::nullopt, false);
                applyRewardOrder(*change);
                broadcast(GameEvents::EVT_MAIL_SYSNOTICE_REWARD_UPDATE);
            }
        });
}

// ------------------------------------------------------------------ VIP gifts and problem reports

void SocialCaster::sevGetVipRewardRequest(std::int32_t level) {
    // The level is the target, so gifts of different levels ask for separate holds.
    if (!GameNet::TakeRequestHold(C::MSG_GET_VIP_REWARD, std::to_string(level))) return;
    if (auto out =
            social::prepare<protocol::GetVipRewardRequest>(C::MSG_GET_VIP_REWARD, "sevGetVipRewardRequest")) {
        out->params().set_level(level);
        social::post(C::MSG_GET_VIP_REWARD, *out);
    }
}

void SocialCaster::socUploadBugRequest(const std::string& content) {
    if (auto out =
            social::prepare<protocol::UploadBugRequest>(C::MSG_PLATFORM_BUG_UPLOAD, "socUploadBugRequest")) {
        out->params().set_content(content);
        social::post(C::MSG_PLATFORM_BUG_UPLOAD, *out);
    }
}

void SocialCaster::sevGetVipRewardResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::GetVipRewardResponse>(
        data, "sevGetVipRewardResponse", [&](const auto&, const auto& base) {
            if (const auto& change = base.change()) {
                NetResponseBase::nrbGetItems(*change, nullptr, false, std::nullopt, false);
                // One call with its own sequence, items before user, and with accessories, which
                // applyRewardOrder does not pass on. Mail in the change set is not applied here.
                services->apply(*change, {ChangePart::item, ChangePart::user, ChangePart::equip,
                                          ChangePart::skin, ChangePart::accessory, ChangePart::driver,
                                          ChangePart::quest, ChangePart::active});
            }
            // Sent even when the reply has no change set, so the gift screen is told in both
            // cases.
            broadcast(GameEvents::EVT_VIP_BAG_UPDATE, true);
        });
}

// Decodes the reply itself instead of using handleReply, so it has to check and process the
// envelope on its own.
void SocialCaster::socUploadBugResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    Logger::Log("--->socUploadBugResponse", "white");
    const auto response = decodeBody<protocol::UploadBugResponse>(data);
    const auto& base = response->responseBase();
    // Everything below reads the envelope, so a reply without one ends here, before the event is
    // sent.
    if (!base) throw MalformedInputError("the reply has no envelope");
    NetResponseBase::nrbResponseBase(*base);
    // Goes out whatever the code is; just the quest part below depends on code 1.
    broadcast(GameEvents::EVT_BUG_RESPONSE);
    if (base->code() == 1 && base->change()) services->apply(*base->change(), {ChangePart::quest});
}

}  // namespace game
