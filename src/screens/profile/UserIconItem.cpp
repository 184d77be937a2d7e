/*
 * Fills a pooled row of the photo choice with one photo id and its picture, and ties its toggle to
 * the list's group.
 */
#include "screens/profile/UserIconItem.h"

#include "core/ClientConfig.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "screens/team_match/TeamMatchUi.h"

namespace game {

void UserIconItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale({1, 1, 1});
}

void UserIconItem::objDisable(engine::Transform* poolroot) {
    ObjectCache::objDisable(poolroot);
    // A row goes back to the pool unselected; otherwise its next use could start as chosen.
    if (auto* toggle = ItemToggle.get()) toggle->setIsOn(false);
}

void UserIconItem::itemRefresh(const std::any& value) {
    const auto* photo = std::any_cast<std::string>(&value);
    if (!photo) return;
    ItemIconName = *photo;
    // The nearest ToggleGroup above the row is taken, so the row must already sit under the list.
    if (auto* toggle = ItemToggle.get())
        for (auto* up = transform()->parent(); up; up = up->parent())
            if (auto* group = up->gameObject()->GetComponent<engine::ui::ToggleGroup>()) {
                toggle->setGroup(group);
                break;
            }
    team_match::loadSprite(UserIcon, ClientConfig::RES_KEY_UI_PORTRAIT, ItemIconName);
}

void UserIconItem::describe(engine::TypeBuilder<UserIconItem>& t) {
    t.field("UserIcon", &UserIconItem::UserIcon).field("ItemToggle", &UserIconItem::ItemToggle);
}

}  // namespace game
