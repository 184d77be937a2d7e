/*
 * Fills one cell of the star-up window's item panel from a StarUpItemInfo: the icon, and a
 * held/needed count coloured by whether the player has enough.
 */
#include "screens/upgrade_driver/StarUpItem.h"

#include <fmt/format.h>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "screens/upgrade_driver/StarUpWindow.h"

namespace game {

void StarUpItem::objEnable() {
    ObjectCache::objEnable();
    // Each enable sets the scale back to 1, so one left from earlier use is dropped.
    transform()->setLocalScale(glm::vec3(1));
}

void StarUpItem::itemRefresh(const std::any& value) {
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing, and the cell then stays as it was.
    const auto* info = std::any_cast<StarUpItemInfo>(&value);
    if (!info) return;
    loadIcon(ItemIcon, "icon_item", info->ImageName);
    garage_ui::setText(CountText, part_upgrade_ui::enoughColour(
                                      info->HasItemCount >= info->NeedItemCount,
                                      fmt::format("{0}/{1}", info->HasItemCount, info->NeedItemCount)));
}

void StarUpItem::describe(engine::TypeBuilder<StarUpItem>& t) {
    t.field("ItemIcon", &StarUpItem::ItemIcon).field("CountText", &StarUpItem::CountText);
}

}  // namespace game
