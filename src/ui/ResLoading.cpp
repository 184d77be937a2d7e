/*
 * Opening sets a deadline that Update checks, while enabling and disabling the window switch the
 * main canvas's raycaster off and on. A negative closeAt_ means no deadline is running.
 */
#include "ui/ResLoading.h"

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/UIManager.h"

namespace game {

void ResLoading::open(const WindowParams* params) {
    Window::open(params);
    closeAt_ = gameObject()->engine().clock().time() + kMaxSeconds;
}

void ResLoading::Update() {
    if (closeAt_ >= 0 && gameObject()->engine().clock().time() >= closeAt_) onDelayClose();
}

void ResLoading::onDelayClose() {
    // Cleared before closing, so Update cannot fire again.
    closeAt_ = -1;
    engine::Debug::LogWarning("ResLoading still shown after 10 s: closed");
    UIManager::UIMCloseLoading(false);
}

void ResLoading::OnEnable() {
    blockTouches(true);
}

void ResLoading::OnDisable() {
    blockTouches(false);
    // A normal close must also cancel the deadline.
    closeAt_ = -1;
}

void ResLoading::blockTouches(bool block) {
    if (auto* canvas = engine::GameObject::Find("UIRoot/Canvas"))
        if (auto* caster = canvas->GetComponent<engine::ui::GraphicRaycaster>()) caster->setEnabled(!block);
}

}  // namespace game
