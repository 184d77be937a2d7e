/*
 * Publishes the level's register through an engine facility, from Awake until OnDestroy, so that
 * the minimap can find its data.
 */
#include "battle/flow/minimap/MinimapRegister.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace game {
namespace {

struct RegisterSlot : engine::Facility {
    explicit RegisterSlot(engine::Engine&) {}
    engine::Ref<MinimapRegister> level;
};

}  // namespace

MinimapRegister* MinimapRegister::instance() {
    engine::Engine* world = engine::Engine::currentOrNull();
    return world ? world->facility<RegisterSlot>().level.get() : nullptr;
}

void MinimapRegister::Awake() {
    gameObject()->engine().facility<RegisterSlot>().level = this;
}

void MinimapRegister::OnDestroy() {
    auto& slot = gameObject()->engine().facility<RegisterSlot>();
    // A register that woke later may hold the slot by now and must not be cleared.
    if (slot.level.get() == this) slot.level = nullptr;
}

}  // namespace game
