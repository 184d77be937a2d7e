/*
 * Raises the template-bound events, then lets the pool base switch the sub-page on or off.
 */
#include "ui/WindowCache.h"

#include "engine/Transform.h"

namespace game {

void WindowCache::objEnable() {
    showmethod.Invoke();
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void WindowCache::objDisable(engine::Transform* poolroot) {
    hidmethod.Invoke();
    ObjectCache::objDisable(poolroot);
}

void WindowCache::uiRefresh(const std::string& parameter, Notice notice) {
    // Set only while the handler runs, so notice() is empty afterwards.
    notice_ = std::move(notice);
    method.Invoke(engine::Argument(parameter));
    notice_ = nullptr;
}

}  // namespace game
