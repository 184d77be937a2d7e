#include "screens/activity/SignBagWindow.h"

#include "engine/GameObject.h"
#include "screens/activity/SignInUi.h"

namespace game {

void SignBagWindow::TapRefresh(const std::string&) {
    if (auto notice = signin::paneNotice(*this)) notice(false);
}

void SignBagWindow::describe(engine::TypeBuilder<SignBagWindow>& t) {
    t.inherit<SignInPaneWindow>().method("TapRefresh", &SignBagWindow::TapRefresh);
}

}  // namespace game
