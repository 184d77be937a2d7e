#pragma once
#include <functional>
#include <string>

#include "services/room_team/BuffData.h"

namespace engine {
class GameObject;
}

namespace game {

// What a buff icon row needs of the battle screen's icon slots (`BuffSlot` on each pooled slot object).
// Absent: the slot object is placed but shows no icon or timer, and never reports its end.
class BuffSlots {
public:
    static constexpr const char* kServiceName = "battle HUD buff slots";
    using Finished = std::function<void(const std::string& buffId)>;
    virtual ~BuffSlots() = default;
    // Shows the buff's icon on the slot and starts its timer; `finished` runs when the timer ends.
    virtual void bufRefresh(engine::GameObject& slot, const BuffData& buff, Finished finished) = 0;
    // Restarts the slot's timer from the record's end and cooldown times.
    virtual void bufCDUpdate(engine::GameObject& slot, const BuffData& buff) = 0;
};

}  // namespace game
