/*
 * Sends one line of private chat to a single player and closes the dialog when a chat event for
 * that player follows. open takes the addressee from the window parameters and starts listening;
 * sendMsg checks the text, takes a request hold for the addressee and sets sent_. The event then
 * runs privateChatArrived, which gives the hold back and closes the window. Both sides must build
 * the hold from the same command and the same id text, or the release would miss it.
 */
#include "screens/mail/MessageReturnWindow.h"

#include "net/GameNet.h"
#include "protocol/codec/commands.h"

#include <string>

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "helpers/HelperGeneral.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

MessageReturnWindow::MessageReturnWindow()
    : ptp_(Callback<std::int64_t>([this](std::int64_t partner) { privateChatArrived(partner); })) {}

void MessageReturnWindow::open(const WindowParams* params) {
    Window::open(params);
    _userId = paramOr<std::int64_t>(params, "Id", 0);
    setText(UserName, escapeMarkup(paramOr<std::string>(params, "Name", "")));
    listenGameEvent(true, GameEvents::EVT_CHAT_UPDATE_PTP, ptp_);
    listening_ = true;
}

void MessageReturnWindow::close(bool playTween) {
    // The flag keeps a close without an earlier open, or a second close, from removing a listener
    // that is not registered.
    if (listening_) listenGameEvent(false, GameEvents::EVT_CHAT_UPDATE_PTP, ptp_);
    listening_ = false;
    WindowTween = TweenType::ZOOM;
    Window::close(playTween);
}

void MessageReturnWindow::sendMsg() {
    HelperGeneral::hlpPlyButtonSound();
    auto* services = ModuleServices::current();
    auto* input = InputMsg.get();
    // _userId is 0 when open was given no "Id", so there is nobody to write to.
    if (!services || !input || _userId == 0) return;
    std::string message = input->text();
    const auto blank = message.find_first_not_of(" \t\r\n");
    // A text of nothing but spaces, tabs and line breaks is not sent; blanks around other text
    // stay in.
    if (blank == std::string::npos) return;
    // Longer texts are cut at the chat's own limit, on a whole character.
    const auto limit = static_cast<std::size_t>(configInt("chat.words.limit"));
    // Counts decoded characters, not bytes: with a limit of 4, five characters of three bytes each
    // lose just the last one. A limit of 0 means no cut.
    if (const auto chars = engine::ui::decodeUtf8(message, true); limit > 0 && chars.size() > limit)
        message = engine::ui::encodeUtf8(chars.substr(0, limit));
    // Until the answer the dialog sends once; a refusal leaves it usable again after the wait time.
    if (!GameNet::TakeRequestHold(protocol::Commands::MSG_SEND_CHAT_TEAM, std::to_string(_userId))) return;
    sent_ = true;
    services->chatHandle.sevChatChannelRequest(message, 1, std::to_string(_userId));
}

void MessageReturnWindow::privateChatArrived(std::int64_t partner) {
    // Without sent_, a message that this player happens to write first would close the dialog
    // under the user's hands.
    if (!sent_ || partner != _userId) return;
    sent_ = false;
    GameNet::ReleaseRequestHold(protocol::Commands::MSG_SEND_CHAT_TEAM, std::to_string(_userId));
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void MessageReturnWindow::ReturnBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void MessageReturnWindow::describe(engine::TypeBuilder<MessageReturnWindow>& t) {
    t.inherit<Window>()
        .field("UserName", &MessageReturnWindow::UserName)
        .field("InputMsg", &MessageReturnWindow::InputMsg)
        .field("MakesureBtn", &MessageReturnWindow::MakesureBtn)
        .field("CanelBtn", &MessageReturnWindow::CanelBtn)
        .method("sendMsg", &MessageReturnWindow::sendMsg)
        .method("ReturnBtn", &MessageReturnWindow::ReturnBtn);
}

}  // namespace game
