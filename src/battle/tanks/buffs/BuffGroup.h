#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "core/Callback.h"
#include "core/ObjectCache.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "services/room_team/BuffData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A HUD row of buff icons of one tank: one pooled slot per shown buff id, from the room's buff events.
// Driver, accessory and hidden buffs get no icon.
class BuffGroup : public engine::Component {
public:
    std::int64_t receiveTrankId = 0;  // the tank whose buffs are shown; set by the owner
    engine::Ref<engine::GameObject> buffSlotPrefab;
    engine::Transform* mTrans_ = nullptr;
    std::map<std::string, engine::Ref<ObjectCache>> buffMaps_;

    BuffGroup();
    void Awake() override;
    void OnDestroy() override;

    void msgBuffAdd(BuffData buff, bool isTrigger);
    void msgBuffRemove(std::int64_t tankId, std::string buffId);
    void msgTankLeave(std::int64_t tankId);
    // Every slot back to the pool.
    void bufClean();

    static void describe(engine::TypeBuilder<BuffGroup>& t) {
        t.field("buffSlotPrefab", &BuffGroup::buffSlotPrefab).method("bufClean", &BuffGroup::bufClean);
    }

private:
    void listen(bool on);
    static void store(const engine::Ref<ObjectCache>& slot);

    bool listening_ = false;
    Callback<BuffData, bool> buffAdd_;
    Callback<std::int64_t, std::string> buffRemove_;
    Callback<std::int64_t> tankLeave_;
};

}  // namespace game
