#include "screens/friends/FriendScreen.h"

#include "engine/Debug.h"
#include "engine/ui/InputField.h"
#include "helpers/HelperGeneral.h"
#include "screens/friends/FriendQueries.h"
#include "ui/UIManager.h"

namespace game {

void FriendScreen::SerchUser() {
    HelperGeneral::hlpPlyButtonSound();
    friends::searchUser(SerchFriendInput.get());
}

void FriendScreen::RefreshAroundButton() {
    HelperGeneral::hlpPlyButtonSound();
    friends::askRandomUsers();
}

void FriendScreen::InviteBtnMethod() {
    engine::Debug::Log("friends: no channel SDK offers a network invite dialog here");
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
