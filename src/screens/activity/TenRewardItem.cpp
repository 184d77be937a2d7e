/*
 * Turns a reward text into an icon, a tint and a count on a pooled row. itemRefresh splits the
 * text and LoadIcon picks the icon source by item type. Drivers and accessories get tint and count
 * together with their sprite, while other items get them at once. The counter shown_ ties each
 * late sprite to the refresh that asked for it.
 */
#include "screens/activity/TenRewardItem.h"

#include <fmt/format.h>

#include "core/HelperConversions.h"
#include "data/DataAccessor.h"
#include "data/DataAccessory.h"
#include "data/DataConfig.h"
#include "data/DataDriver.h"
#include "data/DataItem.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "helpers/HelperItems.h"
#include "helpers/TankUtils.h"
#include "protocol/room/RoomTexts.h"

namespace game {

void TenRewardItem::objInit(const std::string& key) {
    ObjectCache::objInit(key);
    objEnable();
}

void TenRewardItem::objEnable() {
    transform()->setLocalScale(glm::vec3(1.0f));
    ObjectCache::objEnable();
}

void TenRewardItem::itemRefresh(const std::any& value) {
    const auto* text = std::any_cast<std::string>(&value);
    if (!text) return;
    const auto parts = protocol::RoomTexts::split(*text);
    // The star comes before the count here: "12_3_5" is item 12 with star 3 and count 5. A text
    // with fewer than three parts leaves the row as it was, and further parts are ignored.
    if (parts.size() < 3) return;
    const std::string id(parts[0]);
    LoadIcon(HelperItems::hlpGetItemType(id), id, std::string(parts[1]), std::string(parts[2]));
}

void TenRewardItem::LoadIcon(const std::string& path, const std::string& iconName, const std::string& star,
                             const std::string& count) {
    const auto& data = DataAccessor::instance();
    // Star 3 gives colour 2; stars 1 and 0 both give colour 0.
    const int colour = colourIndex(HelperConversions::hlpObjectToInt(star));
    // The tint and the count land with the sprite, and only while the row still shows this reward: a
    // pooled row refreshed for another reward meanwhile keeps what that one showed.
    const std::uint64_t mine = ++shown_;
    // Builds the sprite callback in two steps: the slot and the refresh number are fixed here, the
    // tint and count text are added by the branch that loads the icon.
    const auto landed = [this, mine, slot = icon_.receiver(headIcon, iconName)](auto tint,
                                                                                std::string shown) {
        return [this, mine, slot, tint, shown, self = engine::Ref<TenRewardItem>(this)](
                   const std::shared_ptr<const engine::ui::Sprite>& sprite) {
            slot(sprite);
            // The row is checked through `self` before shown_ is read, since the sprite may arrive
            // after the row is gone. A null sprite leaves tint and count alone.
            if (!self || !sprite || shown_ != mine) return;
            if (auto* b = bg.get()) b->setColor(tint);
            if (auto* t = countTx.get()) t->setText(shown);
        };
    };
    if (path == "itm_type_pd_driver") {
        const auto icon = data.driverGetData()->driverHeadIconGet(iconName);
        TankUtils::tkuGetSpriteHolderRes("icon_driver", icon.value_or(""),
                                         landed(data.configGetData()->dtcGetDriverColor(colour), "X1"),
                                         false);
    } else if (path == "itm_type_pd_accessory") {
        const auto icon = data.accessoryGetData()->accessoryIconGet(iconName);
        TankUtils::tkuGetSpriteHolderRes(
            "icon_accessory", icon.value_or(""),
            landed(data.configGetData()->dtcGetAccessoryColor(colour), fmt::format("X{0}", count)), false);
    } else {
        // The background goes back to white because a pooled row may still carry the tint of a
        // driver or accessory.
        if (auto* b = bg.get()) b->setColor(glm::vec4(1.0f));
        if (auto* t = countTx.get()) t->setText(fmt::format("X{0}", count));
        icon_.load(headIcon, "icon_item", data.itmGetData()->datGetItemIcon(iconName).value_or(""));
    }
}

void TenRewardItem::describe(engine::TypeBuilder<TenRewardItem>& t) {
    t.field("countTx", &TenRewardItem::countTx)
        .field("headIcon", &TenRewardItem::headIcon)
        .field("bg", &TenRewardItem::bg);
}

}  // namespace game
