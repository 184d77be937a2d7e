/*
 * Base of the friends windows: it ties four game events to virtual handlers for as long as the
 * window is open, and carries the shared buttons and animations. open and close both go through
 * listen, which keeps the subscriptions balanced. The derived window decides what each event
 * refreshes.
 */
#include "screens/friends/FriendScreen.h"

#include "core/GameEventListeners.h"
#include "core/GameEvents.h"
#include "engine/Debug.h"
#include "engine/ui/InputField.h"
#include "helpers/HelperGeneral.h"
#include "screens/friends/FriendInviteWindow.h"
#include "screens/friends/FriendQueries.h"
#include "screens/team_match/TeamMatchUi.h"
#include "services/social/SocialManager.h"
#include "ui/UIManager.h"

namespace game {

// The lambdas call pure virtual handlers, which is fine because nothing is subscribed until open,
// when the derived object is complete.
FriendScreen::FriendScreen()
    : friendList_(Callback<int>([this](int kind) { friendListRefresh(kind); })),
      facebook_(Callback<>([this] { msgFacebooFriendUpdate(); })),
      onlineState_(Callback<>([this] { OnLineState(); })),
      randomPlayers_(Callback<Users>([this](const Users& users) { playerListRefresh(users); })) {
    WindowLevel = 25;
}

void FriendScreen::listen(bool on) {
    // Opening an open window or closing a closed one changes nothing here, so no handler is
    // subscribed twice. listenMore is covered by the same check.
    if (listening_ == on) return;
    listening_ = on;
    listenGameEvent(on, GameEvents::EVT_FRIEND_LIST, friendList_);
    listenGameEvent(on, GameEvents::EVT_SOCIAL_FB_FRIEND_INIT, facebook_);
    listenGameEvent(on, GameEvents::EVT_FOUCE_RANDOM_PLAYER, randomPlayers_);
    listenGameEvent(on, GameEvents::EVT_FOUCE_PLAYER_STATE_UPDATE, onlineState_);
    listenMore(on);
}

void FriendScreen::open(const WindowParams* params) {
    // Subscribed before the base opens, so an event raised during opening already reaches the
    // window.
    listen(true);
    Window::open(params);
}

void FriendScreen::close(bool playTween) {
    // Unsubscribed before the base closes, so events raised while closing no longer refresh the
    // lists.
    listen(false);
    Window::close(playTween);
}

void FriendScreen::SerchUser() {
    HelperGeneral::hlpPlyButtonSound();
    friends::searchUser(SerchFriendInput.get());
}

void FriendScreen::RefreshAroundButton() {
    HelperGeneral::hlpPlyButtonSound();
    friends::askRandomUsers();
}

void FriendScreen::InviteBtnMethod() {
    // The network's invite dialog: its friends who do not play yet, once the network is logged in.
    if (const SocialManager* manager = SocialManager::instance(); manager && manager->isLogin())
        team_match::openWindow(FriendInviteWindow::kWindowName);
    else
        engine::Debug::Log("friends: the social network is not logged in, so nobody can be invited");
}

void FriendScreen::ReturnBtn() {
    HelperGeneral::hlpPlyCloseBtnSound();
    UIManager::UIMCloseWindow(windowName(), true, false);
}

void FriendScreen::ClickTipSound() {
    HelperGeneral::playUISound("ui_table", std::nullopt);
}

void FriendScreen::PlyButtonSound() {
    HelperGeneral::hlpPlyButtonSound();
}

// Besides hiding, this variant empties the search box; ChangeOpenOtherHigh keeps the typed text
// for when ChangeShowHigh plays the window in again.
void FriendScreen::ChangeOpenOtherEqual(engine::GameObject*) {
    if (auto* input = SerchFriendInput.get()) input->setText("");
    playAnimation(AnimatNameHid);
}

void FriendScreen::ChangeOpenOtherHigh(engine::GameObject*) {
    playAnimation(AnimatNameHid);
}

void FriendScreen::ChangeShowHigh() {
    playAnimation(AnimatNameIn);
}

}  // namespace game
