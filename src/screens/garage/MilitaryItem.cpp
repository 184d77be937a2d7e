/*
 * Fills one cell of the rank list from its data row and resets the cell's scale whenever it is
 * enabled.
 */
#include "screens/garage/MilitaryItem.h"

#include "data/DataMilitary.h"
#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageIcons.h"

namespace game {

void MilitaryItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void MilitaryItem::itemRefresh(const std::any& value) {
    const auto* row = std::any_cast<std::shared_ptr<MilitaryInfo>>(&value);
    // A value of another type or a null row returns early, leaving the earlier id, icon and name
    // in place.
    if (!row || !*row) return;
    curmilitaryid = (*row)->militaryId;
    loadIcon(Icon, "icon_military", (*row)->militaryIcon);
    if (auto* t = name.get()) t->setText(Localization::Get((*row)->militaryName));
}

}  // namespace game
