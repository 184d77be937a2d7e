#pragma once
#include <any>
#include <memory>

#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "ui/IPanelItem.h"

namespace engine::ui {
class Text;
}

namespace game {

namespace protocol {
class Chat;
}

// One received message: its sender and age; a tap shows its text, the reply button answers the sender.
class MessageItem : public ObjectCache, public IPanelItem {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Panel/MessageItem";

    engine::Ref<engine::ui::Text> title, time;
    std::shared_ptr<protocol::Chat> curChat;

    // A std::shared_ptr<protocol::Chat>.
    void itemRefresh(const std::any& value) override;
    void objEnable() override;
    void OnClickItem();
    void ReturnChat();
    // Deleting a message is not offered: the button only answers with its sound.
    void DelChat();

    static void describe(engine::TypeBuilder<MessageItem>& t);
};

}  // namespace game
