/*
 * Runs the chat window: four tabs for world, private, legion and team chat, each filled from the
 * lists that the chat and legion services keep. open reads the channel and subscribes to the chat
 * events, toggleTab sets tabId and chatType and fills the panels, and later events refill them
 * only when their tab is showing. Sending goes the other way, from the current input field to the
 * service that chatType selects. The world channel has a cool-down whose start,
 * ChatCaster::chatTime, lives outside the window and so outlasts a change of tab.
 */
#include "screens/chat/ChatWindow.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/HelperConversions.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/HelperTimeTexts.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "helpers/HelperStanding.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "protocol/legion/legion_records.h"
#include "screens/chat/ChatLegionItemData.h"
#include "screens/chat/ChatRows.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {
namespace {

using team_match::setActive;
using team_match::setText;

// The text is escaped before it is wrapped, so the colour tag added here is the only live markup
// and a player's name cannot bring its own.
std::string yellow(const std::string& x) {
    return "<color=#ffbb00>" + team_match::escapeMarkup(x) + "</color>";
}
std::string white(const std::string& x) {
    return "<color=white>" + team_match::escapeMarkup(x) + "</color>";
}
// Events carry different numbers of parameters; one that is absent reads as empty instead of
// running past the end.
std::string param(const protocol::LegionEvent& e, std::size_t i) {
    return i < e.cparam().size() ? e.cparam()[i] : std::string();
}
// The job number arrives as text. Text that is no number counts as job 0, and a job without a key
// gives an empty string.
std::string jobText(const std::string& job) {
    const auto key = HelperStanding::SwitchJobTypeKey(static_cast<std::int32_t>(readLong(job)));
    return key ? Localization::Get(*key) : std::string();
}
LegionCaster* legion() {
    auto* services = ModuleServices::current();
    return services ? &services->legionHandle : nullptr;
}

}  // namespace

// Turns legion events into rows in the same order. Events of a kind that has no text here are left
// out, so the result can be shorter than the input and indexes do not match.
std::vector<std::shared_ptr<ChatLegionItemData>> eventToChatLegion(
    const std::vector<std::shared_ptr<protocol::LegionEvent>>& events, std::int32_t job,
    const std::map<std::string, TranslateData>& translations) {
    std::vector<std::shared_ptr<ChatLegionItemData>> rows;
    for (const auto& event : events) {
        if (!event || !event->etype()) continue;
        const protocol::LegionEvent& e = *event;
        const std::string& kind = *e.etype();
        const std::string c0 = param(e, 0), c1 = param(e, 1);
        auto row = std::make_shared<ChatLegionItemData>();
        row->eventId = e.id().value_or("");
        row->chattype = kind;
        row->guid = e.guid();
        row->curTime = e.ctime();
        // A message's parameters are, in order, the sender's name, job, country, text and military
        // points.
        if (kind == "chat") {
            row->name = c0;
            row->jobType = static_cast<std::int32_t>(readLong(c1));
            row->curCountry = param(e, 2);
            row->content = param(e, 3);
            row->militray = readLong(param(e, 4));
            // A translation already received replaces the original text, so it survives the
            // rebuilding of all rows at each legion update.
            if (const auto it = translations.find(row->eventId); it != translations.end()) {
                row->translateData = it->second;
                row->isTranslated = it->second.isTranslated;
                row->content = it->second.translateAfterContent;
            }
            rows.push_back(std::move(row));
            continue;
        }
        auto text = [](const char* key, const std::vector<std::string>& args) {
            return fillPlaceholders(Localization::Get(key), args);
        };
        // Join requests are listed only from job 8 up. For job 7 the kind matches no later branch
        // either, reaches the final continue and yields no row.
        if (kind == "joinapply" && job >= 8)
            row->content = text("legionevent_content_joinapply", {yellow(c0)});
        else if (kind == "joinagree")
            row->content = text("legionevent_title_joinagree", {yellow(c0), team_match::escapeMarkup(c1)});
        else if (kind == "joinrefuse")
            row->content = text("legionevent_content_joinrefuse", {yellow(c0), team_match::escapeMarkup(c1)});
        else if (kind == "join")
            row->content = text("legionevent_title_join", {yellow(c0)});
        else if (kind == "leave")
            row->content = text("legionevent_content_out", {yellow(c0)});
        else if (kind == "kickout")
            row->content = text("legionevent_content_kickout", {yellow(c0), white(c1)});
        else if (kind == "jobchangeup" || kind == "jobchangedown")
            row->content = text(kind == "jobchangeup" ? "legionevent_content_jobchangeup"
                                                      : "legionevent_content_jobchangedown",
                                {yellow(c0), yellow(c1), jobText(param(e, 2))});
        else
            continue;
        // Event rows show no sender, and -1 is the value for which showMilitaryIcon leaves the
        // icon hidden.
        row->jobType = -1;
        row->militray = -1;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Cuts at a character boundary, counting a three-byte character as 2 and any other as 1. With
// limit 10, twelve Latin letters are cut to nine, where the sum first reaches 9. Five three-byte
// characters add up to 10 exactly at the last one and stay whole; a sixth would be cut off.
std::string cutChatText(const std::string& text, int limit) {
    int sum = 0;
    std::size_t at = 0, count = 0, total = 0;
    // The number of characters is needed beforehand, so the loop can tell whether the one that
    // reaches the limit is also the last.
    for (std::size_t i = 0; i < text.size(); i += utf8Length(text[i])) ++total;
    while (at < text.size()) {
        // A sequence broken off at the end of the text may claim more bytes than are left; the
        // minimum keeps the index inside.
        const std::size_t len = std::min(utf8Length(text[at]), text.size() - at);
        sum += len == 3 ? 2 : 1;
        at += len;
        ++count;
        // The sum grows by 1 or 2, so it cannot step over a range of three values: for limit 10
        // that is 9, 10 or 11.
        if (sum >= limit - 1 && sum <= limit + 1) {
            if (count != 1 && count != total) return text.substr(0, at);
            break;
        }
    }
    return text;
}

// The handlers are members because listen has to name the same ones when it adds and when it
// removes them. They capture this, so they must be removed before the window goes away.
ChatWindow::ChatWindow()
    : world_([this] { UpdateChatWorld(); }),
      again_([this] { AaginSend(); }),
      legion_([this] { UpdateLegionEvent(); }),
      team_([this](std::int64_t id) { UpdateChatTeam(id); }),
      ptp_([this](std::int64_t id) { UpdateChatPtp(id); }),
      openPtp_([this](std::int64_t id) { OpenPtp(id); }),
      selectPtp_([this](std::int64_t id) { UpdateChatPtp2(id); }) {}

// One list serves both directions, so an event added here is also unsubscribed by close.
void ChatWindow::listen(bool on) {
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_CHAT_UPDATE_WORLD), world_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_CHAT_UPDATE_TEAM), team_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_CHAT_UPDATE_PTP), ptp_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_CHAT_OPEN_PTP), openPtp_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_CHAT_SELECT_PTP), selectPtp_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_AGAIN_SEND), again_);
    Messenger::SetListener(on, gameEventKey(GameEvents::EVT_LEGIN_EVENT_UPDATE), legion_);
}

void ChatWindow::open(const WindowParams* params) {
    Window::open(params);
    // Starts from the world channel, so the value of an earlier opening does not carry over when
    // no type is given.
    chatType = 100;
    listen(true);
    if (params && params->count("isShowNotice")) {
        isShowNotice = paramOr(params, "isShowNotice", false);
        setActive(legionNoticeObj, isShowNotice);
    }
    if (auto* chat = chatService(); chat && chat->IsPTPNotice()) setActive(ptpNoticeObj, true);
    auto config = DataAccessor::instance().configGetData();
    // The cool-down in seconds. A missing row or an unreadable value gives 0, with which CountDown
    // ends at once.
    allowTime = config && config->rows().contains("chat.time.limit")
                    ? static_cast<float>(HelperConversions::parseDouble(
                                             config->GetConfigInfo("chat.time.limit").configValue())
                                             .value_or(0))
                    : 0;
    // The type may come as a number or as text, as it does from ChatRuleWindow; "3" and 3 both
    // select the team channel.
    if (params && params->count("type")) chatType = static_cast<std::int32_t>(numberParam(params, "type"));
    // Channels 1, 3 and 99 open the window for one purpose; any other value offers the world,
    // private and legion tabs together.
    const bool all = chatType != 1 && chatType != 3 && chatType != 99;
    setActive(tabObj1, all);
    setActive(tabObj2, all || chatType == 1);
    setActive(tabObj3, all);
    setActive(tabObj4, chatType == 3);
    if (all) setText(tabObj1Tx, Localization::Get("ui_chat_title_world"));
    if (all || chatType == 1) setText(tabObj2Tx, Localization::Get("ui_chat_title_ptp"));
    if (all || chatType == 99) setText(tabObj3Tx, Localization::Get("ui_title_legion"));
    if (chatType == 3) setText(tabObj4Tx, Localization::Get("ui_chat_title_team"));
    setSendLabel(Localization::Get("ui_button_send"));
    // Without an opening animation the first tab is chosen right here; otherwise that waits until
    // the animation has finished.
    if (!opensAnimated()) OpenAnimationFinished();
}

void ChatWindow::OpenAnimationFinished() {
    Window::OpenAnimationFinished();
    // Channel numbers and tab indexes differ: channel 99 is tab 2, and channel 100, like any other
    // not named here, is tab 0.
    toggleTab(chatType == 1 ? 1 : chatType == 3 ? 3 : chatType == 99 ? 2 : 0);
}

void ChatWindow::setSendLabel(const std::string& text) {
    setText(sendTx, text);
}

void ChatWindow::toggleTab(int tab) {
    if (tab != tabId) {
        // While tabSound is false, a change of tab is silent and only sets the flag, which keeps
        // the tab chosen by opening quiet.
        if (tabSound)
            HelperGeneral::playUISound("ui_table", std::nullopt);
        else
            tabSound = true;
    }
    // The background and label lists may be shorter than togfg, hence their own bounds checks.
    for (std::size_t i = 0; i < togfg.size(); ++i) {
        const bool chosen = static_cast<int>(i) == tab;
        if (auto* fg = togfg[i].get()) fg->setEnabled(!chosen);
        if (i < togbg.size())
            if (auto* bg = togbg[i].get()) bg->setEnabled(chosen);
        if (i < togTx.size())
            if (auto* t = togTx[i].get()) t->setColor(chosen ? glm::vec4(0, 0, 0, 1) : glm::vec4(1));
    }
    // The highlights above are redrawn even when the tab stays the same; the content below is
    // rebuilt only for a real change to a tab from 0 to 3.
    if (tab == tabId || tab < 0 || tab > 3) return;
    // Set before the updates below, because they compare tabId with their own tab and would
    // otherwise skip the refill or light a notice.
    tabId = tab;
    // The cool-down belongs to the world channel, so the other tabs get a usable send button at
    // once.
    if (tab != 0) ActiveSend();
    setActive(layout1Obj, tab != 1);
    setActive(layout2Obj, tab == 1);
    curIpf = tab == 1 ? ipf2 : ipf;
    if (auto* in = ipf.get()) in->setText("");
    if (auto* in = ipf2.get()) in->setText("");
    // World, legion and team chat share this panel, and legion uses another row template, so the
    // old rows are cleared first.
    if (auto* list = itemPanelIP.get()) list->itmClean();
    switch (tab) {
        case 0:
            chatType = 100;
            UpdateChatWorld();
            // A cool-down begun earlier goes on with the time that is left. The old routine is
            // stopped first, or two would write to the same button.
            if (ChatCaster::chatTime != 0 && gameObject()->activeInHierarchy()) {
                if (countDown_) StopCoroutine(countDown_);
                countDown_ = StartCoroutine(CountDown());
            }
            break;
        case 1:
            chatType = 1;
            // Passing the current partner makes the update refill the conversation as well as the
            // list of partners.
            UpdateChatPtp(ChatCaster::PtpGuid());
            setActive(ptpNoticeObj, false);
            break;
        case 2:
            chatType = 99;
            UpdateLegionEvent();
            setActive(legionNoticeObj, false);
            if (auto* l = legion()) l->setIsLegionNotice(false);
            break;
        case 3:
            chatType = 3;
            UpdateChatTeam(team_match::userId());
            break;
    }
}

// Builds the rows from the back of the list, so its last entry becomes the first row. Each entry
// gets the window's anchor before the panel sees it, as the rows use it to choose the side on
// which their menu opens.
void ChatWindow::refill(ItemPanel* panel, const ChatList& list, const char* row, bool scroll) {
    if (!panel) return;
    auto rows = std::make_shared<PanelData>();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        (*it)->CenterPointerObj = CenterPointerObj;
        rows->emplace_back(*it);
    }
    engine::Ref<ChatWindow> self(this);
    engine::Ref<ItemPanel> target(panel);
    // The window may be gone when the panel reports back, so the reference is tested before the
    // scroll is started.
    panel->itpRefreshItem(rows, row, [self, target, scroll] {
        if (self && scroll) self->StartCoroutine(self->scrollbottom(target));
    });
}

// Waits for the end of the frame so the position is set after the refreshed rows have had that
// frame. The panel is tested again after the wait, and the scroll view is looked for two levels
// above it.
engine::Routine ChatWindow::scrollbottom(engine::Ref<ItemPanel> panel) {
    co_await engine::WaitForEndOfFrame{};
    if (!panel) co_return;
    if (auto* parent = panel->transform()->parent())
        if (auto* view = parent->parent()
                             ? parent->parent()->gameObject()->GetComponent<engine::ui::ScrollRect>()
                             : nullptr)
            view->setVerticalNormalizedPosition(1);
}

void ChatWindow::UpdateChatWorld() {
    if (tabId == 0) refill(itemPanelIP.get(), ChatCaster::GetWorldChatData(), kRow, true);
}

void ChatWindow::UpdateChatTeam(std::int64_t) {
    if (tabId == 3) refill(itemPanelIP.get(), ChatCaster::GetTeamChatData(), kRow, true);
}

// On another tab this only lights the private notice. On the private tab it rebuilds the partner
// list, last partner first, and refills the conversation only when the event concerns the partner
// now selected.
void ChatWindow::UpdateChatPtp(std::int64_t partner) {
    if (tabId != 1) {
        setActive(ptpNoticeObj, true);
        return;
    }
    auto* chat = chatService();
    auto* list = ptpplayerItemPanel.get();
    if (!chat || !list) return;
    const auto partners = chat->GetPTPIdList();
    auto rows = std::make_shared<PanelData>();
    for (auto it = partners.rbegin(); it != partners.rend(); ++it) rows->emplace_back(*it);
    list->itpRefreshItem(rows, kPartnerRow, nullptr);
    if (!partners.empty() && partner == ChatCaster::PtpGuid()) UpdateChatPtp2(partner);
}

void ChatWindow::UpdateChatPtp2(std::int64_t partner) {
    const ChatList* entries = ChatCaster::GetPTPChatData(partner);
    // A partner without stored messages gets an empty list, which clears the lines of the partner
    // shown before.
    refill(ptpchatItemPanel.get(), entries ? *entries : ChatList(), kRow, true);
}

// Works like the private update: on another tab it lights the notice, and on its own tab it clears
// the service's notice and rebuilds the rows.
void ChatWindow::UpdateLegionEvent() {
    if (tabId != 2) {
        setActive(legionNoticeObj, true);
        return;
    }
    auto* l = legion();
    auto* chat = chatService();
    auto* list = itemPanelIP.get();
    if (!l || !chat || !list) return;
    l->setIsLegionNotice(false);
    // The player's own job decides whether join requests appear, and the stored translations
    // replace the texts they belong to.
    auto lines = eventToChatLegion(l->GetLegionEventList(), l->hostlegionJob, chat->legionTranslateDataDic);
    auto rows = std::make_shared<PanelData>();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) rows->emplace_back(*it);
    engine::Ref<ChatWindow> self(this);
    engine::Ref<ItemPanel> target(list);
    // The legion rows take the window's anchor through their data.
    for (auto& line : lines) line->CenterPointerObj = CenterPointerObj;
    list->itpRefreshItem(rows, kLegionRow, [self, target] {
        if (self) self->StartCoroutine(self->scrollbottom(target));
    });
}

// Sends the text of the field that toggleTab made current. The channel decides the target: 1 needs
// a chosen partner, 3 passes the player's team, 99 goes through the legion service and the rest go
// out by channel number alone.
void ChatWindow::SendWorldMessage() {
    auto* input = curIpf.get();
    auto* chat = chatService();
    if (!input || !chat) return;
    const std::string text = input->text();
    if (ChatCaster::isInvited || text.empty()) return;
    // The cool-down blocks the world channel only; a chatTime of 0 means that none is running.
    if (chatType == 100 && ChatCaster::chatTime != 0) return;
    switch (chatType) {
        case 1:
            if (ChatCaster::PtpGuid() == 0)
                team_match::notice(Localization::Get("ui_pop_message_nullptp"));
            else
                chat->sevChatChannelRequest(text, 1, std::to_string(ChatCaster::PtpGuid()));
            break;
        case 3: {
            const Player* player = Player::current();
            chat->sevChatChannelRequest(text, 3,
                                        player && player->user ? player->user->team() : std::string());
            break;
        }
        case 99:
            if (LegionCaster::GetHostLegionId() == 0)
                team_match::inform(Localization::Get("ui_rank_legion_unhost"), "ui_makesure", nullptr, false);
            else if (auto* l = legion())
                l->sevLegionChatRequest(text);
            break;
        default:
            chat->sevChatChannelRequest(text, chatType, std::nullopt);
            break;
    }
    input->setText("");
}

// Starts the cool-down from now. The time is stored even when another channel is open, and
// toggleTab picks it up on the return to the world tab.
void ChatWindow::AaginSend() {
    ChatCaster::chatTime = chatClockSeconds();
    if (chatType == 100 && gameObject()->activeInHierarchy()) {
        if (countDown_) StopCoroutine(countDown_);
        countDown_ = StartCoroutine(CountDown());
    }
}

// Counts down what is left of the cool-down. With 10 seconds allowed and 3.4 already gone, the
// floor of 6.6 gives 6, and the label runs from 6 to 1, one step a second. When nothing is left
// the loop is skipped and the button is enabled straight away.
engine::Routine ChatWindow::CountDown() {
    chatTime = chatClockSeconds();
    chatTime2 = static_cast<std::int32_t>(std::floor(allowTime - (chatTime - ChatCaster::chatTime)));
    if (auto* btn = sendBtn.get()) btn->setInteractable(false);
    while (chatTime2 >= 1) {
        setSendLabel(
            fillPlaceholders("{0} ({1})", {Localization::Get("ui_button_send"), std::to_string(chatTime2)}));
        --chatTime2;
        co_await engine::WaitForSeconds{1};
    }
    if (auto* btn = sendBtn.get()) btn->setInteractable(true);
    setSendLabel(Localization::Get("ui_button_send"));
    // Reached only when the count runs out. If ActiveSend stops the routine earlier, the start
    // time remains, so changing tabs does not shorten the cool-down.
    ChatCaster::chatTime = 0;
}

// Ends the display of the cool-down, not the cool-down itself: ChatCaster::chatTime is left as it
// is.
void ChatWindow::ActiveSend() {
    if (countDown_) StopCoroutine(countDown_);
    countDown_ = {};
    if (auto* btn = sendBtn.get()) btn->setInteractable(true);
    setSendLabel(Localization::Get("ui_button_send"));
}

void ChatWindow::textChange(std::string text) {
    auto* input = curIpf.get();
    if (!input) return;
    auto config = DataAccessor::instance().configGetData();
    const std::string cut = config ? cutChatText(text, config->dtcGetChatWordsLimit()) : text;
    // Written back only when the cut changed something, so text within the limit is left untouched
    // while the player types. Without configuration data there is no cut.
    if (cut != input->text()) input->setText(cut);
}

void ChatWindow::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void ChatWindow::pointerAnyWhere() {
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void ChatWindow::close(bool playTween) {
    Window::close(playTween);
    // Undoes the subscription made in open; the handlers would otherwise go on filling a closed
    // window.
    listen(false);
    if (auto* dot = legionNoticeObj.get())
        Messenger::Broadcast(gameEventKey(GameEvents::EVT_LEGIN_NOTICE), dot->activeInHierarchy(), false);
}

void ChatWindow::ChangeOpenOtherHigh(engine::GameObject*) {
    // The chat gives way when another window opens above it; the state test avoids closing it a
    // second time.
    if (state != WindowState::CLOSE) UIManager::UIMCloseWindow(windowName(), true, true);
}

// Brings the window back by enabling its mask again and replaying the opening animation; the tab
// and its rows stay as they were.
void ChatWindow::showAgain() {
    if (auto* mask = WindowMask.get()) mask->setEnabled(true);
    playAnimation(AnimatNameIn);
}

// Publishes the fields and handlers by name on top of those of Window. The names are plain
// strings, so renaming a member does not change the name under which it is registered.
void ChatWindow::describe(engine::TypeBuilder<ChatWindow>& t) {
    t.inherit<Window>()
        .field("ipf", &ChatWindow::ipf)
        .field("ipf2", &ChatWindow::ipf2)
        .field("itemPanelIP", &ChatWindow::itemPanelIP)
        .field("ptpplayerItemPanel", &ChatWindow::ptpplayerItemPanel)
        .field("ptpchatItemPanel", &ChatWindow::ptpchatItemPanel)
        .field("layout1Obj", &ChatWindow::layout1Obj)
        .field("layout2Obj", &ChatWindow::layout2Obj)
        .field("sendBtn", &ChatWindow::sendBtn)
        .field("sendTx", &ChatWindow::sendTx)
        .field("tabObj1", &ChatWindow::tabObj1)
        .field("tabObj2", &ChatWindow::tabObj2)
        .field("tabObj3", &ChatWindow::tabObj3)
        .field("tabObj4", &ChatWindow::tabObj4)
        .field("tabObj1Tx", &ChatWindow::tabObj1Tx)
        .field("tabObj2Tx", &ChatWindow::tabObj2Tx)
        .field("tabObj3Tx", &ChatWindow::tabObj3Tx)
        .field("tabObj4Tx", &ChatWindow::tabObj4Tx)
        .field("togfg", &ChatWindow::togfg)
        .field("togbg", &ChatWindow::togbg)
        .field("togTx", &ChatWindow::togTx)
        .field("ptpNoticeObj", &ChatWindow::ptpNoticeObj)
        .field("legionNoticeObj", &ChatWindow::legionNoticeObj)
        .field("CenterPointerObj", &ChatWindow::CenterPointerObj)
        .method("toggleTab", &ChatWindow::toggleTab)
        .method("SendWorldMessage", &ChatWindow::SendWorldMessage)
        .method("textChange", &ChatWindow::textChange)
        .method("CloseWindow", &ChatWindow::CloseWindow)
        .method("pointerAnyWhere", &ChatWindow::pointerAnyWhere);
}

}  // namespace game
