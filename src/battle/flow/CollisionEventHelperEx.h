#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/EventBinding.h"
#include "engine/TypeRegistry.h"

namespace game {

// Turns the physics contacts of its object into the callbacks listed in scene data. Entries are the
// pairs (ids[i], callbacks[i]) of each list; a trigger callback gets the other collider, a collision
// callback the other collider of the contact.
class CollisionEventHelperEx : public engine::Component {
public:
    enum class TriggerEventType { ET_Trigger_Enter = 0, ET_Trigger_Stay = 1, ET_Trigger_Leave = 2 };
    enum class CollisionEventType { ET_Collision_Enter = 0, ET_Collision_Stay = 1, ET_Collision_Leave = 2 };

    std::vector<int> triggerEventIDs;
    std::vector<engine::EventBinding> triggerCallbacks;
    std::vector<int> collisionEventIDs;
    std::vector<engine::EventBinding> collisionCallbacks;

    // Runs the callbacks of every entry of that kind, in list order.
    void ExecuteTrigger(TriggerEventType id, engine::Collider& other);
    void ExecuteCollison(CollisionEventType id, const engine::Collision& contact);

    void OnTriggerEnter(engine::Collider& other) override {
        ExecuteTrigger(TriggerEventType::ET_Trigger_Enter, other);
    }
    void OnTriggerStay(engine::Collider& other) override {
        ExecuteTrigger(TriggerEventType::ET_Trigger_Stay, other);
    }
    // Reached only by explicit callers.
    void OnTriggerLeave(engine::Collider& other) {
        ExecuteTrigger(TriggerEventType::ET_Trigger_Leave, other);
    }

    static void describe(engine::TypeBuilder<CollisionEventHelperEx>& t) {
        t.field("triggerEventIDs", &CollisionEventHelperEx::triggerEventIDs)
            .field("triggerCallbacks", &CollisionEventHelperEx::triggerCallbacks)
            .field("collisionEventIDs", &CollisionEventHelperEx::collisionEventIDs)
            .field("collisionCallbacks", &CollisionEventHelperEx::collisionCallbacks);
    }
};

}  // namespace game
