/*
 * Flips a saved on/off preference on a button press, tells the server the new state and shows or
 * hides a mark to match.
 */
#include "ui/ShowSelf.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "net/LoginCaster.h"

namespace game {

void ShowSelf::describe(engine::TypeBuilder<ShowSelf>& t) {
    t.field("ShowSelfIsonIcon", &ShowSelf::ShowSelfIsonIcon).method("ShowSelfBtn", &ShowSelf::ShowSelfBtn);
}

void ShowSelf::showMark() {
    if (auto* mark = ShowSelfIsonIcon.get()) mark->gameObject()->SetActive(isShowSelf);
}

void ShowSelf::Start() {
    // A stored value other than 1 counts as off.
    isShowSelf = engine::PlayerPrefs::GetInt("PPF_ADDRESS_USE", 1) == 1;
    showMark();
}

void ShowSelf::ShowSelfBtn() {
    if (isShowSelf) {
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 0);
        isShowSelf = false;
    } else {
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_USE", 1);
        // Cleared before the address check, so the flag is already 0 when the check starts.
        engine::PlayerPrefs::SetInt("PPF_ADDRESS_POSITION_EXIST", 0);
        isShowSelf = true;
        LoginCaster::lgcCheckAddress();
    }
    LoginCaster::sevUserPositionOpenRequest(isShowSelf);
    showMark();
}

}  // namespace game
