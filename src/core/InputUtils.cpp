#include "core/InputUtils.h"

#include <string_view>

#include <glm/vec2.hpp>

#include "core/ScriptBridge.h"
#include "engine/InputAxes.h"

namespace game {
namespace {

float readAxis(std::string_view axis, float& store, glm::length_t component) {
    const bool keyCodeMove = ScriptBridge::callBool("GameSetting.IsUseKeyCodeMove", {}, false);
    store = keyCodeMove ? 0.0f : engine::InputAxes::GetAxis(axis);
    if (store == 0.0f && InputUtils::joystick) store = InputUtils::joystick->position()[component];
    return store;
}

}  // namespace

float InputUtils::getHorizontal() {
    return readAxis("Horizontal", horizontal, 0);
}

float InputUtils::getVertical() {
    return readAxis("Vertical", vertical, 1);
}

}  // namespace game
