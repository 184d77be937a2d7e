/*
 * Fills two pooled widgets, a cost row with an icon and a number, and a floating amount with its
 * own delay component. Pooled objects are used again and again, so enabling one resets its scale,
 * while disabling one first stops what the last use may have left pending and then hands over to
 * ObjectCache.
 */
#include "screens/shop/MoneyItem.h"

#include <optional>

#include "core/DelayDestroy.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/HelperRewards.h"

namespace game {

void MoneyItem::itemRefresh(const std::any& value) {
    const auto* money = std::any_cast<MoneyItemData>(&value);
    // The cast matches only the exact type, so a value of another type leaves the row as it was.
    if (!money) return;
    std::string bundle;
    std::optional<std::string> iconName, des;
    HelperRewards::GetUnKnowIdResourceAndDes(money->type, money->count, 0, bundle, iconName, des);
    iconSlot_.load(icon, bundle, iconName.value_or(""));
    if (auto* t = count.get()) t->setText(std::to_string(money->count));
}

void MoneyItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void MoneyItem::objDisable(engine::Transform* poolroot) {
    iconSlot_.cancel();
    ObjectCache::objDisable(poolroot);
}

void MoneyItem::describe(engine::TypeBuilder<MoneyItem>& t) {
    t.field("icon", &MoneyItem::icon).field("count", &MoneyItem::count);
}

void MoneyMsg::MsgRefresh(std::int64_t count) {
    // objDisable switches both parts off, so a message taken from the pool needs this call, not
    // just objEnable, to show and start its delay.
    if (auto* o = animatObj.get()) o->SetActive(true);
    if (auto* d = DestroyObj.get()) d->setEnabled(true);
    if (auto* t = MoneyCount.get()) t->setText(std::to_string(count));
}

void MoneyMsg::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void MoneyMsg::objDisable(engine::Transform* poolroot) {
    if (auto* o = animatObj.get()) o->SetActive(false);
    if (auto* d = DestroyObj.get()) d->setEnabled(false);
    ObjectCache::objDisable(poolroot);
}

void MoneyMsg::describe(engine::TypeBuilder<MoneyMsg>& t) {
    t.field("animatObj", &MoneyMsg::animatObj)
        .field("DestroyObj", &MoneyMsg::DestroyObj)
        .field("MoneyCount", &MoneyMsg::MoneyCount);
}

}  // namespace game
