/*
 * Each physics event is turned into a number, and run invokes, with the collider as argument, the
 * callbacks whose id at the same index equals it.
 */
#include "battle/flow/CollisionEventHelperEx.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {
namespace {

void run(const std::vector<int>& ids, const std::vector<engine::EventBinding>& callbacks, int id,
         const engine::Argument& argument) {
    // Lists of unequal length are cut to the shorter one: with three ids and two callbacks only
    // indices 0 and 1 are looked at.
    const std::size_t n = std::min(ids.size(), callbacks.size());
    for (std::size_t i = 0; i < n; ++i)
        if (ids[i] == id) callbacks[i].Invoke(argument);
}

}  // namespace

void CollisionEventHelperEx::ExecuteTrigger(TriggerEventType id, engine::Collider& other) {
    run(triggerEventIDs, triggerCallbacks, static_cast<int>(id), engine::Ref<engine::Object>(&other));
}

void CollisionEventHelperEx::ExecuteCollison(CollisionEventType id, const engine::Collision& contact) {
    run(collisionEventIDs, collisionCallbacks, static_cast<int>(id),
        engine::Ref<engine::Object>(static_cast<engine::Object*>(contact.collider)));
}

}  // namespace game
