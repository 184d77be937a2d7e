/*
 * Draws one cell of the hiring needs that DriverMaxWindow::drawUnowned lists, with an icon that is
 * hidden for a free price.
 */
#include "screens/upgrade_driver/DriverNeedItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageIcons.h"

namespace game {

void DriverNeedItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void DriverNeedItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast yields null for another type, so a foreign value leaves the
    // cell unchanged.
    const auto* need = std::any_cast<DriverNeedStruct>(&value);
    if (!need) return;
    if (auto* icon = Icon.get()) {
        icon->gameObject()->SetActive(!need->isfree);
        loadIcon(Icon, "icon_item", need->Icon);
    }
    if (auto* count = Count.get()) count->setText(need->CountDes);
}

void DriverNeedItem::describe(engine::TypeBuilder<DriverNeedItem>& t) {
    t.field("Icon", &DriverNeedItem::Icon).field("Count", &DriverNeedItem::Count);
}

}  // namespace game
