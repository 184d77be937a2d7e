/*
 * Lets the player pick a reason and sends one report about a chat line. open takes the reported
 * guid and text from the parameters, UIrefresh fills the list, and a chosen row calls
 * SelectMethod, which keeps the reason in type until reportBtn sends it.
 */
#include "screens/chat/ChatExampleWindow.h"

#include <any>

#include "data/DataAccessor.h"
#include "data/DataChatRule.h"
#include "data/Localization.h"
#include "engine/Animator.h"
#include "screens/chat/ChatExampleItem.h"
#include "screens/chat/ChatRows.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/ChatCaster.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

void ChatExampleWindow::open(const WindowParams* params) {
    Window::open(params);
    guid = numberParam(params, "id");
    content = paramOr<std::string>(params, "content", "");
    // The reason and the sent flag are reset, so a choice or report from an earlier opening does
    // not carry over.
    type = 0;
    sent_ = false;
    if (!opensAnimated()) OpenAnimationFinished();
}

void ChatExampleWindow::UIrefresh() {
    auto* list = itp.get();
    auto rules = DataAccessor::instance().chatRuleGetData();
    if (!list || !rules) return;
    auto rows = std::make_shared<PanelData>();
    // The rows share this one handler, so the latest choice replaces the one before it.
    const Callback<std::int32_t> select =
        Callback<std::int32_t>::bind(this, &ChatExampleWindow::SelectMethod);
    for (const auto& rule : rules->GetChatRuleInfoSortList())
        rows->emplace_back(ChatExampleItemData{rule, select});
    list->itpRefreshItem(rows, kReason, nullptr, -1, false, false);
}

void ChatExampleWindow::reportBtn() {
    // A double tap sends one report.
    if (sent_) return;
    sent_ = true;
    if (auto* chat = chatService()) chat->sevChatReportRequest(guid, type, content);
    // CloseWindow closes whichever window is on top, so it has to run before inform puts up its
    // notice.
    CloseWindow();
    team_match::inform(Localization::Get("ui_chatrule_report_success"), "ui_makesure", nullptr, false);
    ChatCaster::reportTime = chatClockSeconds();
}

void ChatExampleWindow::CloseWindow() {
    UIManager::UIMCloseTopWindow(false, true, false);
}

void ChatExampleWindow::describe(engine::TypeBuilder<ChatExampleWindow>& t) {
    t.inherit<Window>()
        .field("itp", &ChatExampleWindow::itp)
        .method("reportBtn", &ChatExampleWindow::reportBtn)
        .method("CloseWindow", &ChatExampleWindow::CloseWindow);
}

}  // namespace game
