#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "ui/UiRecords.h"

namespace engine {
class GameObject;
}

namespace game::protocol {
class Chat;
}

namespace game {

// One chat entry, shared by the service's list, the screens' copies and the rows, so a translation set
// through one is seen by all.
class ChatData {
public:
    ChatData(std::int32_t chatId, std::shared_ptr<protocol::Chat> chatData,
             std::optional<TranslateData> translateData, bool isTranslated, std::int32_t type,
             engine::Ref<engine::GameObject> CenterPointerObj)
        : chatId(chatId),
          chatData(std::move(chatData)),
          translateData(std::move(translateData)),
          isTranslated(isTranslated),
          type(type),
          CenterPointerObj(std::move(CenterPointerObj)) {}

    std::int32_t chatId = 0;
    std::shared_ptr<protocol::Chat> chatData;
    std::optional<TranslateData> translateData;
    bool isTranslated = false;
    std::int32_t type = 0;
    engine::Ref<engine::GameObject> CenterPointerObj;
};

}  // namespace game
