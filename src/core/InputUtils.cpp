#include "core/InputUtils.h"

#include <cstdint>

#include <glm/vec2.hpp>

#include "core/ScriptBridge.h"
#include "engine/Engine.h"
#include "engine/InputAxes.h"

namespace game {
namespace {

// The scripts' key-move setting as the engine's frame saw it: asked once a frame, since the tank and
// the camera read the axes in every fixed step and the setting has no change notice of its own. A
// player who flips it sees the change from the next frame on.
struct KeyCodeMoveSetting final : engine::Facility {
    explicit KeyCodeMoveSetting(engine::Engine&) {}
    std::int64_t frame = -1;
    bool on = false;
};

bool keyCodeMove() {
    engine::Engine* engine = engine::Engine::currentOrNull();
    if (!engine) return false;  // no engine, no script machine to ask
    KeyCodeMoveSetting& setting = engine->facility<KeyCodeMoveSetting>();
    const std::int64_t frame = engine->clock().frameCount();
    if (setting.frame != frame) {
        setting.on = ScriptBridge::callBool("GameSetting.IsUseKeyCodeMove", {}, false);
        setting.frame = frame;
    }
    return setting.on;
}

float readAxis(const engine::InputAxes::Axis& axis, float& store, glm::length_t component) {
    store = keyCodeMove() ? 0.0f : axis.value();
    if (store == 0.0f && InputUtils::joystick) store = InputUtils::joystick->position()[component];
    return store;
}

}  // namespace

float InputUtils::getHorizontal() {
    static const engine::InputAxes::Axis axis = engine::InputAxes::find("Horizontal");
    return readAxis(axis, horizontal, 0);
}

float InputUtils::getVertical() {
    static const engine::InputAxes::Axis axis = engine::InputAxes::find("Vertical");
    return readAxis(axis, vertical, 1);
}

}  // namespace game
