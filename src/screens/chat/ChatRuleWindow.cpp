/*
 * Takes the player's acceptance of the chat rules and leads on to the chat. The channel received
 * by open is kept in type and passed to ChatWindow by AgreeBtn, which then records the acceptance
 * for the player and tells the settings host.
 */
#include "screens/chat/ChatRuleWindow.h"

#include "base/Services.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "net/Player.h"
#include "screens/startup_login/SettingsHost.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/UIManager.h"

namespace game {

namespace {
// The key the start-up reads back at login to know whether this player accepted the rules.
constexpr const char* kAcceptedBy = "ChatRule";
}  // namespace

void ChatRuleWindow::open(const WindowParams* params) {
    Window::open(params);
    type = paramOr<std::string>(params, "type", "");
    agreed_ = false;
}

void ChatRuleWindow::AgreeBtn() {
    // A double tap opens the chat once.
    if (agreed_) return;
    agreed_ = true;
    const std::string channel = type;
    // Closed before the chat opens: CloseWindow closes whatever window is on top, which would
    // otherwise be the new chat.
    CloseWindow();
    HelperGeneral::hlpPlyButtonSound();
    const WindowParams params{{"type", channel}};
    team_match::openWindow("ChatWindow", &params);
    const Player* player = Player::current();
    // Without a logged-in user nothing is stored, though the chat has opened all the same.
    if (player && player->user) {
        engine::PlayerPrefs::SetString(kAcceptedBy, std::to_string(player->user->id()));
        engine::PlayerPrefs::Save();
    }
    if (auto* settings = Services::current().find<SettingsHost>()) settings->agreeChat();
}

void ChatRuleWindow::CloseWindow() {
    UIManager::UIMCloseTopWindow(false, false, false);
}

void ChatRuleWindow::describe(engine::TypeBuilder<ChatRuleWindow>& t) {
    t.inherit<Window>()
        .field("contentTx", &ChatRuleWindow::contentTx)
        .method("AgreeBtn", &ChatRuleWindow::AgreeBtn)
        .method("CloseWindow", &ChatRuleWindow::CloseWindow);
}

}  // namespace game
