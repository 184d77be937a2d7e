/*
 * Runs the problem report from opening to the server's answer. Opening registers the answer
 * listener, shows the reward and empties the input field. Confirming sends the text and clears the
 * field but leaves the window up. The closing comes either from the answer event or from the close
 * button, and both go through UIManager.
 */
#include "screens/startup_login/SendBugWindow.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "data/DataAccessor.h"
#include "data/DataConfig.h"
#include "data/DataReward.h"
#include "data/Localization.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "screens/startup_login/LoginSteps.h"
#include "services/ModuleServices.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr const char* kName = "SendBugWindow";

// Counts UTF-8 characters, not bytes: a byte of the form 10xxxxxx continues a character and is
// skipped. "né" is three bytes (6E C3 A9) and counts as 2.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

SendBugWindow::SendBugWindow() : answered_([] { UIManager::UIMCloseWindow(kName, true, false); }) {}

void SendBugWindow::describe(engine::TypeBuilder<SendBugWindow>& t) {
    t.inherit<Window>()
        .field("window2InputText", &SendBugWindow::window2InputText)
        .field("window2RewardText", &SendBugWindow::window2RewardText)
        .method("MakeSureBtn", &SendBugWindow::MakeSureBtn)
        .method("CloseWindow", &SendBugWindow::CloseWindow);
}

void SendBugWindow::open(const WindowParams* params) {
    Messenger::AddListener(gameEventKey(GameEvents::EVT_BUG_RESPONSE), answered_);
    listening_ = true;
    Window::open(params);
    const auto& data = DataAccessor::instance();
    const auto config = data.configGetData();
    const auto rewards = data.rwdGetData();
    // If the config, the reward table or the entry is absent, the reward text stays as it was.
    if (config && rewards && config->rows().contains("bug.reward")) {
        // The configured value names a reward; only the count of its first entry is shown.
        const auto list = rewards->drbGetReward(config->GetConfigInfo("bug.reward").configValue());
        if (!list.empty() && window2RewardText)
            window2RewardText->setText(std::to_string(list.front().count));
    }
    if (auto* input = window2InputText.get()) input->setText("");
}

void SendBugWindow::close(bool) {
    // The flag keeps a close without a preceding open, or a second close, from removing a listener
    // that is not registered.
    if (listening_) Messenger::RemoveListener(gameEventKey(GameEvents::EVT_BUG_RESPONSE), answered_);
    listening_ = false;
    Window::close(false);
}

void SendBugWindow::MakeSureBtn() {
    HelperGeneral::hlpPlyButtonSound();
    auto* input = window2InputText.get();
    // An empty report is dropped without a notice.
    if (!input || input->text().empty()) return;
    // The server refuses a longer report: it is not sent, and the player keeps the text to shorten it.
    if (characters(input->text()) > kMostChars) {
        LoginSteps::showNotice(Localization::Get("ui_bug_too_long"));
        return;
    }
    if (ModuleServices* services = ModuleServices::loggedIn())
        services->socHandle.socUploadBugRequest(input->text());
    input->setText("");
}

void SendBugWindow::CloseWindow() {
    HelperGeneral::playUISound("ui_close_window", std::nullopt);
    UIManager::UIMCloseWindow(kName, true, false);
}

}  // namespace game
