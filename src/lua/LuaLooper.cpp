/*
 * Turns the component's frame hooks into script calls, so Update runs "UpdateBeat.Fire" with the
 * clock's delta time; beats are dropped while the manager is gone or its state is closed.
 */
#include "lua/LuaLooper.h"

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "lua/LuaManager.h"

namespace game {

void LuaLooper::Update() {
    fire("UpdateBeat");
}
void LuaLooper::LateUpdate() {
    fire("LateUpdateBeat");
}
void LuaLooper::FixedUpdate() {
    fire("FixedUpdateBeat");
}

void LuaLooper::fire(const char* beat) {
    auto* manager = manager_.get();
    if (!manager || !manager->running()) return;
    manager->callByName(std::string(beat) + ".Fire", {LuaValue(engine::Engine::currentClock().deltaTime())},
                        0);
}

}  // namespace game
