#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "battle/tanks/buffs/BuffSlots.h"
#include "core/ObjectCache.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine::ui {
class Image;
}

namespace game {

class CDComponent;

// A buff icon of a tank's buff group: the icon and a ring that empties, on the room clock, until
// the buff ends; then it tells the group.
class BuffSlot : public ObjectCache {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<CDComponent> cdObj;
    std::string buffId;
    std::int64_t buffUserId = 0;
    BuffSlots::Finished finsihedCallback_;

    void bufRefresh(const BuffData& buff, BuffSlots::Finished finsihedCallback);
    // A buff that comes again restarts the ring from its new end, even while the old ring runs: a
    // refreshed buff would otherwise be reported ended with time still left on it.
    void bufCDUpdate(const BuffData& buff);

    void objInit(const std::string& key) override;
    void objEnable() override;
    void objDisable(engine::Transform* poolroot) override;

    static void describe(engine::TypeBuilder<BuffSlot>& t);
};

// The buff groups' slots as the battle reaches them: the `BuffSlot` on each slot object.
class BuffSlotService final : public BuffSlots {
public:
    void bufRefresh(engine::GameObject& slot, const BuffData& buff, Finished finished) override;
    void bufCDUpdate(engine::GameObject& slot, const BuffData& buff) override;
};

}  // namespace game
