/*
 * Fills one list row with a buff's name, current value and next value, taken from the entry handed
 * to itemRefresh.
 */
#include "screens/garage/EquipInfoItem.h"

#include "data/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "screens/garage/GarageProperty.h"

namespace game {

void EquipInfoItem::objEnable() {
    ObjectCache::objEnable();
    // A reused cell may carry another scale, so it is reset on each enable.
    transform()->setLocalScale({1, 1, 1});
}

void EquipInfoItem::itemRefresh(const std::any& value) {
    const auto* entry = std::any_cast<Entry>(&value);
    // Both values are indexed below; shorter entries leave the row unchanged.
    if (!entry || entry->second.size() < 2) return;
    const auto& v = entry->second;
    if (auto* t = buffname.get()) t->setText(Localization::Get(entry->first));
    if (auto* t = buffcur.get()) t->setText("+" + GarageProperty::valueText(v[0], ""));
    // Equal values, such as 8 and 8, show "--".
    if (auto* t = buffnext.get()) t->setText(v[0] == v[1] ? "--" : "+" + GarageProperty::valueText(v[1], ""));
}

void EquipInfoItem::describe(engine::TypeBuilder<EquipInfoItem>& t) {
    t.field("buffname", &EquipInfoItem::buffname)
        .field("buffcur", &EquipInfoItem::buffcur)
        .field("buffnext", &EquipInfoItem::buffnext);
}

}  // namespace game
