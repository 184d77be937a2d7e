#pragma once
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class InputField;
}

namespace game {

namespace protocol {
class User;
}

// What both friends windows do alike: the search box, the sounds, the invite and return buttons, and the
// hide and show animations when another window covers them and closes again; while open, both follow
// the friend lists, the linked network's friends, the random players and the online states.
class FriendScreen : public Window {
public:
    using Users = std::vector<std::shared_ptr<protocol::User>>;

    engine::Ref<engine::ui::InputField> SerchFriendInput;

    FriendScreen();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;

    void ChangeShowHigh() override;
    void ChangeOpenOtherHigh(engine::GameObject* opening) override;
    void ChangeOpenOtherEqual(engine::GameObject* opening) override;

    void SerchUser();
    void RefreshAroundButton();
    void InviteBtnMethod();
    void ReturnBtn();
    void ClickTipSound();
    void PlyButtonSound();

    virtual void friendListRefresh(int kind) = 0;
    virtual void msgFacebooFriendUpdate() = 0;
    virtual void playerListRefresh(const Users& users) = 0;
    virtual void OnLineState() = 0;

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

protected:
    // Further events of one window, subscribed and dropped with the shared ones.
    virtual void listenMore(bool /*on*/) {}

private:
    void listen(bool on);

    Callback<int> friendList_;
    Callback<> facebook_, onlineState_;
    Callback<Users> randomPlayers_;
    bool listening_ = false;
};

}  // namespace game
