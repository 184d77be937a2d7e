#pragma once
#include "engine/Component.h"

namespace game {

// Ties the event bus to the application's life: kept across levels, it empties the bus when it goes
// away (application shutdown).
class MessengerHelper : public engine::Component {
public:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace game
