/*
 * Shows or hides a page dot's mark and keeps the pooled dot at unit scale.
 */
#include "screens/activity/ShowADActiveSignItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void ShowADActiveSignItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    // Gives a newly initialised dot the same scale reset.
    objEnable();
}

void ShowADActiveSignItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void ShowADActiveSignItem::itemRefresh(const std::any& value) {
    const auto* on = std::any_cast<bool>(&value);
    // A value that is not a bool leaves the mark unchanged.
    if (auto* icon = IsOnIcon.get(); icon && on) icon->SetActive(*on);
}

}  // namespace game
