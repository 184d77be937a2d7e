/*
 * Hides the image at once and finishes the work in a callback, so the caller goes on without
 * waiting for the sprite.
 */
#include "screens/battle_hud/HudSprites.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "helpers/TankUtils.h"

namespace game {

void showHudSprite(engine::Ref<engine::ui::Image> image, const std::string& bundle, const std::string& name,
                   void (*then)(engine::ui::Image&)) {
    if (!image) return;
    image->gameObject()->SetActive(false);
    TankUtils::tkuGetSpriteHolderRes(
        bundle, name,
        [image, then](const TankUtils::SpritePtr& sprite) {
            // The image is checked again because it can be destroyed while the sprite loads;
            // without a sprite `then` does not run either.
            if (!image || !sprite) return;
            image->setSprite(sprite->name);
            // A pooled notice's image was switched off when it last ended.
            image->setEnabled(true);
            image->gameObject()->SetActive(true);
            if (then) then(*image);
        },
        false);
}

}  // namespace game
