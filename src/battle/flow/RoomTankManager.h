#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace game::protocol {
class RoomTank;
}

namespace game {

// Turns a list of revived tanks into revive events: the own tank's, and the others'.
class RoomTankManager : public engine::Component {
public:
    // The first one created; a later one leaves it in place.
    static inline RoomTankManager* instance = nullptr;

    ~RoomTankManager() override;
    void Awake() override;

    void RtmTankRevive(const std::vector<std::shared_ptr<protocol::RoomTank>>& tanks);

    static void describe(engine::TypeBuilder<RoomTankManager>&) {}

protected:
    bool receivesFrameCallbacks() const override { return false; }
};

}  // namespace game
