/*
 * Keeps an interface image showing the runtime atlas's copy of its sprite. Sprites travel by name:
 * the image stores a name, and the engine's sprite library turns it back into a sprite. Both a
 * rebuild message and setSprite ask the atlas for a sprite, and the answer arrives in
 * msgLoadImgFinished, which adds it to the library before pointing the image at it.
 */
#include "resources/ImageDynamic.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

void ImageDynamic::Awake() {
    // Kept in a member because OnDestroy must remove the same listener.
    listener_ = Callback<>::bind(this, &ImageDynamic::msgAtlasRebuild);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), listener_);
    resetSprite();
}

void ImageDynamic::OnDestroy() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), listener_);
}

SpritePtr ImageDynamic::current() const {
    auto* image = GetComponent<engine::ui::Image>();
    if (!image || image->sprite().empty()) return nullptr;
    return engine::ui::SpriteLibrary::of(gameObject()->engine()).sprite(image->sprite());
}

void ImageDynamic::resetSprite() {
    auto* atlas = GameAtlas::AtlasManager::instance();
    if (!atlas) return;
    if (auto sprite = current()) atlas->atlPushImage(sprite, false);
}

void ImageDynamic::msgAtlasRebuild() {
    auto* atlas = GameAtlas::AtlasManager::instance();
    auto sprite = current();
    if (!atlas || !sprite || !isRecevieRebuild_) return;
    // Should the answer come after this component is destroyed, the Ref tests false and the answer
    // is dropped.
    engine::Ref<ImageDynamic> self(this);
    atlas->atlGetSprite(
        sprite,
        [self](SpritePtr s) {
            if (self) self->msgLoadImgFinished(std::move(s));
        },
        false, true);
}

void ImageDynamic::msgLoadImgFinished(SpritePtr sprite) {
    auto* image = GetComponent<engine::ui::Image>();
    if (!image || !sprite) return;
    // The atlas sprite keeps the source's name, so the next rebuild finds it again.
    engine::ui::SpriteLibrary::of(gameObject()->engine()).add(sprite);
    image->setSprite(sprite->name);
}

void ImageDynamic::setSprite(const SpritePtr& sprite, bool, bool isRebuild) {
    auto* image = GetComponent<engine::ui::Image>();
    // The image shows the given sprite at once, or is emptied on null; the atlas copy replaces it
    // when it arrives.
    if (image) image->setSprite(sprite ? sprite->name : std::string());
    auto* atlas = GameAtlas::AtlasManager::instance();
    if (!sprite || !atlas) return;
    engine::Ref<ImageDynamic> self(this);
    atlas->atlGetSprite(
        sprite,
        [self](SpritePtr s) {
            if (self) self->msgLoadImgFinished(std::move(s));
        },
        false, isRebuild);
}

}  // namespace game
