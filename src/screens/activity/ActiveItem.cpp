/*
 * Shows an activity's title in a reused list row and runs the row's callback on a tap.
 */
#include "screens/activity/ActiveItem.h"

#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "helpers/HelperGeneral.h"

namespace game {

void ActiveItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void ActiveItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<activestruct>(&value);
    // A value of another type leaves the previous title and callback in place.
    if (!row) return;
    if (auto* t = QuestName.get()) t->setText(row->title);
    method = row->method;
}

void ActiveItem::GotoBtn() {
    HelperGeneral::hlpPlyButtonSound();
    if (method) method();
}

}  // namespace game
