/*
 * Writes the title, sender, age and text of one mail into labels when the window opens. It uses
 * the same mail helpers as the list rows, so a mail reads alike in both places. The age is worked
 * out once in open and does not run on while the window is shown.
 */
#include "screens/mail/MailContentWindow.h"

#include "data/HelperTimeTexts.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"
#include "protocol/social_activity/social_records.h"
#include "screens/mail/MailItem.h"
#include "screens/team_match/TeamMatchUi.h"
#include "ui/UIManager.h"

namespace game {

using namespace team_match;

void MailContentWindow::open(const WindowParams* params) {
    Window::open(params);
    curmail = paramOr<std::shared_ptr<protocol::Mail>>(params, "Mail", nullptr);
    // By now the base window is already open, so without a mail it still appears, with its labels
    // left untouched.
    if (!curmail) return;
    setText(titleTx, mail::titleText(curmail->title()));
    setText(senderTx, mail::senderText(*curmail));
    setText(timeTx, HelperTimeTexts::hlpGetPassTimeFormat(mail::secondsSince(curmail->stime())));
    // The text follows the title's rule: a key of our languages, then what fills its "{n}".
    setText(contentTx, mail::titleText(curmail->content()));
}

void MailContentWindow::CloseBtn() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void MailContentWindow::describe(engine::TypeBuilder<MailContentWindow>& t) {
    t.inherit<Window>()
        .field("titleTx", &MailContentWindow::titleTx)
        .field("senderTx", &MailContentWindow::senderTx)
        .field("timeTx", &MailContentWindow::timeTx)
        .field("contentTx", &MailContentWindow::contentTx)
        .method("CloseBtn", &MailContentWindow::CloseBtn);
}

}  // namespace game
