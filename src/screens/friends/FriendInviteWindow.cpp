/*
 * Lists the social-network friends who can be invited, and closes two windows on a button press.
 * The list is loaded from OpenAnimationFinished, which open calls itself when there is no
 * animation, so both ways of opening lead to UIRefresh.
 */
#include "screens/friends/FriendInviteWindow.h"

#include <memory>

#include "engine/Animator.h"
#include "helpers/HelperGeneral.h"
#include "platform/BaseSocialFriend.h"
#include "screens/friends/FriendInviteItem.h"
#include "services/social/SocialManager.h"
#include "ui/ItemPanel.h"
#include "ui/UIManager.h"

namespace game {

void FriendInviteWindow::open(const WindowParams* params) {
    Window::open(params);
    // Without an opening animation the list is asked for at once.
    if (!opensAnimated()) OpenAnimationFinished();
}

void FriendInviteWindow::OpenAnimationFinished() {
    Window::OpenAnimationFinished();
    UIRefresh();
}

void FriendInviteWindow::UIRefresh() {
    SocialManager* manager = SocialManager::instance();
    auto* connector = manager ? manager->curActive() : nullptr;
    auto* panel = Items.get();
    if (!connector || !panel) return;
    const auto invitable = connector->sfGetFriendInvitableFriends();
    // With nobody to invite, the panel is left as it is rather than refreshed with an empty list.
    if (invitable.empty()) return;
    // Each friend becomes one entry of the panel data. FriendInviteItem casts it back by exact
    // type, so the element type here must match the one it expects.
    auto rows = std::make_shared<PanelData>(invitable.begin(), invitable.end());
    panel->itpRefreshItem(std::move(rows), FriendInviteItem::kTemplate, nullptr, -1, false, false);
}

void FriendInviteWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void FriendInviteWindow::describe(engine::TypeBuilder<FriendInviteWindow>& t) {
    t.inherit<Window>()
        .field("Items", &FriendInviteWindow::Items)
        .method("CloseWindow", &FriendInviteWindow::CloseWindow);
}

void FightingFriendWindow::CloseWindow() {
    HelperGeneral::hlpPlyButtonSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void FightingFriendWindow::describe(engine::TypeBuilder<FightingFriendWindow>& t) {
    t.inherit<Window>().method("CloseWindow", &FightingFriendWindow::CloseWindow);
}

}  // namespace game
