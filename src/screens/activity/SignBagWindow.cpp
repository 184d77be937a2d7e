/*
 * Switches off the tab's notice when either page is tapped; the advert page then also shows the
 * advert of the activity id it is given.
 */
#include "screens/activity/SignBagWindow.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "screens/activity/AdIconContent.h"
#include "screens/activity/SignInUi.h"

namespace game {

void SignBagWindow::TapRefresh(const std::string&) {
    // The returned function can be empty, so it is tested before the call.
    if (auto notice = signin::paneNotice(*this)) notice(false);
}

void SignAdWindow::TapRefresh(const std::string& parameter) {
    // The base runs first, so the notice goes off even when no advert is found.
    SignBagWindow::TapRefresh(parameter);
    if (auto* content = iconcontent.get(); content && !content->showActivity(parameter, 0))
        Logger::LogWarning("advert page: activity " + parameter + " has no advert", "yellow");
}

void SignAdWindow::describe(engine::TypeBuilder<SignAdWindow>& t) {
    t.inherit<SignBagWindow>().field("iconcontent", &SignAdWindow::iconcontent);
}

void SignBagWindow::describe(engine::TypeBuilder<SignBagWindow>& t) {
    t.inherit<SignInPaneWindow>().method("TapRefresh", &SignBagWindow::TapRefresh);
}

}  // namespace game
