/*
 * Shows one selectable legion icon and hands its name to the callback that came with the row data.
 * itemRefresh must run before a press has an effect, since SelectIconBtn does nothing until a
 * callback is set.
 */
#include "screens/legion/LegionIconItem.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "screens/legion/LegionScreen.h"

namespace game {

void LegionIconItem::objEnable() {
    ObjectCache::objEnable();
    if (mTrans) mTrans->setLocalScale(glm::vec3(1.0f));
}

void LegionIconItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<LegionIconItemData>(&value);
    if (!row) return;
    setMethod = row->setMethod;
    iconIndex = row->iconName;
    legion_screen::loadLegionIcon(iconImg, iconIndex);
}

void LegionIconItem::SelectIconBtn() {
    if (setMethod) setMethod(iconIndex);
}

void LegionIconItem::describe(engine::TypeBuilder<LegionIconItem>& t) {
    t.field("iconImg", &LegionIconItem::iconImg).method("SelectIconBtn", &LegionIconItem::SelectIconBtn);
}

}  // namespace game
