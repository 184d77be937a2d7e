#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "ui/UiRecords.h"

namespace engine {
class GameObject;
}

namespace game {

// One line of the legion feed as the chat window shows it: a member's message or a legion event.
struct ChatLegionItemData {
    std::string eventId;
    std::string chattype;   // "chat" for a member's message, else the event kind
    std::int64_t guid = 0;  // the sender
    std::string name;
    std::string content;
    std::int32_t jobType = 0;
    std::string curCountry;
    std::int64_t curTime = 0;
    std::optional<TranslateData> translateData;
    bool isTranslated = false;
    std::int64_t militray = -1;
    engine::Ref<engine::GameObject> CenterPointerObj;  // set by the list before display
};

}  // namespace game
