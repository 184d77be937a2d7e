#pragma once
#include <memory>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/Window.h"

namespace engine::ui {
class Text;
}

namespace game {

namespace protocol {
class Mail;
}

// One mail read in full: its title, sender, age and text. It only shows the mail; claims and the
// read state stay with the mailbox.
class MailContentWindow : public Window {
public:
    static constexpr const char* kWindowName = "MailContentWindow";

    engine::Ref<engine::ui::Text> titleTx, senderTx, timeTx, contentTx;
    std::shared_ptr<protocol::Mail> curmail;

    // "Mail": the std::shared_ptr<protocol::Mail> shown.
    void open(const WindowParams* params) override;
    // The close button.
    void CloseBtn();

    static void describe(engine::TypeBuilder<MailContentWindow>& t);
};

}  // namespace game
