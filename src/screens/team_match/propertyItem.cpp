/*
 * Gives a newly initialised list row the same layout and scale reset as an enabled one, because
 * objInit calls objEnable.
 */
#include "screens/team_match/propertyItem.h"

#include "engine/Transform.h"
#include "helpers/HelperGeneral.h"

namespace game {

void propertyItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void propertyItem::objEnable() {
    ObjectCache::objEnable();
    HelperGeneral::hlpUILayoutGroupEnable(gameObject(), true);
    transform()->setLocalScale(glm::vec3(1));
}

}  // namespace game
