/*
 * Shows one line of legion chat, either a player's message or an event such as a join request.
 * itemRefresh stores the line and switches the row between two layouts, and the menus, the report
 * and the join verdict then work from that stored state. While enabled, the row listens for three
 * events: loading state, translated text and a replaced data object, each matched by event id.
 * Message text goes through showText, which keeps the displayed text and the text to be reported
 * the same.
 */
#include "screens/chat/ChatLegionItem.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRows.h"
#include "screens/chat/PopMenu.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"

namespace game {

using team_match::setActive;
using team_match::setText;

// Three members rather than temporaries: the same callbacks are needed again in objDisable to end
// the listening.
ChatLegionItem::ChatLegionItem()
    : loading_([this](std::string id, bool on) { TranslateLoading(std::move(id), on); }),
      translated_(
          [this](std::string id, std::string text) { TranslateChat(std::move(id), std::move(text)); }),
      line_(
          [this](std::shared_ptr<ChatLegionItemData> line) { UpdateLegionTranslateData(std::move(line)); }) {}

void ChatLegionItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT), line_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2_LEGION), translated_);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING_LEGION), loading_);
}

// Takes off what objEnable added, or the row would still change its text and data after being put
// away.
void ChatLegionItem::objDisable(engine::Transform* poolroot) {
    ChatRowBase::objDisable(poolroot);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT), line_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_CONTENT_CHAT_2_LEGION), translated_);
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_TRANSLATE_LOADING_LEGION), loading_);
}

// Legion lines are told apart by eventId, which is already text; without a line the id is empty.
std::string ChatLegionItem::lineId() const {
    return clegData ? clegData->eventId : std::string();
}

void ChatLegionItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<std::shared_ptr<ChatLegionItemData>>(&value);
    if (!data || !*data) return;
    clegData = *data;
    guid = clegData->guid;
    // Event lines never reach showText, so without this the text of an earlier message would
    // remain stored for a report.
    shownText_.clear();
    CenterPointerObj = clegData->CenterPointerObj;
    const ChatLegionItemData& line = *clegData;
    const bool own = line.guid == team_match::userId();
    auto reportObj = reportBtn ? engine::Ref<engine::GameObject>(reportBtn->gameObject()) : nullptr;
    // Both branches set the same objects in opposite ways. Anything one branch hides the other has
    // to show again, because a row can change from an event to a message when it is refreshed.
    if (line.chattype == "chat") {
        setActive(activeChatContentObj, false);
        if (auto* n = nameTx.get()) n->gameObject()->SetActive(true);
        // Escaping keeps markup inside a player's name from changing the colour tag around it.
        setText(nameTx, "<color=#ffbb00>" + team_match::escapeMarkup(line.name) + "</color>:");
        // The player's own message offers no report and its text button is disabled.
        setActive(reportObj, !own);
        if (auto* btn = downLineBtn.get()) btn->setInteractable(!own);
        if (auto* flag = countryIcon.get()) flag->gameObject()->SetActive(true);
        team_match::loadFlag(countryIcon, line.curCountry);
        if (auto* job = jobTx.get()) job->gameObject()->SetActive(true);
        // A job type without a language key leaves the job text empty instead of keeping the old
        // one.
        const auto key = HelperStanding::SwitchJobTypeKey(line.jobType);
        setText(jobTx, key ? Localization::Get(*key) : std::string());
        setActive(contentchatContentObj, true);
        if (auto* t = contentTx.get())
            t->setColor(own ? glm::vec4(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1) : glm::vec4(0, 0, 0, 1));
        setActive(btnGroupObj, false);
        showText(line.content);
    } else {
        // Event texts are built from the language's markup with the names already escaped.
        setActive(reportObj, false);
        setActive(contentchatContentObj, false);
        setActive(activeChatContentObj, true);
        setText(contentActiveTx, line.content);
        // The agree and refuse buttons appear for join requests only; other events show just their
        // text.
        setActive(btnGroupObj, line.chattype == "joinapply");
        if (auto* n = nameTx.get()) n->gameObject()->SetActive(false);
        if (auto* flag = countryIcon.get()) flag->gameObject()->SetActive(false);
        if (auto* job = jobTx.get()) job->gameObject()->SetActive(false);
    }
    const Player* player = Player::current();
    const std::int64_t now = player ? player->plyGetCurSeverTime() / 1000 : 0;
    // Both values are in seconds after the division. A line at 300 with the server at 420 is 120
    // seconds old, and a line stamped ahead of the server counts as 0.
    const int age = static_cast<int>(std::max<std::int64_t>(0, now - line.curTime));
    setText(timeTx, fillPlaceholders(Localization::Get("ui_legion_chat_event_time"),
                                     {HelperTimeTexts::hlpGetCountDownTimeStringMDHMS(age, false)}));
}

// Sends the verdict for the guid that itemRefresh took from the current line, 1 to agree and 0 to
// refuse. Without the module services no request goes out.
void ChatLegionItem::examine(std::int32_t verdict) {
    if (auto* services = ModuleServices::current())
        services->legionHandle.sevLegionJoinExamineRequest(guid, verdict);
}

void ChatLegionItem::agreeBtn() {
    examine(1);
}

void ChatLegionItem::rejuseBtn() {
    examine(0);
}

// The one place that changes message text. Both text fields and shownText_ must be set together,
// since ReportChat quotes shownText_ and not what a field holds.
void ChatLegionItem::showText(const std::string& text) {
    shownText_ = text;
    showPlain(contentTx, text);
    showPlain(contentTx2, text);
}

void ChatLegionItem::ReportChat() {
    // The report quotes what the reporter reads, so a translated line goes out translated.
    openChatReport(guid, shownText_);
}

void ChatLegionItem::WatchUser() {
    // A line without a sender has no player to show, so guid 0 opens nothing.
    if (!clegData || guid == 0) return;
    armCatcher();
    const bool up = aboveAnchor();
    if (auto* menu = takeMenu(watchRoot2.get()))
        menu->itemRefresh_User({guid, clegData->name, clegData->militray}, up,
                               Callback<>::bind(this, &ChatLegionItem::TranslateBarDisappear));
}

// The menu gets the whole line object, not just its text, so it works with whatever clegData holds
// at that moment.
void ChatLegionItem::TranslateBarAppear() {
    if (!clegData) return;
    const bool up = aboveAnchor();
    if (auto* menu = takeMenu(translateRoot.get()))
        menu->itemRefresh_Legion(clegData, up,
                                 {Callback<>::bind(this, &ChatLegionItem::TranslateBarDisappear)});
}

void ChatLegionItem::TranslateLoading(std::string id, bool on) {
    if (id == lineId()) showLoading(on);
}

void ChatLegionItem::TranslateChat(std::string id, std::string text) {
    // Uses showText rather than setting the field, so that a report made afterwards quotes the
    // translation.
    if (id == lineId()) showText(text);
}

// Swaps the stored line for a newer object of the same event and redraws nothing; the visible text
// changes through TranslateChat. A null line or one with another eventId is ignored, so the row
// cannot take over a neighbour's data.
void ChatLegionItem::UpdateLegionTranslateData(std::shared_ptr<ChatLegionItemData> line) {
    if (line && clegData && line->eventId == clegData->eventId) clegData = std::move(line);
}

void ChatLegionItem::describe(engine::TypeBuilder<ChatLegionItem>& t) {
    describeRow(t);
    t.field("contentTx2", &ChatLegionItem::contentTx2)
        .field("contentActiveTx", &ChatLegionItem::contentActiveTx)
        .field("jobTx", &ChatLegionItem::jobTx)
        .field("timeTx", &ChatLegionItem::timeTx)
        .field("contentchatContentObj", &ChatLegionItem::contentchatContentObj)
        .field("activeChatContentObj", &ChatLegionItem::activeChatContentObj)
        .field("btnGroupObj", &ChatLegionItem::btnGroupObj)
        .method("agreeBtn", &ChatLegionItem::agreeBtn)
        .method("rejuseBtn", &ChatLegionItem::rejuseBtn)
        .method("ReportChat", &ChatLegionItem::ReportChat);
}

}  // namespace game
