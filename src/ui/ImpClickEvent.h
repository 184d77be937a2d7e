#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace game {

// One event a click fires: the event, its arguments joined by ':', and a receiver of the by-name
// message (none: the event goes on the event bus).
struct GameEventParam {
    GameEvents gameEvent{};
    std::string eventParams;
    engine::Ref<engine::GameObject> messageToTarget;
};

// Fires its events when a press that began on the object's collider is released over it.
class ImpClickEvent : public engine::Component {
public:
    std::vector<std::shared_ptr<GameEventParam>> eventParams;  // null entries are skipped

    void OnMouseUpAsButton() { fire(); }
    // For senders of the press message: fires only for true.
    void OnPress(bool pressed) {
        if (pressed) fire();
    }

    // The event's name followed by its arguments (the trimmed text split at ':'; none when blank).
    static std::vector<std::string> eventArray(const GameEventParam& param);

    static void describe(engine::TypeBuilder<ImpClickEvent>& t);

private:
    void fire();
};

}  // namespace game
