#pragma once
#include <cstdint>

#include "core/Callback.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace game {

// The reply to one player: his name and a line of text sent to him as a private message.
class MessageReturnWindow : public Window {
public:
    static constexpr const char* kWindowName = "MessageReturnWindow";

    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::InputField> InputMsg;
    engine::Ref<engine::ui::Button> MakesureBtn, CanelBtn;
    std::int64_t _userId = 0;

    MessageReturnWindow();
    void open(const WindowParams* params) override;
    void close(bool playTween) override;
    void sendMsg();
    void ReturnBtn();
    // The server's echo of a private message: ours to the addressee closes the dialog.
    void privateChatArrived(std::int64_t partner);

    static void describe(engine::TypeBuilder<MessageReturnWindow>& t);

private:
    Callback<std::int64_t> ptp_;
    bool sent_ = false;  // the message went: its arrival closes the dialog
    bool listening_ = false;
};

}  // namespace game
