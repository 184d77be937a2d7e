/*
 * Sorts incoming chat records into per-channel lists and tells the screens about them by
 * broadcasts. Pushes and notices enter through the static handlers registered in bind() and meet
 * in UpdateChatData, which wraps a record in a ChatData entry, files it by type and then
 * broadcasts. The message lists and the selected private partner are static, while the entry
 * counter, partner list and unread marks belong to the instance, so the static handlers first need
 * the logged-in player's service. Outgoing requests are filled in between social::prepare and
 * social::post.
 */
#include "services/social/ChatCaster.h"

#include <algorithm>

#include "core/Logger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/codec/change_sets.h"
#include "protocol/social_activity/social_chat.h"
#include "protocol/social_activity/social_notice.h"
#include "services/social/SocialNet.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using C = protocol::Commands;

ChatCaster* chatService() {
    ModuleServices* services = ModuleServices::loggedIn();
    return services ? &services->chatHandle : nullptr;
}

// Gives 0 without a player or its user record; a sender id other than 0 then counts as somebody
// else's.
std::int64_t ownId() {
    const Player* player = Player::current();
    return player && player->user ? player->user->id() : 0;
}

}  // namespace

// The message lists are static and outlive this object, so without this clearing the next account
// to log in would see them. The partner id is set directly, not through setPtpGuid, so logging out
// broadcasts no open event.
void ChatCaster::gameLogout() {
    CleanChatData();
    _curPtpGuid = 0;
    isInvited = false;
    chatTime = 0;
    reportTime = 0;
}

void ChatCaster::CleanChatData() {
    ClearChatWorldData();
    ClearChatLegionData();
    ClearChatTeamData();
    ClearChatPTPData();
    ClearChatPTPID();
    ClearChatPTPNoticeID();
}

// chatIdx numbers the entries of all channels, not just this one, and restarts here: the next
// entry gets id 1.
void ChatCaster::ClearChatWorldData() {
    chatDataWorld.clear();
    chatIdx = 0;
}

// The id is stored before the event goes out, so a listener that reads PtpGuid() gets the new
// partner.
void ChatCaster::setPtpGuid(std::int64_t guid) {
    _curPtpGuid = guid;
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_OPEN_PTP), guid, false);
}

// Looks up with find, so asking for an unknown partner creates no empty list. The pointer leads
// into the map and holds until the private data is cleared.
ChatList* ChatCaster::GetPTPChatData(std::int64_t partner) {
    const auto found = chatDataPTP.find(partner);
    return found == chatDataPTP.end() ? nullptr : &found->second;
}

void ChatCaster::UpdateChatData(const std::shared_ptr<protocol::Chat>& chat) {
    // The number is used up even when the record turns out to be null, so ids rise but may have
    // gaps.
    chadIdxAdd();
    if (!chat) return;
    const std::int32_t type = chat->type();
    auto entry = std::make_shared<ChatData>(chatIdx, chat, std::nullopt, false, type,
                                            engine::Ref<engine::GameObject>());
    switch (type) {
        // A private conversation is filed under the other side's id in both directions. With own
        // id 7, a message from 9 goes under 9 by its sender, and the echo of the reply goes under
        // 9 by its target, so both land in one list.
        case 1: {
            PtpPlayerItemData partner;
            if (chat->guid() != ownId()) {
                partner = {chat->guid(), chat->name().value_or(""), chat->militaryrank()};
                // Only a message from somebody else sets an unread mark; the player's own echo
                // does not.
                AddPTPNoticeID(partner.guid);
            } else {
                // The server's echo of the player's own message: filed under its receiver.
                partner = {chat->targetid(), chat->targetname(), -2};
            }
            chatDataPTP[partner.guid].push_back(entry);
            // With no partner selected (0), the first private message selects its partner. The
            // entry is already in the map, so a listener to the open event can read it.
            if (_curPtpGuid == 0) setPtpGuid(partner.guid);
            // The partner list is brought up to date before the update event, so a screen that
            // redraws on it finds the partner there.
            AddToPTPIdList(partner);
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), partner.guid, false);
            break;
        }
        case 3:
            chatDataTeam.push_back(entry);
            Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_UPDATE_TEAM), chat->guid(), false);
            break;
        case 99:
            chatDataLegion.push_back(entry);
            social::broadcast(GameEvents::EVT_CHAT_UPDATE_LEGION);
            break;
        case 100:
            chatDataWorld.push_back(entry);
            // The world list alone is capped. Entries arrive one at a time, so one removal is
            // enough: with 20 held, the new one makes 21 and the oldest goes.
            if (chatDataWorld.size() > kWorldLimit) chatDataWorld.erase(chatDataWorld.begin());
            social::broadcast(GameEvents::EVT_CHAT_UPDATE_WORLD);
            break;
        // A type without a case is stored in no list, yet the general event below still goes out
        // with it.
        default:
            break;
    }
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_CHAT_UPDATE), type, true);
}

// Moves the partner to the back, so the list runs from the longest untouched to the latest.
void ChatCaster::AddToPTPIdList(const PtpPlayerItemData& partner) {
    PtpPlayerItemData added = partner;
    const auto found = std::find_if(ptpIdList.begin(), ptpIdList.end(),
                                    [&](const PtpPlayerItemData& held) { return held.guid == partner.guid; });
    if (found != ptpIdList.end()) {
        // The held rank wins over the incoming one, whatever the two are: with 5 held, an own echo
        // carrying -2 leaves 5. The name is taken from the new record.
        added.militray = found->militray;
        ptpIdList.erase(found);
    }
    ptpIdList.push_back(added);
    const std::int32_t limit = DataAccessor::instance().configGetData()->dtcGetPtpChatCount();
    // A limit below one still keeps the partner just added.
    const std::size_t kept = static_cast<std::size_t>(std::max(1, limit));
    // Drops the front partner, at most one per call: with a limit of 3 and 3 others held, the new
    // one makes 4 and the first goes. Their messages stay in chatDataPTP.
    if (ptpIdList.size() > kept) ptpIdList.erase(ptpIdList.begin());
}

// The check keeps the marks free of duplicates, which is why RemovePTPNoticeID can stop after one
// erase.
void ChatCaster::AddPTPNoticeID(std::int64_t guid) {
    if (!IsPTPNoticeID(guid)) ptpNoticeIdList.push_back(guid);
}

void ChatCaster::RemovePTPNoticeID(std::int64_t guid) {
    const auto found = std::find(ptpNoticeIdList.begin(), ptpNoticeIdList.end(), guid);
    if (found != ptpNoticeIdList.end()) ptpNoticeIdList.erase(found);
}

bool ChatCaster::IsPTPNoticeID(std::int64_t guid) const {
    return std::find(ptpNoticeIdList.begin(), ptpNoticeIdList.end(), guid) != ptpNoticeIdList.end();
}

std::shared_ptr<ChatData> ChatCaster::getLastWorldChatData() {
    return chatDataWorld.empty() ? nullptr : chatDataWorld.back();
}

std::shared_ptr<ChatData> ChatCaster::getLastSecondWorldChatData() {
    // The size test also keeps the unsigned subtraction from wrapping on an empty or one-entry
    // list.
    return chatDataWorld.size() < 2 ? nullptr : chatDataWorld[chatDataWorld.size() - 2];
}

std::string ChatCaster::Lang() {
    // Worked out again on each call, so a changed interface language takes effect at once; a
    // missing or empty code becomes "en".
    const auto lang = HelperGeneral::hlpGetTranslateLanguage(HelperGeneral::hlpGetUILanguage());
    m_Lang = lang && !lang->empty() ? *lang : "en";
    return m_Lang;
}

// Puts a translated entry in place of the stored one. The record is matched by sender, time and
// text together, and only the first match is replaced; without a match nothing is added.
void ChatCaster::UpdateTranslateData(const std::shared_ptr<ChatData>& entry) {
    if (!entry || !entry->chatData) return;
    ChatList* list = nullptr;
    switch (entry->chatData->type()) {
        case 3:
            list = &chatDataTeam;
            break;
        case 99:
            list = &chatDataLegion;
            break;
        case 100:
            list = &chatDataWorld;
            break;
        // Private messages (type 1) end here too: their lists are not searched.
        default:
            return;
    }
    const auto& record = *entry->chatData;
    for (auto& held : *list) {
        if (held && held->chatData && held->chatData->guid() == record.guid() &&
            held->chatData->time() == record.time() && held->chatData->message() == record.message()) {
            held = entry;
            return;
        }
    }
}

// One message code serves the channels sent through here; the type parameter tells the server
// which is meant. If prepare gives nothing, nothing is sent.
void ChatCaster::sevChatChannelRequest(const std::string& message, std::int32_t channel,
                                       const std::optional<std::string>& extra) {
    if (auto out =
            social::prepare<protocol::ChatChannelRequest>(C::MSG_SEND_CHAT_TEAM, "sevChatChannelRequest")) {
        out->params().set_message(message);
        out->params().set_type(channel);
        if (extra && !extra->empty()) out->params().set_extra(*extra);
        social::post(C::MSG_SEND_CHAT_TEAM, *out);
    }
}

void ChatCaster::sevChatReportRequest(std::int64_t target, std::int32_t reason, const std::string& content) {
    if (auto out = social::prepare<protocol::ChatReportRequest>(C::MSG_CHAT_REPORT, "sevChatReportRequest")) {
        out->params().set_target(target);
        out->params().set_type(reason);
        out->params().set_content(content);
        social::post(C::MSG_CHAT_REPORT, *out);
    }
}

// Handles both the private and the team push, since the record's own type picks the list.
void ChatCaster::sevChatReceiveResponse(const std::optional<Bytes>& data) {
    ModuleServices* services = ModuleServices::loggedIn();
    if (!services) return;
    social::handleReply<protocol::ChatReceiveResponse>(
        data, "sevChatReceiveResponse", [&](const auto& response, const auto& base) {
            const auto chat = response.data() ? response.data()->chat() : nullptr;
            if (!chat) return Logger::LogError("sevChatReceiveResponse: no chat", "red");
            services->chatHandle.UpdateChatData(chat);
            if (base.change()) services->apply(*base.change(), {ChangePart::quest});
            // The player's own world message coming back is what raises this event; own messages
            // in other channels do not.
            if (chat->guid() == ownId() && chat->type() == 100) social::broadcast(GameEvents::EVT_AGAIN_SEND);
        });
}

namespace {

// Turns a notice into a chat record with sender 0 and time 0, so it takes the same path as player
// messages. Without a logged-in player it is dropped.
void storeNotice(const std::string& name, const std::string& message) {
    ChatCaster* chat = chatService();
    if (!chat) return;
    auto record = std::make_shared<protocol::Chat>();
    record->set_guid(0);
    record->set_name(name);
    record->set_message(message);
    record->set_time(0);
    chat->UpdateChatData(record);
}

}  // namespace

void ChatCaster::sevPlatformNoticeBroadcast(const std::optional<Bytes>& data) {
    const auto notice = decodeBody<protocol::PlatformNoticeBroadcast>(data);
    // The notice carries a text key, not finished text, so it is looked up like the sender name.
    storeNotice(Localization::Get("ui_notice_name_sys"), Localization::Get(notice->notice()));
}

void ChatCaster::sevGameNoticeBroadcast(const std::optional<Bytes>& data) {
    const auto notice = decodeBody<protocol::GameNoticeBroadcast>(data);
    // The notice's text names the key of the format; a placeholder without an argument stays as it is.
    const std::string format = Localization::Get(Localization::Get(notice->noticeid()));
    storeNotice(Localization::Get("ui_notice_name_game"), fillPlaceholders(format, notice->notice()));
}

void ChatCaster::sevChatReportResponse(const std::optional<Bytes>& data) {
    if (!ModuleServices::loggedIn()) return;
    // Decoded here just to read the code: a reply without a base, or with code 1, needs no further
    // handling. For other codes the waiting window is closed before the reply is handled, and the
    // callback is empty because there is nothing to store.
    const auto response = decodeBody<protocol::ChatReceiveResponse>(data);
    const auto& base = response->responseBase();
    if (!base || base->code() == 1) return;
    UIManager::UIMCloseWindow(UIManager::netWindowName, false, false);
    social::handleReply<protocol::ChatReceiveResponse>(data, "sevChatReportResponse",
                                                       [](const auto&, const auto&) {});
}

void ChatCaster::bind(GameNet& net) {
    net.bindResponseHandler(C::MSG_CHAT_REPORT, sevChatReportResponse);
    net.bindResponseHandler(C::MSG_RECX_CHAT_PTP, sevChatReceiveResponse);
    net.bindResponseHandler(C::MSG_RECX_CHAT_TEAM, sevChatReceiveResponse);
    net.bindResponseHandler(C::MSG_RECX_PLAT_NOTICE, sevPlatformNoticeBroadcast);
    net.bindResponseHandler(C::MSG_RECX_GAME_NOTICE, sevGameNoticeBroadcast);
}

}  // namespace game
