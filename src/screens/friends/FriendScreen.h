#pragma once
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class InputField;
}

namespace game {

// What both friends windows do alike: the search box, the sounds, the invite and return buttons, and the
// hide and show animations when another window covers them and closes again.
class FriendScreen : public Window {
public:
    engine::Ref<engine::ui::InputField> SerchFriendInput;

    void ChangeShowHigh() override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override;

    void SerchUser();
    void RefreshAroundButton();
    void InviteBtnMethod();
    void ReturnBtn();
    void ClickTipSound();
    void PlyButtonSound();

    template <class T>
    static void describeScreen(engine::TypeBuilder<T>& t) {
        t.template inherit<Window>()
            .field("SerchFriendInput", &T::SerchFriendInput)
            .method("SerchUser", &T::SerchUser)
            .method("RefreshAroundButton", &T::RefreshAroundButton)
            .method("InviteBtnMethod", &T::InviteBtnMethod)
            .method("ReturnBtn", &T::ReturnBtn)
            .method("ClickTipSound", &T::ClickTipSound)
            .method("PlyButtonSound", &T::PlyButtonSound);
    }
};

}  // namespace game
