/*
 * Places a letter slot and loads its picture, which may arrive after the slot was given to another
 * letter. Each itemRefresh therefore takes a new serial_, and the loader's callback compares it
 * before touching the image.
 */
#include "screens/activity/LetterItem.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"
#include "ui/UiPlacement.h"

namespace game {

void LetterItem::objEnable() {
    ObjectCache::objEnable();
    transform()->setLocalScale(glm::vec3(1.0f));
}

void LetterItem::itemRefresh(const LettersItemInfo& info, bool isShow) {
    placeLocal(*transform(), glm::vec3(info.x, info.y, 0.0f));
    auto* image = img.get();
    if (!image) return;
    image->setEnabled(false);
    // The picture keeps the visibility set here; only the latest request lands.
    const std::uint64_t mine = ++serial_;
    TankUtils::tkuGetSpriteHolderRes(
        "icon_collect", info.iconName,
        [self = engine::Ref<LetterItem>(this),
         mine](const std::shared_ptr<const engine::ui::Sprite>& sprite) {
            auto* item = self.get();
            auto* i = item ? item->img.get() : nullptr;
            // With requests 1 and 2 pending, serial_ is 2, so a late answer to 1 is dropped.
            if (!i || !sprite || item->serial_ != mine) return;
            i->setSprite(sprite->name);
            i->SetNativeSize();
        },
        false);
    image->setEnabled(isShow);
}

}  // namespace game
