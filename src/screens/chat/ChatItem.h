#pragma once
#include <any>
#include <memory>
#include <string>

#include "core/Callback.h"
#include "screens/chat/ChatRowBase.h"

namespace game::protocol {
class Chat;
}

namespace game {

class ChatData;

// One entry of the world, team or private channel: sender, flag, VIP, rank or season icon, age and
// text. The text opens the message menu, the sender button the player menu.
class ChatItem : public ChatRowBase {
public:
    engine::Ref<engine::GameObject> VipPart, photoobj, downLine, militaryObj;
    engine::Ref<engine::ui::Image> Vipicon, military;
    engine::Ref<engine::ui::Text> curtimeTx;
    std::shared_ptr<ChatData> curChatData;
    std::shared_ptr<protocol::Chat> curChat;
    std::int32_t type = 0;

    ChatItem();
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;
    // A shared_ptr<ChatData>.
    void itemRefresh(const std::any& value) override;
    void TranslateBarAppear() override;
    void WatchUser();
    void TranslateLoading(std::string id, bool on);
    void TranslateChat(std::string id, std::string text);

    static void describe(engine::TypeBuilder<ChatItem>& t);

protected:
    std::string lineId() const override;

private:
    Callback<std::string, bool> loading_;
    Callback<std::string, std::string> translated_;
};

}  // namespace game
