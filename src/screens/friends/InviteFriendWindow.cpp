/*
 * Lists the network friends who can be invited now and closes the window on request; a small
 * component beside it starts a script-driven pane. open stores the object to show again on exit,
 * then uirefresh filters the friends and fills the panel in one go.
 */
#include "screens/friends/InviteFriendWindow.h"

#include <memory>

#include "engine/GameObject.h"
#include "helpers/HelperGeneral.h"
#include "lua/LuaCommonUI.h"
#include "lua/LuaManager.h"
#include "lua/Util.h"
#include "protocol/account_items/user.h"
#include "screens/friends/InvitefriendItem.h"
#include "services/ModuleServices.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

// Needs no window, as the friends come in as an argument. Entries without a user are dropped, and
// without a manager the state already in the entry decides.
std::vector<SocialUserData> InviteFriendWindow::invitable(const std::vector<SocialUserData>& installed) {
    const SocialManager* manager = SocialManager::instance();
    std::vector<SocialUserData> out;
    // Taken by value because the state is overwritten and the entry then moved out; the caller's
    // list stays as it was.
    for (auto friendData : installed) {
        if (!friendData.user) continue;
        // The cache's state is the latest the server told.
        if (manager)
            if (const auto cached = manager->getSocialUser(std::to_string(friendData.user->id()));
                cached.user)
                friendData.onLineState = cached.onlineState;
        // An exact match, so a friend in any other state is left out.
        if (friendData.onLineState == SocialManager::SOS_ONLINE) out.push_back(std::move(friendData));
    }
    return out;
}

void InviteFriendWindow::open(const WindowParams* params) {
    Window::open(params);
    lockRootObj = paramObject(params, "lockRoot");
    uirefresh();
}

// Rebuilds the whole list each time and does nothing until both services and panel exist.
void InviteFriendWindow::uirefresh() {
    auto* services = ModuleServices::current();
    auto* panel = Items.get();
    if (!services || !panel) return;
    const auto friends = invitable(services->socHandle.getfriendlist());
    auto rows = std::make_shared<PanelData>(friends.begin(), friends.end());
    panel->itpRefreshItem(std::move(rows), InvitefriendItem::kTemplate, nullptr, -1, false, false);
}

// The stored object is made visible before the window closes, so the opener's view is back by
// then.
void InviteFriendWindow::exitButton() {
    if (auto* root = lockRootObj.get()) root->SetActive(true);
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), false, false);
}

// lockRootObj is not registered, because it comes from the parameters of open.
void InviteFriendWindow::describe(engine::TypeBuilder<InviteFriendWindow>& t) {
    t.inherit<Window>()
        .field("Items", &InviteFriendWindow::Items)
        .method("uirefresh", &InviteFriendWindow::uirefresh)
        .method("exitButton", &InviteFriendWindow::exitButton);
}

void InviteFriendPart::Awake() {
    // Through the script loader, which runs only the verified script bundles.
    if (LuaManager* manager = Util::luaManager(); manager && luapart) manager->Require(kModule);
}

// Relies on Awake having loaded the module; the engine runs Awake before Start.
void InviteFriendPart::Start() {
    if (auto* part = luapart.get()) part->itemRefresh(initparttype);
}

void InviteFriendPart::describe(engine::TypeBuilder<InviteFriendPart>& t) {
    t.field("luapart", &InviteFriendPart::luapart).field("initparttype", &InviteFriendPart::initparttype);
}

}  // namespace game
