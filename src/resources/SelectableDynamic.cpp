/*
 * Keeps a control's state sprites in step with the runtime atlas. At start the current sprites are
 * pushed to the atlas; each rebuild message then requests them again, and the answer is written
 * back into the control. Sprite names link the two sides, since the control stores names and the
 * sprite library resolves them.
 */
#include "resources/SelectableDynamic.h"

#include "core/GameEvents.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace game {

void SelectableDynamic::Awake() {
    // Kept in a member because OnDestroy has to remove the very listener that was added here.
    listener_ = Callback<>::bind(this, &SelectableDynamic::msgAtlasRebuild);
    Messenger::AddListener(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), listener_);
    resetSprite();
}

void SelectableDynamic::OnDestroy() {
    Messenger::RemoveListener(gameEventKey(GameEvents::EVT_UI_ATLAS_REBUILD), listener_);
}

engine::ui::Selectable* SelectableDynamic::control() const {
    return GetComponent<engine::ui::Selectable>();
}

// Empty slots and names the library cannot resolve are left out, so the result may hold fewer than
// three sprites and its positions do not identify slots. That is why msgLoadSpFinished matches by
// name.
std::vector<SpritePtr> SelectableDynamic::stateSprites() const {
    std::vector<SpritePtr> out;
    auto* selectable = control();
    if (!selectable) return out;
    auto& library = engine::ui::SpriteLibrary::of(gameObject()->engine());
    const auto state = selectable->spriteState();
    for (const auto* name : {&state.highlighted, &state.pressed, &state.disabled}) {
        if (name->empty()) continue;
        if (auto sprite = library.sprite(*name)) out.push_back(std::move(sprite));
    }
    return out;
}

void SelectableDynamic::resetSprite() {
    auto* atlas = GameAtlas::AtlasManager::instance();
    if (!atlas) return;
    for (const auto& sprite : stateSprites()) atlas->atlPushImage(sprite, false);
}

void SelectableDynamic::msgAtlasRebuild() {
    auto* atlas = GameAtlas::AtlasManager::instance();
    if (!atlas) return;
    waitSprites_ = stateSprites();
    // The atlas may answer after this component is gone; the reference is tested in the callback
    // before it is used.
    engine::Ref<SelectableDynamic> self(this);
    atlas->atlGetSprites(
        waitSprites_,
        [self](std::vector<SpritePtr> sprites) {
            if (self) self->msgLoadSpFinished(std::move(sprites));
        },
        true);
}

void SelectableDynamic::msgLoadSpFinished(std::vector<SpritePtr> sprites) {
    auto* selectable = control();
    if (!selectable) return;
    auto& library = engine::ui::SpriteLibrary::of(gameObject()->engine());
    const auto current = selectable->spriteState();
    // The selected sprite is not an atlas sprite; it is kept as it is.
    engine::ui::Selectable::SpriteState next;
    next.selected = current.selected;
    // Each set slot takes the returned sprite of its name (atlas sprites keep their source's name, so
    // the next rebuild finds them again); a slot without an answer keeps its sprite.
    auto take = [&](const std::string& was, std::string& into) {
        into = was;
        if (was.empty()) return;
        for (const auto& sprite : sprites) {
            if (!sprite || sprite->name != was) continue;
            // The state holds only a name, so putting the atlas sprite into the library under that
            // name is what makes the swap take effect.
            library.add(sprite);
            return;
        }
    };
    take(current.highlighted, next.highlighted);
    take(current.pressed, next.pressed);
    take(current.disabled, next.disabled);
    selectable->setSpriteState(next);
}

}  // namespace game
