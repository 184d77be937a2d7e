/*
 * Fills one pooled cell from a PartMaterialItemData. itemRefresh looks up the player's holding,
 * name and icon for an entry, and countText turns count and holding into the coloured text.
 * objEnable and objDisable bracket each use of the cell by the pool.
 */
#include "screens/upgrade_driver/PartMaterialItem.h"

#include <fmt/format.h>

#include "data/DataAccessor.h"
#include "data/DataItem.h"
#include "data/Localization.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperUtils.h"
#include "net/Player.h"
#include "protocol/account_items/user.h"
#include "screens/garage/GarageIcons.h"
#include "screens/garage/GarageUi.h"
#include "screens/upgrade_driver/PartUpgradeUi.h"
#include "ui/Window.h"

namespace game {

void PartMaterialItem::objEnable() {
    ObjectCache::objEnable();
    inUse = true;
    Window::layoutGroupsEnable(gameObject(), true);
    // A reused cell may carry a scale from its former parent, so it is reset.
    transform()->setLocalScale(glm::vec3(1));
}

void PartMaterialItem::objDisable(engine::Transform* poolroot) {
    inUse = false;
    ObjectCache::objDisable(poolroot);
}

// For an item with count 20 and 35 owned the text is "35 /20", with the colour on the 35 alone.
// Currencies show just the count, coloured by whether the holding covers it. With destroy set
// nothing is being paid, so the count takes the enough colour whatever is owned.
std::string PartMaterialItem::countText(const std::string& key, std::int64_t count, std::int64_t owned,
                                        bool destroy) {
    using part_upgrade_ui::enoughColour;
    if (destroy) return enoughColour(true, std::to_string(count));
    // Holding exactly the count is enough.
    const bool enough = owned >= count;
    if (key == "dollar" || key == "crystal") return enoughColour(enough, std::to_string(count));
    return enoughColour(enough, std::to_string(owned)) + fmt::format(" /{0}", count);
}

void PartMaterialItem::itemRefresh(const std::any& value) {
    const auto* data = std::any_cast<PartMaterialItemData>(&value);
    // A value of another type, or an empty one, leaves the cell as it was.
    if (!data) return;
    const bool destroy = data->tabString == "Destory";
    const Player* player = Player::current();
    // Each pass writes the same three widgets, so the last entry is the one that stays on view.
    for (const auto& [key, count] : data->itemdata) {
        // Without a player a currency holding stays 0, which makes a positive cost show as not
        // covered.
        std::int64_t owned = 0;
        if (key == "dollar" || key == "crystal") {
            if (player && player->user)
                owned = key == "dollar" ? player->user->dollar() : player->user->crystal();
            loadIcon(iconImg, "icon_item", key == "dollar" ? "ui_coin_more" : "ui_jewe");
            garage_ui::setText(nameTx,
                               Localization::Get(std::string_view(key == "dollar" ? "ui_coin" : "ui_jewe")));
        } else {
            const auto& items = *DataAccessor::instance().itmGetData();
            owned = HelperUtils::GetItemCount(key);
            garage_ui::setText(nameTx, fmt::format("{0}:", Localization::Get(items.datGetItemName(key))));
            const int number = HelperConversions::hlpObjectToInt(key);
            // Both ends of the range are included: 4504 loads from icon_item, 4505 from
            // icon_accessory.
            loadIcon(iconImg, number >= 4501 && number <= 4504 ? "icon_item" : "icon_accessory",
                     items.datGetItemIcon(key).value_or(""));
        }
        garage_ui::setText(countTx, countText(key, count, owned, destroy));
    }
}

void PartMaterialItem::describe(engine::TypeBuilder<PartMaterialItem>& t) {
    t.field("nameTx", &PartMaterialItem::nameTx)
        .field("countTx", &PartMaterialItem::countTx)
        .field("iconImg", &PartMaterialItem::iconImg);
}

}  // namespace game
