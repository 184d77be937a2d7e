/*
 * Fills a pooled pop-up menu for a chat line, a legion line or a user, and runs the entry that is
 * tapped. The three itemRefresh methods store the target and m_Type, then call fill, which builds
 * the entries and places the panel; later actions branch on m_Type, so it must be set first. A
 * translation comes from the stored data or from the coroutine HostPost, and showTranslation
 * writes the state to the line and broadcasts the text to show. Actions end in CallBackMethodOper,
 * which runs the opener's callback.
 */
#include "screens/chat/PopMenu.h"

#include <boost/json.hpp>

#include "core/Config.h"
#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Logger.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/DeviceInterface.h"
#include "protocol/social_activity/social_chat.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRows.h"
#include "screens/chat/WebAddress.h"
#include "screens/garage/GarageIcons.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "services/room_team/RoomTeam.h"
#include "ui/ItemPanel.h"
#include "ui/UiPlacement.h"

namespace game {

// The scale is set again on every enable, so a scale left from earlier use in the pool does not
// carry over.
void PopMenu::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void PopMenu::objDisable(engine::Transform* poolroot) {
    // A reply that arrives after the menu went back to the pool is dropped.
    if (post_) StopCoroutine(post_);
    post_ = {};
    ObjectCache::objDisable(poolroot);
}

// m_MarkId holds the guid as decimal text because the translation request sends it in that form;
// here it is read back as a number for comparisons and service calls.
std::int64_t PopMenu::targetId() const {
    return readLong(m_MarkId);
}

void PopMenu::itemRefresh_Chat(const std::shared_ptr<ChatData>& chatData, bool isUp,
                               const PopMenuCallBack& pmcb) {
    // Returning here leaves the previous content untouched. Past this point m_ChatData is
    // non-null, which fill, loading and showTranslation rely on for the type "chat".
    if (!chatData || !chatData->chatData) return;
    m_Type = "chat";
    m_ChatData = chatData;
    m_IsUp = isUp;
    cb = pmcb.cb;
    m_Chat = chatData->chatData;
    m_TranslateData = chatData->translateData;
    m_MarkId = std::to_string(m_Chat->guid());
    // A message without text becomes an empty string, so copy, report and translate have a value
    // to work with.
    translateContent = m_Chat->message().value_or("");
    fill(m_Chat->name().value_or(""));
}

void PopMenu::itemRefresh_Legion(const std::shared_ptr<ChatLegionItemData>& line, bool isUp,
                                 const PopMenuCallBack& pmcb) {
    if (!line) return;
    m_Type = "chatlegion";
    m_ChatLegionItemData = line;
    m_IsUp = isUp;
    cb = pmcb.cb;
    // This is a copy, unlike the shared line itself; showTranslation has to write it back for the
    // line to see a change.
    m_TranslateData = line->translateData;
    m_MarkId = std::to_string(line->guid);
    m_EventId = line->eventId;
    translateContent = line->content;
    fill(line->name);
}

// Sets no text and no translation data: the entries fill offers for a user work from m_MarkId and
// m_Ptp alone.
void PopMenu::itemRefresh_User(const PtpPlayerItemData& ptp, bool isUp, const Callback<>& close) {
    m_Type = "user";
    m_Ptp = ptp;
    m_IsUp = isUp;
    cb = close;
    m_MarkId = std::to_string(ptp.guid);
    fill(ptp.name);
}

// Needs m_Type, m_MarkId and the matching line pointer in place. A user gets watch, private chat
// and, unless already a focused friend, the friend application. A line from sender 0 gets only
// copy, one's own line gets translate or original, copy and report, and another player's line gets
// the duel as well.
void PopMenu::fill(const std::string& name) {
    if (!labelTxs.empty()) showPlain(labelTxs[0], name);
    const std::int64_t id = targetId();
    const std::int64_t self = team_match::userId();
    auto entry = [this](const char* key, void (PopMenu::*action)()) {
        entries_.push_back({Localization::Get(key), Callback<>::bind(this, action)});
    };
    // The menu object is reused, so entries of the previous target are dropped before new ones are
    // bound.
    entries_.clear();
    if (m_Type == "user") {
        entry("ui_chat_watch_user", &PopMenu::WatchUser);
        entry("ui_chat_title_ptp", &PopMenu::ChatPTP);
        auto* services = ModuleServices::current();
        if (!services || !services->socHandle.isFocusedFriend(id))
            entry("ui_friend_addfriend", &PopMenu::ApplyFriend);
    } else {
        // The flag lives on the line and not in the menu, so a line translated earlier offers the
        // original when its menu is opened again.
        const bool translated =
            m_Type == "chat" ? m_ChatData->isTranslated : m_ChatLegionItemData->isTranslated;
        if (id != 0) {
            if (translated)
                entry("ui_chat_item_original", &PopMenu::ReverseTranslateChatContent);
            else
                entry("ui_chat_item_translate", &PopMenu::TranslateChatContent);
        }
        entry("ui_chat_item_copy", &PopMenu::CopyContent);
        if (id != 0) entry("ui_chat_item_report", &PopMenu::ReportContent);
    }
    // A system line (sender 0) has nobody to duel.
    if (id != 0 && id != self) entry("ui_chat_item_pk", &PopMenu::PkContent);
    if (auto* list = itemPanel.get()) {
        // Each row is a std::any holding a PopItemData by value; PopMenuItem casts to exactly that
        // type and ignores anything else.
        auto rows = std::make_shared<PanelData>();
        for (const auto& e : entries_) rows->emplace_back(e);
        list->itpRefreshItem(rows, kEntry, nullptr, -1, false, false);
    }
    PositionInit();
}

// The background is turned by 180 degrees around x when m_IsUp is false, which mirrors it
// vertically. The pivot moves along: (0, 1) fixes the top edge so the panel grows downwards, (0,
// 0) fixes the bottom edge so it grows upwards.
void PopMenu::PositionInit() {
    if (auto* bg = bgImg.get())
        bg->transform()->setLocalEulerAngles(m_IsUp ? glm::vec3(0) : glm::vec3(180, 0, 0));
    auto* panel = panelTrans.get();
    if (!panel) return;
    panel->setPivot(m_IsUp ? glm::vec2(0, 1) : glm::vec2(0, 0));
    // Placed so that the layout keeps it there: hanging down from above the row, or standing up from below.
    placeLocal(*panel, {0, m_IsUp ? 30.0f : -30.0f, 0});
}

void PopMenu::CallBackMethodOper() {
    if (cb) cb();
}

// For a legion line m_TranslateData must hold a value, as it is dereferenced without a test; the
// callers check or set it first. The chat branch reads only m_ChatData. In both, the state is
// stored before the broadcast, so listeners find the line already updated.
void PopMenu::showTranslation(bool translated, const std::string& text) {
    if (m_Type == "chat") {
        m_ChatData->isTranslated = translated;
        if (auto* chat = chatService()) chat->UpdateTranslateData(m_ChatData);
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2),
                             std::to_string(m_ChatData->chatId), text, false);
        return;
    }
    m_TranslateData->isTranslated = translated;
    m_ChatLegionItemData->translateData = m_TranslateData;
    m_ChatLegionItemData->isTranslated = translated;
    if (auto* chat = chatService()) chat->UpdateLegionTranslateData(m_EventId, *m_TranslateData);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT), m_ChatLegionItemData, false);
    Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2_LEGION), m_EventId, text,
                         false);
}

void PopMenu::loading(bool on) {
    if (m_Type == "chat")
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING),
                             std::to_string(m_ChatData->chatId), on, false);
    else
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING_LEGION), m_EventId, on, false);
}

void PopMenu::TranslateChatContent() {
    if (m_Type != "chat" && m_Type != "chatlegion") return;
    // A stored translation is shown at once and no request is sent; an empty one counts as not
    // translated yet.
    if (m_TranslateData && !m_TranslateData->translateAfterContent.empty()) {
        showTranslation(true, m_TranslateData->translateAfterContent);
        CallBackMethodOper();
        return;
    }
    if (post_ && !post_.isDone()) return;  // one request per line at a time
    post_ = StartCoroutine(HostPost());
    loading(true);
}

// Runs across frames: it posts the text, waits for the reply and ends by closing the menu through
// the callback, whether or not a translation came back.
engine::Routine PopMenu::HostPost() {
    const std::string base = Config::setting("TRANSLATE_SERVICE_URL");
    const std::string url = base + kTranslatePath;
    auto* chat = chatService();
    const std::string lang = chat ? chat->Lang() : "en";
    // The list contains the address's own host, so https passes for whichever host is configured,
    // while plain http passes only for the own machine. An empty base is refused before that.
    if (base.empty() || !allowedWebAddress(url, {webHost(url)})) {
        logOnce("Chat translation service not set or not secure: " + base);
    } else {
        engine::WebRequestGuard guard{
            engine::WebRequest::Post(url, {{"id", m_MarkId}, {"to", lang}, {"text", translateContent}})};
        guard.request->setTimeout(kTimeoutSeconds);
        guard.request->setMaxBytes(kMaxReplyBytes);
        guard.request->send();
        co_await std::shared_ptr<engine::AsyncOperation>(guard.request);
        if (!guard.request->isError()) {
            const auto reply = readTranslateReply(guard.request->text());
            const auto id = reply.find("id"), text = reply.find("text");
            // The translation is used only if the reply has both members and its id equals
            // m_MarkId; otherwise the line keeps its text.
            if (id != reply.end() && text != reply.end() && id->second == m_MarkId)
                TranslateStateChange({m_MarkId, lang, translateContent, text->second, false});
        }
    }
    // Handing the menu back stops this routine's handle; it has nothing left to do.
    post_ = {};
    CallBackMethodOper();
}

// The error_code overload reports malformed JSON through ec instead of throwing. A valid document
// that is not an object, such as a list, also gives an empty map, so the caller just finds no
// "id".
std::map<std::string, std::string> PopMenu::readTranslateReply(const std::string& body) {
    std::map<std::string, std::string> out;
    if (body.empty()) return out;
    boost::system::error_code ec;
    const auto root = boost::json::parse(body, ec);
    if (ec || !root.is_object()) return out;
    for (const auto& member : root.as_object())
        out[std::string(member.key())] = HelperConversions::hlpTextForm(member.value());
    return out;
}

// The chat line receives the new data here, the legion line inside showTranslation, which
// therefore has to run after m_TranslateData is set.
void PopMenu::TranslateStateChange(const TranslateData& td) {
    m_TranslateData = td;
    if (m_Type == "chat") m_ChatData->translateData = td;
    showTranslation(true, td.translateAfterContent);
    loading(false);
}

// Only the flag and the shown text go back; translateAfterContent stays stored, so translating the
// line again needs no request.
void PopMenu::ReverseTranslateChatContent() {
    if (!m_TranslateData || (m_Type != "chat" && m_Type != "chatlegion")) return;
    showTranslation(false, m_TranslateData->translateBeforeContent);
    CallBackMethodOper();
}

// Copies translateContent as taken from the line at refresh, even while its translation is on
// display.
void PopMenu::CopyContent() {
    DeviceInterface::CopyStringToDevClipboard(translateContent);
    team_match::notice(Localization::Get("ui_chat_item_copu_success"));
    CallBackMethodOper();
}

void PopMenu::ReportContent() {
    openChatReport(targetId(), translateContent);
    CallBackMethodOper();
}

// Tests the ids again although fill already leaves the entry out for sender 0 and oneself, so a
// direct call sends no invitation either.
void PopMenu::PkContent() {
    const std::int64_t id = targetId();
    // Nobody to duel behind a system line, and no duel with oneself.
    if (id != 0 && id != team_match::userId())
        if (RoomTeam* rt = team_match::roomTeam()) rt->team.sevPKInviteRequest(id);
    CallBackMethodOper();
}

void PopMenu::WatchUser() {
    if (auto* services = ModuleServices::current())
        services->socHandle.sevWatchUserRequest(targetId(), "", true, true);
    CallBackMethodOper();
}

void PopMenu::ChatPTP() {
    // The partner is added to the list and made the current one before the window opens, so both
    // are in place when it does.
    if (auto* chat = chatService()) chat->AddToPTPIdList(m_Ptp);
    ChatCaster::setPtpGuid(targetId());
    const WindowParams params{{"type", 1}};
    team_match::openWindow("ChatWindow", &params);
    CallBackMethodOper();
}

void PopMenu::ApplyFriend() {
    auto* services = ModuleServices::current();
    // Asked again at the tap, since the friendship may have changed while the menu stood open;
    // then no application is sent.
    if (services && !services->socHandle.isFocusedFriend(targetId()))
        services->socHandle.sevFriendApplyRequest(targetId());
    CallBackMethodOper();
}

// The menu actions are not registered by name: they are reached through the callbacks that fill
// binds.
void PopMenu::describe(engine::TypeBuilder<PopMenu>& t) {
    t.field("labelTxs", &PopMenu::labelTxs)
        .field("panelTrans", &PopMenu::panelTrans)
        .field("bgImg", &PopMenu::bgImg)
        .field("itemPanel", &PopMenu::itemPanel)
        .method("CallBackMethodOper", &PopMenu::CallBackMethodOper);
}

}  // namespace game
